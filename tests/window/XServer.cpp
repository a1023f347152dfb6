/*
 * Starts Xvfb with the write end of a pipe, then blocks until the server reports its display
 * number there, so a constructed object already has a display to connect to.
 */
#include "XServer.h"

#include <poll.h>
#include <unistd.h>

#include <stdexcept>
#include <vector>

namespace pastelle::test {

XServer::XServer(int width, int height) {
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("no pipe for Xvfb");
    // Xvfb writes the display number it took to the descriptor it is given.
    std::string fd = std::to_string(fds[1]), screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    ProcessGroup::Options options;
    options.closeInChild = {fds[0]};
    m_server.emplace(
        std::vector<std::string>{"Xvfb", "-displayfd", fd, "-screen", "0", screen, "-nolisten", "tcp", "-noreset"},
        options);
    // With the parent's copy of the write end closed, an Xvfb that exits early gives end of file
    // here, and the loop below stops at once instead of waiting out its timeout.
    close(fds[1]);
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    // The 10 seconds apply to each byte, not to the whole number.
    while (poll(&p, 1, 10000) > 0) {
        char c;
        if (read(fds[0], &c, 1) != 1 || c == '\n') break;
        number += c;
    }
    close(fds[0]);
    if (number.empty())
        throw std::runtime_error("Xvfb did not start, or did not say which display it took (Debian package xvfb)");
    // Reading "99\n" gives ":99", since the newline ends the loop before it is appended.
    m_display = ":" + number;
}

}  // namespace pastelle::test
