#include "WindowManager.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace pastelle::test {
namespace {
// The height of the root window's _NET_WORKAREA, 0 while there is none.
long WorkAreaHeight(Display* connection) {
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    long height = 0;
    if (XGetWindowProperty(connection, DefaultRootWindow(connection), XInternAtom(connection, "_NET_WORKAREA", False),
            0, 4, False, XA_CARDINAL, &type, &format, &items, &after, &data) == Success &&
        data && items == 4)
        height = reinterpret_cast<long*>(data)[3];
    if (data) XFree(data);
    return height;
}
}  // namespace

WindowManager::WindowManager(const std::string& display, _XDisplay* connection) {
    std::vector<std::string> env{"DISPLAY=" + display};
    for (char** e = environ; *e; ++e)
        if (!std::string_view(*e).starts_with("DISPLAY=")) env.emplace_back(*e);
    ProcessGroup::Options options;
    options.environment = env;
    m_process.emplace(
        std::vector<std::string>{"openbox", "--config-file", PASTELLE_OPENBOX_RC, "--sm-disable"}, options);
    // It manages the screen once it owns the screen's window manager selection, and has set
    // the work area that leaves the band at the bottom free.
    const Atom selection = XInternAtom(connection, "WM_S0", False);
    const int usable = DisplayHeight(connection, DefaultScreen(connection)) - kFreeRowsAtTheBottom;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (XGetSelectionOwner(connection, selection) == None || WorkAreaHeight(connection) != usable) {
        if (m_process->Exited()) throw std::runtime_error("openbox ended at its start (Debian package openbox)");
        if (std::chrono::steady_clock::now() > until) throw std::runtime_error("openbox did not take the screen");
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

}  // namespace pastelle::test
