// The start menu as a child meets it: music, the privacy policy and signing out; and the
// panels the hub registers for it.
#include <algorithm>

#include "HubPlay.h"
#include "base/UISystem.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"

namespace hub_play {
namespace {

namespace base = Vantrel::Base_Pastelle;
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

// The log kept on from before the hub starts, as the desktop player's --log keeps it.
struct LogKeptOn {
    LogKeptOn() { eng::Log::ForceEnabled(true); }
    ~LogKeptOn() { eng::Log::ForceEnabled(false); }
};
class StartMenuWithLog : private LogKeptOn, public HubPlay {};

// The real hub registers exactly its five panels, in the order the scan finds them, hides
// each twice (when it is made and when it is registered) and reports their count.
TEST_F(StartMenuWithLog, TheHubRegistersItsFivePanels) {
    std::vector<std::string> registered;
    for (const auto& panel : *base::UISystem::Panels()) registered.push_back(panel->m_uiPrefabPath);
    EXPECT_EQ(registered,
        (std::vector<std::string>{"Pastelle/UI/Panel_Background", "Pastelle/UI/Panel_End", "Pastelle/UI/Panel_Setting",
            "Pastelle/UI/Panel_Start", "Pastelle/UI/Panel_Sticker"}));
    const std::vector<std::string> lines = log.Texts();
    for (const char* panel : {"BackgroundPanel", "EndPanel", "SettingPanel", "StartPanel", "StickerPanel"})
        EXPECT_EQ(std::count(lines.begin(), lines.end(), std::string("Hide:") + panel), 2) << panel;
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "通过反射获取程序集中全体继承UIPanel类对象创建实例缓存个数:5"), 1);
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
