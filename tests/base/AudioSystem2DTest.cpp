// 2D sound: channels on the game manager's object, the clip cache, the two switches.
#include <gtest/gtest.h>

#include "BaseWorld.h"
#include "base/AudioSystem2D.h"
#include "base/BaseError.h"
#include "base/GameManager.h"
#include "engine/audio/AudioMixer.h"
#include "tests/support/ErrorOf.h"

namespace base_tests {
namespace {

using base::AudioSystem2D;

// Plays, switches and clears 2D sound through the static functions of AudioSystem2D, with a
// recording mixer in place of a real one. The game manager starts the service on its first frame,
// and the service puts its sources on the manager's object: two numbered channels, one for
// background music and one for overlapping effects. The tests then read those sources, the clip
// cache shared by the channels, and the log. SetUp must have started the service before a test can
// use them.
const std::string kClick = "Tests/Audio/Click";
const std::string kMusic = "Tests/Audio/Music";
const std::string kTheme = "Tests/Audio/Theme";

class AudioSystem2DTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Installed before the manager exists, so the mixer is in place when the service creates
        // its sources.
        eng::AudioMixer::Install(mixer);
        base::GameManager::Instance();
        world.engine.Step();  // the game manager starts the audio service
        ASSERT_TRUE(AudioSystem2D::IsStarted());
    }
    void TearDown() override { eng::AudioMixer::Install(nullptr); }

    // Looks at the manager's object and not at the service's own lists, so sources added twice or
    // left behind are counted too.
    size_t Sources() {
        return base::GameManager::Instance().Owner().GetComponentsInChildren<eng::AudioSource>(true).size();
    }

    // Declared before the world and therefore destroyed after it.
    std::shared_ptr<eng::RecordingMixer> mixer = std::make_shared<eng::RecordingMixer>();
    BaseWorld world;
};

TEST_F(AudioSystem2DTest, InitAddsTwoNumberedABackgroundAndAnEffectSourceOnce) {
    // The service is already started by SetUp, so this is a second Init; the count must stay at 2
    // + 1 + 1 = 4.
    AudioSystem2D::Init();
    EXPECT_EQ(Sources(), 4u);
    ASSERT_EQ(AudioSystem2D::NormalSources().size(), 2u);
    auto& owner = base::GameManager::Instance().Owner();
    for (auto& s : AudioSystem2D::NormalSources()) {
        EXPECT_EQ(&s->Owner(), &owner);
        EXPECT_FALSE(s->loop);
    }
    EXPECT_TRUE(AudioSystem2D::BackgroundSource()->loop);
    EXPECT_FALSE(AudioSystem2D::ShotSource()->loop);
    for (auto* s : owner.GetComponentsInChildren<eng::AudioSource>(true)) {
        EXPECT_EQ(s->spatialBlend, 0.0f);
        EXPECT_EQ(s->Volume(), 1.0f);
    }
}

TEST_F(AudioSystem2DTest, EffectsOverlapAndTheEffectsSwitchStopsThemBeforeAnyLoad) {
    AudioSystem2D::PlayShot(kClick);
    AudioSystem2D::PlayShot(kClick);
    EXPECT_EQ(AudioSystem2D::ShotSource()->ActiveOneShots(), 2u);

    AudioSystem2D::EnablePlayShot(false);
    AudioSystem2D::PlayShot(kTheme);
    // Switching effects off refuses new ones but leaves the two already playing alone.
    EXPECT_EQ(AudioSystem2D::ShotSource()->ActiveOneShots(), 2u);
    EXPECT_EQ(AudioSystem2D::ClipCache()->count(kTheme), 0u) << "nothing is looked up while off";

    AudioSystem2D::EnablePlayShot(true);
    AudioSystem2D::PlayShot(kTheme);
    EXPECT_EQ(AudioSystem2D::ShotSource()->ActiveOneShots(), 3u);
    // An empty path is ignored here, while PlayNormal reports it as an error.
    AudioSystem2D::PlayShot("");
    EXPECT_EQ(AudioSystem2D::ShotSource()->ActiveOneShots(), 3u);
}

TEST_F(AudioSystem2DTest, BackgroundMusicRestartsReplacesAndPausesWithTheMusicSwitch) {
    auto& bg = *AudioSystem2D::BackgroundSource();
    AudioSystem2D::PlayBackground(kMusic);
    world.engine.StepFrames(30);
    EXPECT_TRUE(bg.IsPlaying());
    EXPECT_GT(bg.Time(), 0.4f);

    AudioSystem2D::PlayBackground(kMusic);
    // Read without a frame in between, so the restart happens within the call.
    EXPECT_EQ(bg.Time(), 0.0f) << "the same path starts again from the beginning";
    world.engine.StepFrames(30);

    AudioSystem2D::EnablePlayBackground(false);
    // Taken after the switch, so any movement during the next 30 frames would show that the music
    // was not really paused.
    float pausedAt = bg.Time();
    world.engine.StepFrames(30);
    EXPECT_FALSE(bg.IsPlaying());
    EXPECT_EQ(bg.Time(), pausedAt);
    AudioSystem2D::EnablePlayBackground(true);
    EXPECT_TRUE(bg.IsPlaying());
    EXPECT_EQ(bg.Time(), pausedAt) << "resumes where it was paused";

    // The switch pauses or resumes at the moment it is set; PlayBackground does not ask for it, so
    // music can start while it is off.
    AudioSystem2D::EnablePlayBackground(false);
    AudioSystem2D::PlayBackground(kTheme);
    EXPECT_TRUE(bg.IsPlaying()) << "playing music ignores the music switch";
    EXPECT_EQ(bg.Clip()->Path(), kTheme);
    EXPECT_TRUE(bg.loop);
}

TEST_F(AudioSystem2DTest, NumberedChannelsPlayOneClipEachAndRejectBadChannels) {
    AudioSystem2D::PlayNormal(kClick, 1);
    EXPECT_TRUE(AudioSystem2D::NormalSources()[1]->IsPlaying());
    EXPECT_FALSE(AudioSystem2D::NormalSources()[0]->IsPlaying());
    AudioSystem2D::StopNormal(1);
    EXPECT_FALSE(AudioSystem2D::NormalSources()[1]->IsPlaying());

    // Two channels exist, 0 and 1, so 2 is the first number too high.
    EXPECT_EQ(ErrorOf([] { AudioSystem2D::PlayNormal(kClick, 2); }), "PlayAudioNormal() error!");
    EXPECT_EQ(ErrorOf([] { AudioSystem2D::PlayNormal("", 0); }), "PlayAudioNormal() error!");
    EXPECT_EQ(ErrorOf([] { AudioSystem2D::StopNormal(2); }), "PlayAudioNormal() error!");
    // The service's own check comes first; a negative channel is then refused by the list.
    EXPECT_EQ(ErrorOf([] { AudioSystem2D::PlayNormal("", -1); }), "PlayAudioNormal() error!");
    // With a real path the service's check lets -1 through, so the caller gets a different kind of
    // error than for channel 2.
    EXPECT_THROW(AudioSystem2D::PlayNormal(kClick, -1), std::out_of_range);
    EXPECT_THROW(AudioSystem2D::StopNormal(-1), std::out_of_range);
}

TEST_F(AudioSystem2DTest, APathWithoutAClipIsLookedUpOnceAndPlaysNothing) {
    AudioSystem2D::PlayShot("Tests/Audio/Missing");
    // A miss is stored as a null clip under its path, which is how a path that was looked up
    // differs from one never asked for.
    ASSERT_EQ(AudioSystem2D::ClipCache()->count("Tests/Audio/Missing"), 1u);
    EXPECT_EQ(AudioSystem2D::ClipCache()->at("Tests/Audio/Missing"), nullptr);
    EXPECT_EQ(AudioSystem2D::ShotSource()->ActiveOneShots(), 0u);

    // A clip that fails to load says so once; later calls use the cached miss.
    AudioSystem2D::PlayShot("Tests/Audio/Broken");
    AudioSystem2D::PlayShot("Tests/Audio/Broken");
    AudioSystem2D::PlayNormal("Tests/Audio/Broken", 0);
    int loadErrors = 0;
    // Adds 1 for each log line that matches exactly. The three calls above give one such line,
    // although the last goes to a numbered channel, because all use the same cache.
    for (auto& line : world.log.Texts()) loadErrors += line == "LoadAsset() is error! assetPath = Tests/Audio/Broken";
    EXPECT_EQ(loadErrors, 1);
    EXPECT_FALSE(AudioSystem2D::NormalSources()[0]->IsPlaying());
}

TEST_F(AudioSystem2DTest, ClearStopsAndRemovesEveryChannelAndKeepsTheEffectsSwitch) {
    AudioSystem2D::PlayBackground(kMusic);
    AudioSystem2D::PlayNormal(kClick, 0);
    AudioSystem2D::EnablePlayShot(false);
    // Fetched before Clear, so the source can still be examined once the service has let go of it.
    auto bg = AudioSystem2D::BackgroundSource();

    AudioSystem2D::Clear();
    EXPECT_FALSE(bg->IsPlaying());
    EXPECT_FALSE(AudioSystem2D::ClipCache());
    // The sources are counted only after a frame has run, not straight after Clear.
    world.engine.Step();
    EXPECT_EQ(Sources(), 0u);
    // With the service cleared, these calls must return quietly and not throw or bring a source
    // back.
    AudioSystem2D::PlayShot(kClick);
    AudioSystem2D::PlayBackground(kMusic);
    AudioSystem2D::Clear();  // not started: nothing

    AudioSystem2D::Init();
    EXPECT_EQ(Sources(), 4u);
    // Init makes a new, empty cache, whereas after Clear there is none at all.
    EXPECT_TRUE(AudioSystem2D::ClipCache()->empty());
    // The switch was turned off before Clear and keeps that value through both Clear and Init.
    EXPECT_FALSE(AudioSystem2D::CanPlayShot());
}

}  // namespace
}  // namespace base_tests
