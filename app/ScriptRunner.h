#pragma once
// Runs a player script between frames. Commands run one after another until one needs
// frames to pass: "wait" and "frames" for as long as they say; "tap", "tapat", "host"
// and "size" for one frame, so that the next command sees what they did.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/Script.h"
#include "engine/core/Math.h"

namespace eng {
class Engine;
}

namespace pastelle {

// What the runner asks of the program around it.
struct ScriptStage {
    // Writes the last frame as PNG; throws std::exception with a message when it cannot.
    std::function<void(const std::string& file)> shot;
    // Hears of every scripted tap before the engine does; returns the name of the
    // player's own view over the frame that took it (the game then does not get it), or
    // nullptr.
    std::function<const char*(eng::Vec2)> tapped;
    // The player's own views that can be tapped now, by name: "tap" finds them before
    // the game's elements, and "dump" lists them after the game's buttons.
    std::function<std::vector<std::pair<const char*, eng::Rect>>()> ownViews;
};

class ScriptRunner {
public:
    enum class State { Running, Finished, Failed };

    // The engine must outlive the runner.
    ScriptRunner(eng::Engine& engine, std::vector<ScriptCommand> commands, ScriptStage stage);

    // Call after each frame.
    State Advance();
    // Why the run failed, naming the command's file and line.
    const std::string& Failure() const { return m_failure; }

private:
    // Runs one command; false when it failed.
    bool Run(const ScriptCommand& c);
    // A tap at `point`; the name of the player's view that took it, or nullptr.
    const char* Tap(const std::string* target, eng::Vec2 point);
    std::optional<eng::Vec2> OwnView(const std::string& name) const;

    eng::Engine& m_engine;
    std::vector<ScriptCommand> m_commands;
    ScriptStage m_stage;
    size_t m_next = 0;
    long long m_untilFrame = 0;
    double m_untilTime = 0;
    std::string m_failure;
};

}  // namespace pastelle
