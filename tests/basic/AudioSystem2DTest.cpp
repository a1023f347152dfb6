/*
 * Plays sounds through the static 2D audio service and reads the outcome from its sources: looping
 * music, two numbered channels and overlapping effects. The service sets itself up on first use,
 * placing four sources on the game manager's object, so no test starts it explicitly. Time passes
 * only when a test steps the engine. The service's state is static, so each test's BasicWorld
 * stops it on the way out.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "BasicWorld.h"
#include "Probes.h"
#include "basic/AudioSystem2D.h"
#include "basic/GameManager.h"
#include "engine/audio/AudioSource.h"

namespace basic_tests {
namespace {

using namespace Vantrel::Basic_Tovarin;

// A null source and a source without a clip both read as "none", so a failed lookup shows up as a
// mismatch and not as a crash.
std::string ClipOf(const eng::AudioSource* s) { return s && s->Clip() ? s->Clip()->Path() : "none"; }

// Catches std::runtime_error only. The std::out_of_range raised for a negative channel is a logic
// error and would pass straight through, so those cases use EXPECT_THROW.
std::string PlayError(const std::string& path, int index, bool stop = false) {
    try {
        if (stop) AudioSystem2D::StopNormal(index);
        else AudioSystem2D::PlayNormal(path, index);
    } catch (const std::runtime_error& e) { return e.what(); }
    return "no error";
}

class AudioSystem2DTest : public ::testing::Test {
protected:
    // The body runs after the world member is built, so the module is registered with the engine
    // and its component kinds already in place.
    AudioSystem2DTest() { RegisterStandardModule(); }
    BasicWorld world;
};

TEST_F(AudioSystem2DTest, MusicBeforeAnyStartSetsUpFourSourcesOnTheGameManagerAndLoops) {
    AudioSystem2D::PlayBackground("Tests/Audio/Tune");
    ASSERT_TRUE(AudioSystem2D::IsInit());
    auto sources = GameManager::Instance().Owner().GetComponentsInChildren<eng::AudioSource>(true);
    ASSERT_EQ(sources.size(), 4u);
    EXPECT_EQ(sources[0], AudioSystem2D::NormalSource(0));
    EXPECT_EQ(sources[1], AudioSystem2D::NormalSource(1));
    EXPECT_EQ(sources[2], AudioSystem2D::ShotSource());
    EXPECT_EQ(sources[3], AudioSystem2D::BackgroundSource());
    for (auto* s : sources) {
        EXPECT_EQ(s->spatialBlend, 0);
        EXPECT_EQ(s->Volume(), 1);
        EXPECT_EQ(s->loop, s == AudioSystem2D::BackgroundSource());
    }
    EXPECT_TRUE(AudioSystem2D::BackgroundSource()->IsPlaying());
    EXPECT_EQ(ClipOf(AudioSystem2D::BackgroundSource()), "Tests/Audio/Tune");
    world.engine.StepSeconds(3);  // longer than the clip
    EXPECT_TRUE(AudioSystem2D::BackgroundSource()->IsPlaying());
}

TEST_F(AudioSystem2DTest, NumberedChannelsReplaceTheirClipAndRefuseBadChannelsAndPaths) {
    AudioSystem2D::PlayNormal("Tests/Audio/Chime", 0);
    world.engine.Step();
    AudioSystem2D::PlayNormal("Tests/Audio/Pop", 0);
    EXPECT_EQ(ClipOf(AudioSystem2D::NormalSource(0)), "Tests/Audio/Pop");
    EXPECT_TRUE(AudioSystem2D::NormalSource(0)->IsPlaying());
    // The frame stepped above let the first clip advance, so 0 shows that the new clip starts from
    // its beginning.
    EXPECT_EQ(AudioSystem2D::NormalSource(0)->Time(), 0);
    EXPECT_FALSE(AudioSystem2D::NormalSource(1)->IsPlaying());

    // The service's own check comes first; a negative channel is then refused by the list.
    EXPECT_EQ(PlayError("Tests/Audio/Pop", 2), "PlayAudioNormal() error!");
    EXPECT_EQ(PlayError("", 0), "PlayAudioNormal() error!");
    // With an empty path, channel -1 still gives the service's own error. Only with a real path
    // does -1 get past that check and reach the list, as below.
    EXPECT_EQ(PlayError("", -1), "PlayAudioNormal() error!");
    EXPECT_EQ(PlayError("", 2, true), "PlayAudioNormal() error!");
    EXPECT_THROW(AudioSystem2D::PlayNormal("Tests/Audio/Pop", -1), std::out_of_range);
    EXPECT_THROW(AudioSystem2D::StopNormal(-1), std::out_of_range);
    // None of the refused calls disturbed the clip on channel 0.
    EXPECT_EQ(ClipOf(AudioSystem2D::NormalSource(0)), "Tests/Audio/Pop");

    AudioSystem2D::StopNormal(0);
    EXPECT_FALSE(AudioSystem2D::NormalSource(0)->IsPlaying());
}

TEST_F(AudioSystem2DTest, EffectsOverlapAndStoppingSilenceDoesNothing) {
    // Even a stop sets the service up: the music source exists afterwards, although nothing has
    // been played.
    AudioSystem2D::StopPlayBackground();
    EXPECT_FALSE(AudioSystem2D::BackgroundSource()->IsPlaying());
    AudioSystem2D::PlayShot("Tests/Audio/Pop");
    AudioSystem2D::PlayShot("Tests/Audio/Pop");
    // Effects share one source without cutting each other off, so two calls leave two playing.
    EXPECT_EQ(AudioSystem2D::ShotSource()->ActiveOneShots(), 2u);
    // Effects and music ignore an empty path, while a numbered channel throws for it.
    AudioSystem2D::PlayShot("");
    AudioSystem2D::PlayBackground("");
    EXPECT_EQ(AudioSystem2D::ShotSource()->ActiveOneShots(), 2u);
    EXPECT_FALSE(AudioSystem2D::BackgroundSource()->IsPlaying());
}

TEST(AudioSystem2DCache, APathWithoutAClipIsLookedUpOnlyOncePerStart) {
    BasicWorld world(1920, 1080, MakeTempAssets({}));
    RegisterStandardModule();
    AudioSystem2D::PlayShot("Tests/Audio/Late");
    EXPECT_EQ(AudioSystem2D::ShotSource()->ActiveOneShots(), 0u);

    const auto dir = std::filesystem::path(world.engine.Config().assetsDir) / "Resources/Tests/Audio";
    std::filesystem::create_directories(dir);
    std::filesystem::copy_file(FixtureAssets() + "/Resources/Tests/Audio/Pop.wav", dir / "Late.wav");
    // The file exists by now, but the earlier miss is remembered, so no second lookup finds it.
    // Clear drops that memory, and the same call then plays.
    AudioSystem2D::PlayShot("Tests/Audio/Late");
    EXPECT_EQ(AudioSystem2D::ShotSource()->ActiveOneShots(), 0u);

    AudioSystem2D::Clear();
    AudioSystem2D::PlayShot("Tests/Audio/Late");
    EXPECT_EQ(AudioSystem2D::ShotSource()->ActiveOneShots(), 1u);
}

TEST_F(AudioSystem2DTest, ClearRemovesTheSourcesAndTheNextUseSetsUpNewOnes) {
    AudioSystem2D::PlayBackground("Tests/Audio/Tune");
    eng::AudioSource* oldMusic = AudioSystem2D::BackgroundSource();
    AudioSystem2D::Clear();
    // The old pointer is read before the next Step, as the cleared sources are gone once a frame
    // has run.
    EXPECT_FALSE(oldMusic->IsPlaying());
    EXPECT_EQ(AudioSystem2D::BackgroundSource(), nullptr);
    world.engine.Step();
    GameManager& gm = GameManager::Instance();
    // The game manager's own start-up (first frame) set the service up again.
    EXPECT_EQ(gm.Owner().GetComponentsInChildren<eng::AudioSource>(true).size(), 4u);
    // The game manager's start-up is over by now, so nothing sets the service up again and the
    // next frame leaves no sources.
    AudioSystem2D::Clear();
    world.engine.Step();
    EXPECT_TRUE(gm.Owner().GetComponentsInChildren<eng::AudioSource>(true).empty());

    AudioSystem2D::PlayBackground("Tests/Audio/Tune");
    EXPECT_EQ(gm.Owner().GetComponentsInChildren<eng::AudioSource>(true).size(), 4u);
    EXPECT_TRUE(AudioSystem2D::BackgroundSource()->IsPlaying());
}

}  // namespace
}  // namespace basic_tests
