// Leaving the hub for the egg game, and coming back to a hub built anew.
#include <algorithm>

#include "HubPlay.h"
#include "base/AudioSystem2D.h"
#include "base/GameManager.h"
#include "base/UISystem.h"
#include "engine/core/Platform.h"

namespace hub_play {
namespace {

namespace base = Vantrel::Base_Pastelle;

class HubSceneChange : public HubPlay {
protected:
    // The egg scene was switched to, or its load was tried (this test program does not
    // hold the egg game's component kinds).
    bool EggSceneLoadTried() const {
        if (engine.ActiveSceneName() == "Game-Tovarin") return true;
        return std::any_of(
            engine.EscapedErrors().begin(), engine.EscapedErrors().end(), [](const eng::EscapedError& e) {
                return e.where == "LoadScene" && e.message.find("Game-Tovarin") != std::string::npos;
            });
    }
    size_t EggSceneIndex() const {
        size_t switched = trace.Find({"\"ev\":\"scene\"", "Game-Tovarin"});
        return switched != TraceLines::npos ? switched : trace.Find({"\"ev\":\"error\"", "Game-Tovarin"});
    }
};

TEST_F(HubSceneChange, TheEggButtonClearsTheFrameworkBeforeTheEggSceneLoads) {
    TakeHostCalls();
    ASSERT_TRUE(Tap("Button_Egg"));
    EXPECT_EQ(Heard("Button"), 1);

    // Still in the hub's frame: the framework is gone, the requests went out.
    EXPECT_FALSE(base::UISystem::IsStarted());
    EXPECT_FALSE(base::AudioSystem2D::IsStarted());
    ASSERT_NE(base::GameManager::TryInstance(), nullptr);
    EXPECT_TRUE(base::GameManager::TryInstance()->IsPaused());
    EXPECT_FALSE(Showing("Panel_Start"));
    EXPECT_EQ(TakeHostCalls(), (std::vector<std::string>{"ADShowNative", "ChangedBannerOrientationToLandscape"}));
    eng::ScreenState& screen = eng::Screen::State();
    EXPECT_EQ(screen.Orientation(), eng::ScreenOrientation::AutoRotation);
    EXPECT_TRUE(screen.AutorotateToLandscapeLeft() && screen.AutorotateToLandscapeRight());
    EXPECT_FALSE(screen.AutorotateToPortrait() || screen.AutorotateToPortraitUpsideDown());
    EXPECT_FALSE(EggSceneLoadTried()) << "the load takes effect after the frame";

    engine.Step();
    EXPECT_TRUE(EggSceneLoadTried());

    // In order: the menu hidden and the music stopped, the requests, then the egg scene.
    size_t menuHidden = trace.Find({"\"ev\":\"group\"", "Panel_Start", "\"alpha\":0"});
    size_t musicStopped = trace.Find({"\"ev\":\"audio\"", "\"op\":\"stop\"", "Falling In Love"});
    size_t landscape = trace.Find({"\"ev\":\"orientation\"", "LandscapeLeft"});
    size_t ad = trace.Find({"\"ev\":\"host\"", "ADShowNative"});
    size_t egg = EggSceneIndex();
    for (size_t i : {menuHidden, musicStopped, landscape, ad, egg}) ASSERT_NE(i, TraceLines::npos);
    EXPECT_LT(menuHidden, landscape);
    EXPECT_LT(musicStopped, landscape);
    EXPECT_LT(landscape, ad);
    EXPECT_LT(ad, egg);
}

TEST_F(HubSceneChange, ComingBackBuildsTheHubAnewWithItsMusicAndTheSoundSwitchKept) {
    ASSERT_TRUE(Tap("Button_Setting"));
    ASSERT_TRUE(Tap("Toggle_Sound"));
    ASSERT_TRUE(Tap("Button_Close"));
    ASSERT_TRUE(Tap("Button_Pastelle"));
    ASSERT_TRUE(Tap("Button_Sticker"));
    ASSERT_TRUE(Tap("Item_Animal1"));
    ASSERT_TRUE(Tap("Button_Back"));
    ASSERT_TRUE(Tap("Button_Back"));
    ASSERT_TRUE(Tap("Button_Egg"));
    engine.Step();

    // The egg game's way back.
    engine.LoadScene("Game-Pastelle");
    engine.Step();
    engine.Step();

    EXPECT_EQ(engine.ActiveSceneName(), "Game-Pastelle");
    EXPECT_TRUE(TakesTaps("Panel_Start"));
    EXPECT_EQ(Heard("Falling In Love loop=1"), 2) << "once for each visit";
    EXPECT_EQ(Slot(1), "") << "a new card";
    EXPECT_EQ(CardBackground(), "Card-0");

    // The effects switch outlives the visit, and the new dialog shows it off.
    ASSERT_TRUE(Tap("Button_Setting"));
    EXPECT_EQ(Heard("Button"), 1) << "only the very first tap clicked";
    EXPECT_FALSE(Showing("Toggle_Sound/Image_On"));
    EXPECT_TRUE(Showing("Toggle_Music/Image_On"));
    ASSERT_TRUE(Tap("Toggle_Sound"));
    ASSERT_TRUE(Tap("Button_Close"));
    EXPECT_EQ(Heard("Button"), 2);

    ASSERT_TRUE(Tap("Button_Pastelle"));
    ASSERT_TRUE(Tap("Button_Sticker"));
    ASSERT_TRUE(Tap("Item_Animal1"));
    EXPECT_EQ(Slot(1), "Animal-0");
    for (const auto& e : engine.EscapedErrors())
        EXPECT_NE(e.message.find("Game-Tovarin"), std::string::npos)
            << "only the egg scene, which this program cannot build, may fail: " << e.message;
}

}  // namespace
}  // namespace hub_play
