#pragma once
// The least window manager the player's window needs under a bare X server: it maps and
// places windows as asked, makes a window full screen and back when it asks through
// _NET_WM_STATE, and publishes a work area smaller than the screen (as a desktop's panel
// would), which is the display's usable area. It acts when Pump is called.
#include <map>

struct _XDisplay;

namespace pastelle::test {

class MiniWindowManager {
public:
    // `usableHeight`: the work area is the screen's top `usableHeight` rows.
    MiniWindowManager(_XDisplay* display, int usableHeight);

    // Handles every waiting request.
    void Pump();

private:
    void SetFullScreen(unsigned long window, bool on);

    _XDisplay* m_display;
    unsigned long m_root;  // X window and atom ids
    unsigned long m_state, m_fullScreen;
    struct Placed {
        int x, y, width, height;
    };
    std::map<unsigned long, Placed> m_beforeFullScreen;
};

}  // namespace pastelle::test
