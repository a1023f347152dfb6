// The stand-in mixer: what the engine asked for before the real mixer came is started
// there as it is still wanted, and later calls go straight through.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "engine/audio/StandInMixer.h"
#include "tests/support/TestEngine.h"

namespace {

using namespace std::chrono_literals;
using Calls = std::vector<std::string>;

// Blip is 0.2 s long, Hum 0.5 s. The clock only moves when a test moves it.
class StandIn : public ::testing::Test {
protected:
    eng::AudioClipPtr Clip(const char* path) { return engine.GetResources().Load<eng::AudioClip>(path); }
    void Wait(std::chrono::duration<double> d) {
        now += std::chrono::duration_cast<std::chrono::steady_clock::duration>(d);
    }

    TestEngine engine{{.assetsDir = PASTELLE_TEST_FIXTURES "/engine_ui", .dataDir = ""}};
    std::chrono::steady_clock::time_point now{};
    eng::StandInMixer standIn{[this] { return now; }};
    std::shared_ptr<eng::RecordingMixer> real = std::make_shared<eng::RecordingMixer>();
};

TEST_F(StandIn, StartsWhatIsStillWantedInTheOrderStartedThenForwards) {
    auto hum = Clip("Audio/Hum");
    auto blip = Clip("Audio/Blip");
    standIn.Start(1, *hum, true, 1.0f);    // music: wanted, paused and turned down below
    standIn.Start(2, *blip, false, 1.0f);  // an effect that will have ended
    standIn.Start(3, *hum, true, 1.0f);    // stopped before the mixer comes
    standIn.Stop(3);
    standIn.SetVolume(1, 0.5f);
    standIn.SetPaused(1, true);
    standIn.SetVolume(9, 0.3f);           // never started
    standIn.Start(4, *hum, false, 1.0f);  // started again below, paused for most of the wait
    Wait(0.1s);
    standIn.Start(5, *blip, false, 0.8f);  // still within its length when the mixer comes
    standIn.Start(4, *hum, false, 0.6f);
    standIn.SetPaused(4, true);
    Wait(1s);
    standIn.SetPaused(4, false);
    Wait(0.15s);
    EXPECT_TRUE(real->calls.empty());

    // The engine lets its clips go before the mixer comes: the stand-in holds copies.
    hum.reset();
    blip.reset();
    engine.GetResources().UnloadUnused();
    engine.Step();

    standIn.Attach(real);
    EXPECT_EQ(real->calls, (Calls{"start 1 Hum loop=1 vol=0.5", "pause 1", "start 4 Hum loop=0 vol=0.6"}));
    real->calls.clear();

    standIn.SetPaused(1, false);
    standIn.SetVolume(4, 0.2f);
    standIn.Stop(4);
    standIn.Start(6, *Clip("Audio/Blip"), false, 1.0f);
    Wait(1s);
    standIn.Attach(std::make_shared<eng::RecordingMixer>());  // only the first mixer counts
    standIn.Stop(6);
    EXPECT_EQ(real->calls, (Calls{"resume 1", "volume 4 0.2", "stop 4", "start 6 Blip loop=0 vol=1", "stop 6"}));
}

TEST_F(StandIn, WithoutAMixerWhatWasKeptIsLetGoAndLaterCallsAreSilent) {
    auto hum = Clip("Audio/Hum");
    standIn.Start(1, *hum, true, 1.0f);
    standIn.Attach(nullptr);
    EXPECT_TRUE(standIn.Attached());
    standIn.SetPaused(1, true);
    standIn.Stop(1);
    standIn.Start(2, *hum, true, 1.0f);
    standIn.Attach(real);
    standIn.Start(3, *hum, true, 1.0f);
    EXPECT_TRUE(real->calls.empty());
}

}  // namespace
