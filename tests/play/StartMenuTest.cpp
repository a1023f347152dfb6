// The start menu as a child meets it: music, the privacy policy and signing out.
#include "HubPlay.h"
#include "engine/core/Platform.h"

namespace hub_play {
namespace {

using StartMenu = HubPlay;

TEST_F(StartMenu, GreetsWithLoopingMusicThatStartsOnceAVisit) {
    EXPECT_TRUE(TakesTaps("Panel_Start"));
    EXPECT_EQ(eng::Screen::Orientation(), eng::ScreenOrientation::Portrait);
    ASSERT_EQ(Heard("Falling In Love"), 1);
    EXPECT_EQ(Heard("Falling In Love loop=1"), 1) << "the music loops";

    // Back to the start menu from the settings, then from the sticker game.
    ASSERT_TRUE(Tap("Button_Setting"));
    ASSERT_TRUE(Tap("Button_Close"));
    ASSERT_TRUE(Tap("Button_Pastelle"));
    ASSERT_TRUE(Tap("Button_Back"));

    EXPECT_TRUE(TakesTaps("Panel_Start"));
    EXPECT_FALSE(Showing("Panel_Background"));
    EXPECT_EQ(Heard("Falling In Love"), 1);
    EXPECT_EQ(Heard("Button"), 4);
}

TEST_F(StartMenu, PrivacyAsksTheHostForThePolicyThenANativeAd) {
    ASSERT_TRUE(Tap("Button_Privacy"));
    EXPECT_EQ(TakeHostCalls(), (std::vector<std::string>{"YinSiZhengCe", "ADShowNative"}));
    EXPECT_EQ(Heard("Button"), 1);
    EXPECT_TRUE(TakesTaps("Panel_Start"));
}

TEST_F(StartMenu, SigningOutShowsTheNoticeForOneSecondOfGameTime) {
    EXPECT_FALSE(Showing("Image_LogoutTip"));
    ASSERT_TRUE(Tap("Button_Logout"));
    EXPECT_TRUE(Showing("Image_LogoutTip"));
    EXPECT_EQ(Heard("Button"), 1);

    Wait(0.9);
    EXPECT_TRUE(Showing("Image_LogoutTip"));
    // Game time stands still while the time scale is 0 (an advertisement playing).
    engine.SetTimeScale(0);
    Wait(2.0);
    EXPECT_TRUE(Showing("Image_LogoutTip"));
    engine.SetTimeScale(1);
    Wait(0.15);
    EXPECT_FALSE(Showing("Image_LogoutTip"));

    EXPECT_TRUE(TakeHostCalls().empty()) << "signing out asks nothing of the host";
    EXPECT_TRUE(TakesTaps("Panel_Start"));
}

TEST_F(StartMenu, EachSignOutHidesTheNoticeOneSecondAfterItsOwnTap) {
    ASSERT_TRUE(Tap("Button_Logout"));
    Wait(0.5);
    ASSERT_TRUE(Tap("Button_Logout"));
    Wait(0.55);
    EXPECT_FALSE(Showing("Image_LogoutTip")) << "the first tap's second is over";
    ASSERT_TRUE(Tap("Button_Logout"));
    EXPECT_TRUE(Showing("Image_LogoutTip"));
    Wait(0.5);
    EXPECT_FALSE(Showing("Image_LogoutTip")) << "the second tap's second is over";
}

}  // namespace
}  // namespace hub_play
