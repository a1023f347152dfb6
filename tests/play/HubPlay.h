#pragma once
// The hub as the desktop player runs it: the real scene "Game-Pastelle" with its
// templates, sprites and clips, on a 540 x 960 portrait screen, played by taps through
// the ray caster. A recording host stands in for the phone's activity, a recording
// mixer for the speakers, and the trace shows the order in which things happened.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Host.h"
#include "engine/core/Log.h"
#include "hub_sticker/LevelMgr.h"
#include "tests/support/TestEngine.h"
#include "tests/support/TraceLines.h"

namespace hub_play {

// The phone's activity: accepts every request and records it.
class RecordingHost : public eng::HostActivity {
public:
    void Call(const std::string& method, const std::vector<std::string>& args) override { calls.push_back(method); }
    std::vector<std::string> calls;
};

class HubPlay : public ::testing::Test {
protected:
    HubPlay();
    ~HubPlay() override;

    // Taps the visible element of that name (or path ending) and runs the frame that
    // handles the tap; false when nothing of that name is visible.
    bool Tap(std::string_view name);
    // Runs frames for `seconds` of real time.
    void Wait(double seconds) { engine.StepSeconds(seconds); }

    // An element (a panel's root, a group area, a notice) is on screen, and whether it
    // takes taps.
    bool Showing(std::string_view name) const;
    bool TakesTaps(std::string_view name) const;

    // How often a clip has started to sound ("Button"; "Falling In Love loop=1" for the
    // looping music).
    int Heard(std::string_view clipName) const;
    bool MusicPaused() const;
    // How many calls the speakers got that begin so ("pause ", "resume ").
    int MixerCalls(std::string_view prefix) const;
    // Requests that went to the host since the last call of this function.
    std::vector<std::string> TakeHostCalls();

    // What the card shows: slot k (from 1) and the background; "" for nothing.
    std::string Slot(int k) const;
    std::string CardBackground() const;

    eng::LogCapture log;  // keeps the game's log lines off the test output
    TraceLines trace;     // before the engine: every event of its life is caught
    std::shared_ptr<RecordingHost> host = std::make_shared<RecordingHost>();
    std::shared_ptr<eng::RecordingMixer> mixer = std::make_shared<eng::RecordingMixer>();
    TestEngine engine;
};

}  // namespace hub_play
