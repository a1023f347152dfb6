// The SDL_mixer voices on SDL's dummy audio driver: overlapping effects, channels that
// outnumber the first set, stopping and pausing one voice without touching another.
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/core/Resources.h"
#include "engine/sdl/sound/SdlMixer.h"
#include "tests/support/TestEngine.h"

namespace eng::sdl {
namespace {

class SdlMixerTest : public ::testing::Test {
protected:
    void SetUp() override {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        std::string whyNot;
        mixer = SdlMixer::Open(whyNot);
        ASSERT_TRUE(mixer) << whyNot;
        clip = engine.GetResources().Load<AudioClip>("Board/Beep");
        ASSERT_TRUE(clip);
    }
    void TearDown() override {
        mixer.reset();
        SDL_Quit();
    }
    TestEngine engine{TestEngine::CoreOnly{}, {.assetsDir = PASTELLE_TEST_FIXTURES "/app", .dataDir = ""}};
    std::shared_ptr<SdlMixer> mixer;
    AudioClipPtr clip;
};

// Looping voices keep sounding however slow the test machine is.
TEST_F(SdlMixerTest, VoicesOverlapBeyondTheFirstChannels) {
    for (uint64_t v = 1; v <= 40; ++v) mixer->Start(v, *clip, true, 0.5f);
    for (uint64_t v = 1; v <= 40; ++v) EXPECT_TRUE(mixer->IsSounding(v)) << v;
    mixer->Stop(7);
    EXPECT_FALSE(mixer->IsSounding(7));
    EXPECT_TRUE(mixer->IsSounding(8));
}

TEST_F(SdlMixerTest, AStoppedVoiceCannotStopTheVoiceThatTookItsChannel) {
    mixer->Start(1, *clip, true, 1.0f);
    mixer->Stop(1);
    mixer->Start(2, *clip, true, 1.0f);  // most likely on voice 1's channel
    mixer->Stop(1);
    mixer->SetPaused(1, true);
    EXPECT_TRUE(mixer->IsSounding(2));
}

TEST_F(SdlMixerTest, PausingAndStartingAgain) {
    mixer->Start(1, *clip, true, 1.0f);
    mixer->Start(2, *clip, true, 1.0f);
    mixer->SetPaused(1, true);
    EXPECT_TRUE(mixer->IsSounding(1)) << "a paused voice keeps its place";
    EXPECT_TRUE(mixer->IsSounding(2));
    mixer->SetPaused(1, false);
    mixer->Start(1, *clip, true, 1.0f);  // a source playing again from the start
    EXPECT_TRUE(mixer->IsSounding(1));
    mixer->Stop(1);
    EXPECT_FALSE(mixer->IsSounding(1));
    EXPECT_TRUE(mixer->IsSounding(2));
}

TEST_F(SdlMixerTest, AnUnreadableClipIsSilent) {
    AudioClip broken;  // no file behind it
    mixer->Start(1, broken, false, 1.0f);
    EXPECT_FALSE(mixer->IsSounding(1));
}

}  // namespace
}  // namespace eng::sdl
