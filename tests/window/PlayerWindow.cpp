#include "PlayerWindow.h"

#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "tests/support/TestCaseFolder.h"

extern char** environ;

namespace pastelle::test {
namespace {
namespace fs = std::filesystem;

// A dump every 6 frames (a tenth of a second) for far longer than any test.
std::string DumpingScript() {
    // 6000 rounds of 6 frames are 36000 frames, ten minutes at 60 frames a second.
    std::string s;
    for (int i = 0; i < 6000; ++i) s += "dump\nframes 6\n";
    return s;
}

// An X error (a window that went away under a request) fails the wait that follows,
// not the whole test program, as Xlib's own handler would.
int KeepGoing(Display*, XErrorEvent*) { return 0; }

// The character before the suffix must be a slash: "Button_Egg" matches "A/Button_Egg" but not
// "A/BigButton_Egg". The strict size test keeps the index from going below zero.
bool Matches(const std::string& obj, const std::string& name) {
    return obj == name || (obj.size() > name.size() && obj.ends_with(name) && obj[obj.size() - name.size() - 1] == '/');
}
}  // namespace

PlayerWindow::PlayerWindow(
    const std::string& display, const std::string& scriptHead, const std::vector<std::string>& extra)
    : m_folder(TestCaseFolder("window")) {
    m_display = XOpenDisplay(display.c_str());
    if (!m_display) throw std::runtime_error("cannot open the X display " + display);
    XSetErrorHandler(&KeepGoing);
    m_manager.emplace(display, m_display);

    fs::path script = m_folder / "dump.script";
    std::ofstream(script) << scriptHead << DumpingScript();
    std::vector<std::string> args{PASTELLE_PLAYER, "--assets", PASTELLE_ASSETS_DIR, "--script", script.string(),
        "--trace", (m_folder / "trace.jsonl").string(), "--shot-dir", m_folder.string(), "--data-dir",
        (m_folder / "data").string()};
    args.insert(args.end(), extra.begin(), extra.end());
    // In a sanitized build, a player in a window goes through the system's X, GL and D-Bus
    // libraries, which keep blocks until the process ends on stacks the leak checker cannot
    // follow; the headless tests check the player's own leaks.
    std::string sanitizer = "ASAN_OPTIONS=detect_leaks=0";
    if (const char* own = std::getenv("ASAN_OPTIONS"); own && *own) sanitizer += std::string(":") + own;
    std::vector<std::string> env{"DISPLAY=" + display, sanitizer};
    for (char** e = environ; *e; ++e) {
        std::string_view v(*e);
        if (!v.starts_with("DISPLAY=") && !v.starts_with("WAYLAND_DISPLAY=") && !v.starts_with("ASAN_OPTIONS="))
            env.emplace_back(v);
    }
    ProcessGroup::Options options;
    options.environment = env;
    options.standardError = m_folder / "stderr.txt";
    m_player.emplace(args, options);
    if (!WaitUntil([&] { return (m_window = FindWindow()) != 0 && !Trace().empty(); }, 30))
        throw std::runtime_error("the player's window did not show");
    // The player fits its window on the display again in the first frame after the window
    // manager has said how large the decorations are: a move or resize by the test before
    // then would cross with that fit and be undone by it.
    const Atom extents = XInternAtom(m_display, "_NET_FRAME_EXTENTS", False);
    if (!WaitUntil([&] { return Cardinals(m_window, extents, 4).size() == 4; }, 30))
        throw std::runtime_error("the window manager did not frame the player's window");
    Settle();
}

PlayerWindow::~PlayerWindow() {
    m_player.reset();
    XCloseDisplay(m_display);
    if (!::testing::Test::HasFailure()) fs::remove_all(m_folder);
}

unsigned long PlayerWindow::FindWindow() {
    // Among the windows the window manager manages, the viewable one of the player's process.
    const Atom pidAtom = XInternAtom(m_display, "_NET_WM_PID", False);
    const Window root = DefaultRootWindow(m_display);
    std::vector<unsigned long> clients = Cardinals(root, XInternAtom(m_display, "_NET_CLIENT_LIST", False), 1024);
    for (unsigned long client : clients) {
        XWindowAttributes a;
        if (!XGetWindowAttributes(m_display, client, &a) || a.map_state != IsViewable) continue;
        std::vector<unsigned long> pid = Cardinals(client, pidAtom, 1);
        if (pid.size() == 1 && pid_t(pid[0]) == m_player->Pid()) return client;
    }
    return 0;
}

std::vector<unsigned long> PlayerWindow::Cardinals(unsigned long window, unsigned long property, long most) {
    Atom type;
    int format;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> out;
    if (XGetWindowProperty(m_display, window, property, 0, most, False, AnyPropertyType, &type, &format, &items, &after,
            &data) == Success &&
        data && format == 32) {
        const unsigned long* values = reinterpret_cast<unsigned long*>(data);
        out.assign(values, values + items);
    }
    if (data) XFree(data);
    return out;
}

WindowBox PlayerWindow::Box() {
    XWindowAttributes a;
    XGetWindowAttributes(m_display, m_window, &a);
    int x = 0, y = 0;
    Window child;
    XTranslateCoordinates(m_display, m_window, DefaultRootWindow(m_display), 0, 0, &x, &y, &child);
    return {x, y, a.width, a.height};
}

bool PlayerWindow::Iconic() {
    const Atom state = XInternAtom(m_display, "WM_STATE", False);
    Atom type;
    int format;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    bool iconic = XGetWindowProperty(m_display, m_window, state, 0, 1, False, state, &type, &format, &items, &after,
                      &data) == Success &&
        data && items == 1 && reinterpret_cast<long*>(data)[0] == IconicState;
    if (data) XFree(data);
    return iconic;
}

WindowBox PlayerWindow::Outer() {
    WindowBox b = Box();
    // Left, right, top and bottom, as the window manager says.
    std::vector<unsigned long> e = Cardinals(m_window, XInternAtom(m_display, "_NET_FRAME_EXTENTS", False), 4);
    if (e.size() == 4) b = {b.x - int(e[0]), b.y - int(e[2]), b.width + int(e[0] + e[1]), b.height + int(e[2] + e[3])};
    return b;
}

int PlayerWindow::ScreenWidth() const { return DisplayWidth(m_display, DefaultScreen(m_display)); }
int PlayerWindow::ScreenHeight() const { return DisplayHeight(m_display, DefaultScreen(m_display)); }

bool PlayerWindow::WaitUntil(const std::function<bool()>& done, double seconds) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (;;) {
        ReadTrace();
        if (done()) return true;
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

const std::vector<nlohmann::json>& PlayerWindow::Trace() {
    ReadTrace();
    return m_trace;
}

// Picks up the trace from byte m_read and keeps an unfinished last line in m_partial. If one read
// ends in the middle of a line, that piece waits there and is parsed when a later read brings its
// newline.
void PlayerWindow::ReadTrace() {
    std::ifstream in(m_folder / "trace.jsonl", std::ios::binary);
    // The player may not have created the trace yet; a later call tries again.
    if (!in) return;
    in.seekg(std::streamoff(m_read));
    std::string chunk((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    m_read += chunk.size();
    m_partial += chunk;
    size_t start = 0;
    for (size_t nl; (nl = m_partial.find('\n', start)) != std::string::npos; start = nl + 1) {
        // With exceptions off, a malformed line gives a discarded value, which fails the test but
        // lets the reading go on.
        nlohmann::json line = nlohmann::json::parse(m_partial.substr(start, nl - start), nullptr, false);
        EXPECT_FALSE(line.is_discarded()) << m_partial.substr(start, nl - start);
        if (!line.is_discarded()) m_trace.push_back(std::move(line));
    }
    m_partial.erase(0, start);
}

void PlayerWindow::WaitForAFrameFromNow() {
    ReadTrace();
    const size_t seen = m_trace.size();
    // A line first read now was written after every X event the server had sent so far;
    // the frame after its own has taken them in, and the one after that has acted on them.
    long long from = -1;
    bool ok = WaitUntil([&] {
        if (from < 0 && m_trace.size() > seen) from = m_trace[seen].value("f", 0LL);
        return from >= 0 && LastFrame() >= from + 2;
    });
    if (!ok) throw std::runtime_error("the player drew no frame");
    m_actedAt = LastFrame();
}

void PlayerWindow::Settle() {
    // What the player asked of its window has reached the X server once it has drawn a
    // frame after; the window manager, which handles asks in the order they came, has
    // handled those once it has answered an ask of the test's made after them.
    WaitForAFrameFromNow();
    WaitForTheWindowManager();
    Acted();
}

void PlayerWindow::WaitForTheWindowManager() {
    // The ask: the decorations a window of the test's own, never shown, would have; the
    // answer is a property set on it.
    const Atom extents = XInternAtom(m_display, "_NET_FRAME_EXTENTS", False);
    const Window probe = XCreateSimpleWindow(m_display, DefaultRootWindow(m_display), 0, 0, 1, 1, 0, 0, 0);
    XSelectInput(m_display, probe, PropertyChangeMask);
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = probe;
    e.xclient.message_type = XInternAtom(m_display, "_NET_REQUEST_FRAME_EXTENTS", False);
    e.xclient.format = 32;
    XSendEvent(m_display, DefaultRootWindow(m_display), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
    XFlush(m_display);
    bool answered = WaitUntil([&] {
        XEvent got;
        while (XCheckTypedWindowEvent(m_display, probe, PropertyNotify, &got))
            if (got.xproperty.atom == extents) return true;
        return false;
    });
    XDestroyWindow(m_display, probe);
    XFlush(m_display);
    if (!answered) throw std::runtime_error("the window manager did not answer");
}

long long PlayerWindow::LastFrame() const { return m_trace.empty() ? 0 : m_trace.back().value("f", 0LL); }

nlohmann::json PlayerWindow::Find(const std::string& name) {
    nlohmann::json found;
    // A dump that began two frames or more after the last thing done.
    long long after = m_actedAt + 2;
    // Walks back from the newest line through one dump, whose "ui" lines share a frame number. A
    // different event or frame ends the dump; -1 means no line of it has been met yet. If the name
    // is absent, the next round looks again in whatever has arrived.
    bool ok = WaitUntil([&] {
        long long dumpFrame = -1;
        // Clears what an earlier round may have left.
        found = nullptr;
        for (auto it = m_trace.rbegin(); it != m_trace.rend(); ++it) {
            if ((*it)["ev"] != "ui") {
                if (dumpFrame >= 0) break;
                continue;
            }
            long long f = (*it)["f"];
            if (dumpFrame >= 0 && f != dumpFrame) break;
            dumpFrame = f;
            // The newest dump is too old, and those before it are older still.
            if (f <= after) return false;
            // The walk goes on after a match, so of several matches in the dump the one written
            // first is returned.
            if (Matches((*it)["obj"], name) && (*it)["interactable"] == true) found = *it;
        }
        return !found.is_null();
    });
    if (!ok) throw std::runtime_error("nothing on the screen is called '" + name + "'");
    return found;
}

void PlayerWindow::ClickFrame(float fx, float fy, int frameWidth, int frameHeight) {
    // The window's fit, worked out here on its own: scaled to fit, centred.
    WindowBox b = Box();
    // For a 540 x 960 frame in a 900 x 700 window the scale is 700 / 960 = 0.729, the left margin
    // 253 and the top 0. The frame's centre (270, 480) then falls on window point (450, 350).
    double scale = std::min(double(b.width) / frameWidth, double(b.height) / frameHeight);
    double left = (b.width - frameWidth * scale) / 2, top = (b.height - frameHeight * scale) / 2;
    int x = b.x + int(left + fx * scale), y = b.y + int(top + fy * scale);
    XTestFakeMotionEvent(m_display, DefaultScreen(m_display), x, y, 0);
    XTestFakeButtonEvent(m_display, 1, True, 0);
    // The last argument is a delay in milliseconds, which holds the button down for a moment.
    XTestFakeButtonEvent(m_display, 1, False, 30);
    XFlush(m_display);
    ReadTrace();
    m_actedAt = LastFrame();
}

void PlayerWindow::Click(const std::string& name) {
    nlohmann::json ui = Find(name);
    // The frame's size is the game's screen, 540 x 960 turned the way the game last asked.
    bool landscape = false;
    for (auto it = m_trace.rbegin(); it != m_trace.rend(); ++it)
        if ((*it)["ev"] == "orientation" && (*it)["value"] != "AutoRotation") {
            landscape = (*it)["value"].get<std::string>().starts_with("Landscape");
            break;
        }
    int fw = landscape ? 960 : 540, fh = landscape ? 540 : 960;
    const auto& r = ui["rect"];
    ClickFrame(
        float(r[0].get<double>() + r[2].get<double>() / 2), float(r[1].get<double>() + r[3].get<double>() / 2), fw, fh);
}

void PlayerWindow::Key(const char* keysym, const char* modifier) {
    // Keycode 0 belongs to no key, so it can stand for "no modifier".
    KeyCode mod = modifier ? XKeysymToKeycode(m_display, XStringToKeysym(modifier)) : 0;
    KeyCode key = XKeysymToKeycode(m_display, XStringToKeysym(keysym));
    if (mod) XTestFakeKeyEvent(m_display, mod, True, 0);
    XTestFakeKeyEvent(m_display, key, True, 0);
    XTestFakeKeyEvent(m_display, key, False, 20);
    // The modifier goes up last, so the key is pressed and released while it is held.
    if (mod) XTestFakeKeyEvent(m_display, mod, False, 20);
    XFlush(m_display);
    ReadTrace();
    m_actedAt = LastFrame();
}

void PlayerWindow::Acted() {
    ReadTrace();
    m_actedAt = LastFrame();
}

void PlayerWindow::Resize(int width, int height) {
    // This connection is the window manager's own, so the server resizes at once and no Pump is
    // needed; Move and Show work the same way.
    XResizeWindow(m_display, m_window, unsigned(width), unsigned(height));
    XFlush(m_display);
    ReadTrace();
    m_actedAt = LastFrame();
}

void PlayerWindow::Move(int x, int y) {
    XMoveWindow(m_display, m_window, x, y);
    XFlush(m_display);
    ReadTrace();
    m_actedAt = LastFrame();
}

void PlayerWindow::Hide() {
    XIconifyWindow(m_display, m_window, DefaultScreen(m_display));
    XFlush(m_display);
}

void PlayerWindow::Show() {
    // As a task bar brings a window back: asks the window manager to make it the active one.
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = m_window;
    e.xclient.message_type = XInternAtom(m_display, "_NET_ACTIVE_WINDOW", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = 2;  // from a pager or task bar
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(m_display, DefaultRootWindow(m_display), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
    XFlush(m_display);
    ReadTrace();
    m_actedAt = LastFrame();
}

Picture PlayerWindow::Screenshot() {
    WindowBox b = Box();
    // The server refuses the picture when the window is not viewable or reaches past the screen.
    // KeepGoing swallows the error and the caller gets an empty picture.
    XImage* image = XGetImage(m_display, m_window, 0, 0, unsigned(b.width), unsigned(b.height), AllPlanes, ZPixmap);
    if (!image) return Picture(0, 0, {});
    std::vector<uint8_t> rgba(size_t(b.width) * size_t(b.height) * 4);
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x) {
            unsigned long p = XGetPixel(image, x, y);
            uint8_t* o = &rgba[(size_t(y) * size_t(b.width) + size_t(x)) * 4];
            // The shifts go with 8-bit channels in the order red, green, blue: pixel 0x2E2636
            // gives 46, 38, 54.
            o[0] = uint8_t((p & image->red_mask) >> 16);
            o[1] = uint8_t((p & image->green_mask) >> 8);
            o[2] = uint8_t(p & image->blue_mask);
            o[3] = 255;
        }
    XDestroyImage(image);
    return Picture(b.width, b.height, std::move(rgba));
}

bool PlayerWindow::Exited() {
    if (!m_player->Exited()) return false;
    m_status = m_player->Wait();
    return true;
}

}  // namespace pastelle::test
