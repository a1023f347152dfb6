// The settings dialog over the paused start menu, and its two switches.
#include "HubPlay.h"

namespace hub_play {
namespace {

using Settings = HubPlay;

// The fixture has already opened the start menu and started the music, so the counts here include
// that first start.
TEST_F(Settings, OpenOverAPausedStartMenuAndCloseBackToIt) {
    ASSERT_TRUE(Tap("Button_Setting"));
    EXPECT_EQ(Heard("Button"), 1);
    EXPECT_TRUE(TakesTaps("Panel_Setting"));
    EXPECT_TRUE(Showing("Panel_Start"));
    EXPECT_FALSE(TakesTaps("Panel_Start"));

    // The menu shows through the dimmed dialog but does not answer.
    ASSERT_TRUE(Tap("Button_Pastelle"));
    // The tap above succeeds because the button is visible; that it was ignored shows in the
    // missing panel, the empty host calls and the click count still at 1.
    EXPECT_FALSE(Showing("Panel_Background"));
    EXPECT_TRUE(TakeHostCalls().empty());
    EXPECT_EQ(Heard("Button"), 1);

    // Searching from this point skips the earlier click that opened the dialog, which would
    // otherwise be found first and break the order check.
    size_t beforeClose = trace.All().size();
    ASSERT_TRUE(Tap("Button_Close"));
    EXPECT_FALSE(Showing("Panel_Setting"));
    EXPECT_TRUE(TakesTaps("Panel_Start"));
    EXPECT_EQ(Heard("Button"), 2);
    // The dialog clicks after the start menu is back.
    size_t menuBack = trace.Find({"\"ev\":\"group\"", "Panel_Start", "\"interactable\":true"}, beforeClose);
    size_t click = trace.Find({"\"ev\":\"audio\"", "\"op\":\"oneshot\"", "AudioClips/Button"}, beforeClose);
    ASSERT_NE(menuBack, TraceLines::npos);
    ASSERT_NE(click, TraceLines::npos);
    EXPECT_LT(menuBack, click);
    EXPECT_EQ(Heard("Falling In Love"), 1) << "the music goes on";
}

TEST_F(Settings, TheMusicSwitchPausesAndResumesTheMusic) {
    ASSERT_TRUE(Tap("Button_Setting"));
    EXPECT_TRUE(Showing("Toggle_Music/Image_On"));

    ASSERT_TRUE(Tap("Toggle_Music"));
    EXPECT_TRUE(MusicPaused());
    EXPECT_FALSE(Showing("Toggle_Music/Image_On")) << "the switch shows it is off";

    ASSERT_TRUE(Tap("Toggle_Music"));
    EXPECT_FALSE(MusicPaused());
    EXPECT_TRUE(Showing("Toggle_Music/Image_On"));
    EXPECT_EQ(Heard("Falling In Love"), 1) << "resumed, not started again";
    // One pause and one resume for two taps: each flip of the switch reaches the mixer exactly
    // once.
    EXPECT_EQ(MixerCalls("pause "), 1);
    EXPECT_EQ(MixerCalls("resume "), 1);
}

TEST_F(Settings, TheSoundSwitchSilencesEveryClickButNotTheMusicSwitch) {
    ASSERT_TRUE(Tap("Button_Setting"));
    ASSERT_TRUE(Tap("Toggle_Sound"));
    EXPECT_FALSE(Showing("Toggle_Sound/Image_On"));
    ASSERT_TRUE(Tap("Toggle_Music"));
    EXPECT_TRUE(MusicPaused());
    ASSERT_TRUE(Tap("Button_Close"));
    ASSERT_TRUE(Tap("Button_Privacy"));
    ASSERT_TRUE(Tap("Button_Setting"));
    // Five taps followed the opening one, and the switch went off with the first of them, so the
    // count stays at 1.
    EXPECT_EQ(Heard("Button"), 1) << "only the tap that opened the dialog clicked";

    // The dialog shows the switches as they are when it opens again.
    EXPECT_FALSE(Showing("Toggle_Sound/Image_On"));
    EXPECT_FALSE(Showing("Toggle_Music/Image_On"));
    // The effects are still off here, so the music coming back shows that the two switches work
    // independently.
    ASSERT_TRUE(Tap("Toggle_Music"));
    EXPECT_FALSE(MusicPaused());

    ASSERT_TRUE(Tap("Toggle_Sound"));
    ASSERT_TRUE(Tap("Button_Close"));
    // The count rises from 1 to 2 through the close button alone; switching the effects on makes
    // no click itself.
    EXPECT_EQ(Heard("Button"), 2);
}

}  // namespace
}  // namespace hub_play
