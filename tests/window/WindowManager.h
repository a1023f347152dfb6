#pragma once
// A real window manager that decorates windows, Debian's openbox, on a test's X server: it
// frames the player's window with a title bar and borders, keeps a band at the bottom free
// (the display's usable area is smaller than its screen), and makes windows full screen,
// iconic and back as a desktop does. It runs in a process group of its own and goes with
// the object.
#include <optional>
#include <string>

#include "tests/support/ProcessGroup.h"

struct _XDisplay;

namespace pastelle::test {

class WindowManager {
public:
    static constexpr int kFreeRowsAtTheBottom = 20;  // as openbox-rc.xml says

    // Starts it on `display` (opened on `connection` too) and waits until it manages the
    // screen; throws std::runtime_error when it cannot.
    WindowManager(const std::string& display, _XDisplay* connection);

private:
    std::optional<ProcessGroup> m_process;
};

}  // namespace pastelle::test
