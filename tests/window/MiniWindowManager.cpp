/*
 * Stands in for a desktop's window manager on one X connection. The constructor takes over the
 * root window's requests and publishes what it supports; after that nothing is mapped, moved or
 * made full screen until Pump drains the event queue. Pump grants map and configure requests as
 * they come and hands full-screen messages to SetFullScreen, which keeps each window's earlier box
 * so it can be put back.
 */
#include "MiniWindowManager.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace pastelle::test {

MiniWindowManager::MiniWindowManager(_XDisplay* display, int usableHeight)
    : m_display(display), m_root(DefaultRootWindow(display)) {
    m_state = XInternAtom(display, "_NET_WM_STATE", False);
    m_fullScreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False);
    // With the redirect mask, other clients' map and configure calls on top-level windows arrive
    // here as events instead of taking effect.
    XSelectInput(display, m_root, SubstructureRedirectMask | SubstructureNotifyMask);
    Atom supported[] = {Atom(m_state), Atom(m_fullScreen)};
    XChangeProperty(display, m_root, XInternAtom(display, "_NET_SUPPORTED", False), XA_ATOM, 32, PropModeReplace,
        reinterpret_cast<unsigned char*>(supported), 2);
    // Xlib takes format 32 data as an array of longs, even where a long has 64 bits.
    long area[] = {0, 0, DisplayWidth(display, DefaultScreen(display)), usableHeight};
    XChangeProperty(display, m_root, XInternAtom(display, "_NET_WORKAREA", False), XA_CARDINAL, 32, PropModeReplace,
        reinterpret_cast<unsigned char*>(area), 4);
    // The server has processed all of the above before the constructor returns, so a client
    // started afterwards finds it in place.
    XSync(display, False);
}

void MiniWindowManager::SetFullScreen(unsigned long w, bool on) {
    // Being in the map is what marks a window as full screen. A repeated "on" must stop here, or
    // the full-screen box would overwrite the saved one.
    if (on == m_beforeFullScreen.contains(w)) return;
    if (on) {
        XWindowAttributes a;
        XGetWindowAttributes(m_display, w, &a);
        m_beforeFullScreen[w] = {a.x, a.y, a.width, a.height};
        XMoveResizeWindow(m_display, w, 0, 0, DisplayWidth(m_display, DefaultScreen(m_display)),
            DisplayHeight(m_display, DefaultScreen(m_display)));
        XChangeProperty(
            m_display, w, m_state, XA_ATOM, 32, PropModeReplace, reinterpret_cast<unsigned char*>(&m_fullScreen), 1);
    } else {
        Placed p = m_beforeFullScreen[w];
        m_beforeFullScreen.erase(w);
        XMoveResizeWindow(m_display, w, p.x, p.y, unsigned(p.width), unsigned(p.height));
        XChangeProperty(m_display, w, m_state, XA_ATOM, 32, PropModeReplace, nullptr, 0);
    }
}

void MiniWindowManager::Pump() {
    while (XPending(m_display)) {
        XEvent e;
        XNextEvent(m_display, &e);
        switch (e.type) {
            case MapRequest: XMapWindow(m_display, e.xmaprequest.window); break;
            case ConfigureRequest: {
                const XConfigureRequestEvent& r = e.xconfigurerequest;
                // The mask passed below picks which of these fields count, so the unrequested ones
                // do no harm.
                XWindowChanges c{r.x, r.y, r.width, r.height, r.border_width, r.above, r.detail};
                XConfigureWindow(m_display, r.window, unsigned(r.value_mask), &c);
                break;
            }
            case ClientMessage:
                if (e.xclient.message_type == m_state) {
                    const long* d = e.xclient.data.l;  // action (0 off, 1 on, 2 toggle), two states
                    // One message may change two states at once, so full screen can be in either
                    // slot.
                    if (Atom(d[1]) == m_fullScreen || Atom(d[2]) == m_fullScreen) {
                        Window w = e.xclient.window;
                        SetFullScreen(w, d[0] == 2 ? !m_beforeFullScreen.contains(w) : d[0] == 1);
                    }
                }
                break;
            default: break;
        }
    }
    XFlush(m_display);
}

}  // namespace pastelle::test
