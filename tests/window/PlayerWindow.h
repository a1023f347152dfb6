#pragma once
// The real player in a real window of a test's X server, driven by real X input events
// (the XTest extension), seen through its trace and X screenshots of its window.
//
// The player runs a script that only lists the buttons on the screen ("dump") every few
// frames; the test reads the trace as it grows to find where a button is, and clicks
// its centre through the window's fit of the frame, as a user would.
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Picture.h"
#include "WindowManager.h"
#include "tests/support/ProcessGroup.h"

namespace pastelle::test {

struct WindowBox {
    int x = 0, y = 0, width = 0, height = 0;  // on the screen
};

class PlayerWindow {
public:
    // Starts the player on `display` with the game's assets and `args` added; its script
    // begins with `scriptHead` (e.g. "host SetAdTagToTrue\n").
    PlayerWindow(
        const std::string& display, const std::string& scriptHead = {}, const std::vector<std::string>& args = {});
    ~PlayerWindow();
    PlayerWindow(const PlayerWindow&) = delete;
    PlayerWindow& operator=(const PlayerWindow&) = delete;

    // The window's own area, without its decorations, and with them.
    WindowBox Box();
    WindowBox Outer();
    int ScreenWidth() const;
    int ScreenHeight() const;
    int UsableHeight() const { return ScreenHeight() - WindowManager::kFreeRowsAtTheBottom; }

    // The latest dump's line for the visible element whose path is `name` or ends with
    // "/name", from a dump made after everything done so far; waits for one.
    nlohmann::json Find(const std::string& name);
    // Clicks the centre of what Find gives, at the window point the frame shows it.
    void Click(const std::string& name);
    // Clicks a frame point (the game's screen pixels), mapped through the window's fit
    // of a frame of frameWidth × frameHeight.
    void ClickFrame(float x, float y, int frameWidth, int frameHeight);
    void Key(const char* keysym, const char* modifier = nullptr);
    // From now on Find waits for a dump made after this moment (the window changed meanwhile).
    void Acted();
    // Until the player has taken in every X event sent so far and drawn a frame after.
    void WaitForAFrameFromNow();
    // Until all the player has asked of its window so far (a size and a place, one after
    // the other) has been done; buttons are then looked up in a later dump.
    void Settle();

    void Resize(int width, int height);
    void Move(int x, int y);
    // Iconified, as a desktop minimises it, and brought back as its task bar does.
    void Hide();
    void Show();
    // The window manager holds the window iconified.
    bool Iconic();

    // The window's pixels.
    Picture Screenshot();

    // Waits, handling the X server meanwhile, until `done` holds (or fails the test
    // after `seconds`); returns whether it held.
    bool WaitUntil(const std::function<bool()>& done, double seconds = 20);
    // Trace lines so far.
    const std::vector<nlohmann::json>& Trace();
    bool Exited();
    int ExitStatus() const { return m_status; }
    const std::filesystem::path& Folder() const { return m_folder; }

private:
    unsigned long FindWindow();
    // A property of 32-bit values, `most` of them at most; empty when there is none.
    std::vector<unsigned long> Cardinals(unsigned long window, unsigned long property, long most);
    void ReadTrace();
    // Until the window manager has handled everything asked of it so far.
    void WaitForTheWindowManager();
    // The frame number of the last trace line read.
    long long LastFrame() const;

    std::filesystem::path m_folder;
    _XDisplay* m_display = nullptr;
    std::optional<WindowManager> m_manager;
    std::optional<ProcessGroup> m_player;
    int m_status = -1;
    unsigned long m_window = 0;  // the X window's id
    std::vector<nlohmann::json> m_trace;
    std::string m_partial;
    size_t m_read = 0;
    long long m_actedAt = 0;  // the frame of the last thing done to the window
};

}  // namespace pastelle::test
