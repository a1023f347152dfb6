#pragma once
// An X server of the test's own (Xvfb) on a display number it picks itself, so that
// parallel tests and other users of the machine never share one; it goes with the object,
// or with the test process however that ends.
#include <optional>
#include <string>

#include "tests/support/ProcessGroup.h"

namespace pastelle::test {

class XServer {
public:
    // A screen of width × height, 24 bits; throws std::runtime_error when Xvfb cannot start.
    XServer(int width, int height);
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    const std::string& Display() const { return m_display; }  // ":N"

private:
    std::optional<ProcessGroup> m_server;
    std::string m_display;
};

}  // namespace pastelle::test
