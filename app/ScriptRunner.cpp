/*
 * Runs a script's commands against the live engine, between frames. Play calls Advance after each
 * frame; it returns at once while a wait is pending, else runs commands in order until one starts
 * a wait, one fails, a quit is requested or the list ends. Run carries out one command and leaves
 * any wait in m_untilFrame or m_untilTime. Named and bare taps both go through Tap, which offers
 * the point to the stage first and to the game only if the stage leaves it.
 */
#include "app/ScriptRunner.h"

#include "app/ScriptedInput.h"
#include "engine/core/EngineParts.h"
#include "engine/core/FrameClock.h"
#include "engine/core/HostMailbox.h"
#include "engine/core/Platform.h"

namespace pastelle {

ScriptRunner::ScriptRunner(eng::Engine& engine, std::vector<ScriptCommand> commands, ScriptStage stage)
    : m_engine(engine), m_commands(std::move(commands)), m_stage(std::move(stage)) {}

ScriptRunner::State ScriptRunner::Advance() {
    // A failure is final: later calls run nothing more and m_failure keeps its message.
    if (!m_failure.empty()) return State::Failed;
    const eng::FrameClock& clock = eng::ClockOf(m_engine);
    // A small allowance, so that "wait 1" at 1/60 s a frame is 60 frames, not 61.
    auto waiting = [&] { return clock.FrameCount() < m_untilFrame || clock.RealTime() + 1e-9 < m_untilTime; };
    // Both limits must have passed. An old one holds nothing up, so neither is ever reset.
    if (waiting()) return State::Running;
    while (m_next < m_commands.size()) {
        // m_next moves on before the command runs, so one that starts a wait is not run again
        // after it.
        const ScriptCommand& c = m_commands[m_next++];
        if (!Run(c)) return State::Failed;
        if (waiting()) return State::Running;
        if (eng::ApplicationOf(m_engine).QuitRequested()) return State::Finished;
    }
    return State::Finished;
}

bool ScriptRunner::Run(const ScriptCommand& c) {
    using Op = ScriptCommand::Op;
    const eng::FrameClock& clock = eng::ClockOf(m_engine);
    // Ends this round of commands, so that the game plays a frame with the tap, message or size
    // before the next command looks at it.
    auto oneFrame = [&] { m_untilFrame = clock.FrameCount() + 1; };
    switch (c.op) {
        case Op::Wait: m_untilTime = clock.RealTime() + c.seconds; break;
        case Op::Frames: m_untilFrame = clock.FrameCount() + c.frames; break;
        case Op::Tap: {
            std::optional<eng::Vec2> own = OwnView(c.name);
            std::optional<eng::Vec2> point = own ? own : TapPointOf(m_engine, c.name);
            if (!point) {
                m_failure = c.where + ": tap: nothing visible is called '" + c.name + "'";
                return false;
            }
            const char* takenBy = Tap(&c.name, *point);
            // One of the stage's own views is expected to take its tap; a game target is not
            // reached when a view lies over it.
            if (takenBy && !own) {
                m_failure = c.where + ": tap: '" + c.name + "' is covered by " + takenBy;
                return false;
            }
            oneFrame();
            break;
        }
        // With no name there is no target to miss, so a point taken by a view is no failure.
        case Op::TapAt:
            Tap(nullptr, {c.x, c.y});
            oneFrame();
            break;
        case Op::Dump:
            if (m_stage.ownViews) DumpUI(m_engine, m_stage.ownViews());
            else DumpUI(m_engine);
            break;
        case Op::Host:
            eng::MailboxOf(m_engine).Post("AdEmpty", c.name, c.text);
            oneFrame();
            break;
        case Op::Size:
            eng::ScreenOf(m_engine).SetSize(c.size.width, c.size.height);
            oneFrame();
            break;
        case Op::Shot:
            // Caught here, the error fails the script with its line; let through, it would end in
            // RunPlayer as kExitCannotStart.
            try {
                if (m_stage.shot) m_stage.shot(c.name);
            } catch (const std::exception& e) {
                m_failure = c.where + ": shot: " + e.what();
                return false;
            }
            break;
        case Op::Quit: eng::ApplicationOf(m_engine).Quit(); break;
    }
    return true;
}

}  // namespace pastelle

namespace pastelle {

const char* ScriptRunner::Tap(const std::string* target, eng::Vec2 point) {
    // Called once for each tap, as it does more than ask: Play's version also marks the next frame
    // as tapped for the stats.
    const char* takenBy = m_stage.tapped ? m_stage.tapped(point) : nullptr;
    if (takenBy) TraceTakenTap(target, point, takenBy);
    else TapAt(m_engine, target, point);
    return takenBy;
}

std::optional<eng::Vec2> ScriptRunner::OwnView(const std::string& name) const {
    if (!m_stage.ownViews) return std::nullopt;
    // The first view of that name wins, and its centre is the point to tap.
    for (const auto& [n, rect] : m_stage.ownViews())
        if (name == n) return rect.Center();
    return std::nullopt;
}

}  // namespace pastelle
