#pragma once
// The egg game as a player reaches it: the real hub scene "Game-Pastelle" on a 540 x 960
// portrait screen, the hub's "Button_Egg" into the real egg scene "Game-Tovarin", all
// played by taps through the ray caster on the real templates, sprites and clips. A
// recording host stands in for the phone's activity and a recording mixer for the
// speakers.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "EggWorld.h"
#include "tests/support/TraceLines.h"

namespace egg_play {

class EggPlay : public ::testing::Test {
protected:
    EggPlay();
    ~EggPlay() override;

    // From the hub's start menu into the egg game, until its start panel shows.
    void EnterFromTheHub();
    // Taps the visible element of that name (or path ending) and runs the frame that
    // handles it; a failure when nothing of that name is visible.
    void Tap(std::string_view name);
    void Wait(double seconds) { world.engine.StepSeconds(seconds); }
    // The host activity's answer to a rewarded advertisement, delivered next frame.
    void Answer(const std::string& text);

    bool Shows(std::string_view name);
    // The title of the page on show.
    std::string Title();
    // The sprite a part of the egg shows, none for nothing.
    std::optional<std::string> Part(std::string_view name) const;
    bool MainCameraOn() const;
    // The clip the egg game's music channel plays, or "" when it is silent.
    std::string Music() const;
    float TimeScale() const { return world.engine.TimeScale(); }

    TraceLines trace;  // before the engine: every event of its life is caught
    egg_tests::EggWorld world;
};

}  // namespace egg_play
