#pragma once
// The whole game as the player wires it, on an assets folder of the test's choosing and
// with a host of its choosing, played by taps through the ray caster.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Host.h"
#include "engine/core/Log.h"
#include "tests/support/TestEngine.h"

namespace reliability {

// A copy of the real assets in a fresh temporary folder, removed again at the end, so
// that a test can break one file of it.
class AssetsCopy {
public:
    AssetsCopy();
    ~AssetsCopy();
    AssetsCopy(const AssetsCopy&) = delete;
    AssetsCopy& operator=(const AssetsCopy&) = delete;

    std::string Dir() const { return m_dir.string(); }
    std::filesystem::path Resource(const std::string& relative) const { return m_dir / "Resources" / relative; }
    // Removes the first <object name="..."> of that name from a template or scene file.
    void RemoveObject(const std::string& relativeFile, const std::string& objectName) const;

private:
    std::filesystem::path m_dir;
};

// A host that records every call; what it does on a call is the test's.
class ScriptedHost : public eng::HostActivity {
public:
    std::function<void(const std::string& method)> onCall;
    std::vector<std::string> calls;
    void Call(const std::string& method, const std::vector<std::string>&) override {
        calls.push_back(method);
        if (onCall) onCall(method);
    }
};

class GameSession {
public:
    explicit GameSession(const std::string& assetsDir, const std::string& dataDir = {},
        std::shared_ptr<eng::HostActivity> host = nullptr);
    ~GameSession();

    // Opens the hub and runs its first frame; false when the scene is not there.
    bool StartHub();
    // Taps the first visible element of that name and runs the frame; false when none.
    bool Tap(std::string_view name);
    bool Shows(std::string_view name);
    // Runs frames until the scene is open (at most `seconds` of play); false if it never is.
    bool WaitForScene(const std::string& name, double seconds = 10);
    // From the hub's start menu to the egg game's start panel.
    bool EnterEggGame();
    // The messages of every error that escaped so far.
    std::vector<std::string> Errors() const;
    // The visible, interactable buttons and toggles, by name.
    std::vector<std::string> Tappable();

    eng::LogCapture log;  // the game's log lines stay off the test output
    TestEngine engine;
};

}  // namespace reliability
