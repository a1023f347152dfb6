// The ad component's life across scenes, its host requests, the screen orientation it
// leaves behind, quitting, and what the host can reach by send-message.
#include <gtest/gtest.h>

#include <functional>

#include "AdScene.h"
#include "engine/core/Platform.h"

using eng::ScreenOrientation;
using Vantrel::Ads::AdEmpty;

// Takes its assets from the test fixtures, which supply the scenes "First" and "Second", in place
// of the game's own assets.
class AdEmptyLife : public AdScene {
protected:
    AdEmptyLife()
        : AdScene([] {
              auto c = RealAssets();
              c.assetsDir = PASTELLE_TEST_FIXTURES "/ads";
              return c;
          }()) {}
};

// Two scenes each bring an ad component; the one from the first scene has to stay the single
// instance after the second is loaded.
TEST_F(AdEmptyLife, TheFirstCopySurvivesSceneLoadsAndLaterCopiesRemoveThemselves) {
    eng::LogCapture log;
    ASSERT_TRUE(engine.SwitchSceneNow("First"));
    auto first = AdEmpty::Instance();
    ASSERT_TRUE(first);
    // The first copy logs that it awoke and then that it made itself the instance.
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"awake()...", "赋值自身instance"}));
    EXPECT_TRUE(eng::Log::IsEnabled());
    engine.Step();
    EXPECT_FALSE(eng::Log::IsEnabled());  // switched off before the first frame

    // The first frame switched the log off; without this the second copy's lines would be dropped
    // and the comparison below would fail.
    eng::Log::SetEnabled(true);
    log.Clear();
    engine.LoadScene("Second");
    // LoadScene is only a request; the switch happens within this step, unlike SwitchSceneNow
    // above.
    engine.Step();
    // The second copy awakes too, finds the instance taken and logs that it destroys itself.
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"awake()...", "销毁自身"}));
    EXPECT_EQ(AdEmpty::Instance(), first);
    // These two checks prove that the scene really changed, so the survivor was carried across and
    // did not merely stay in an unchanged scene.
    EXPECT_NE(engine.Find("SecondOnly"), nullptr);
    EXPECT_EQ(engine.Find("FirstOnly"), nullptr);
    EXPECT_EQ(engine.FindObjectsOfType<AdEmpty>(true).size(), 1u);
    // The object keeps its name as well, which matters because host messages are addressed by
    // object name.
    EXPECT_EQ(engine.Find("AdEmpty"), &first->Owner());

    // The host still reaches the survivor by name.
    engine.PostHostMessage("AdEmpty", "SetAdTagToTrue", "");
    engine.Step();
    EXPECT_TRUE(AdEmpty::ShowRealAd);
}

// A copy that is about to remove itself may still be called in the same frame, and the call has to
// reach the survivor's dialog.
TEST_F(AdScene, OperationsCalledOnAnyCopyActOnTheSurvivingInstance) {
    PlaceAdEmpty();
    // With the flag off, the dialog only shows in the editor; on another platform the reward would
    // be granted at once and nothing would be seen.
    engine.GetApplication().SetPlatform(eng::RuntimePlatform::WindowsEditor);
    auto& late = engine.CreateObject("Late").AddComponent<AdEmpty>();  // removes itself at the end of the frame
    // Kept to check after the step that the object is gone, when the plain reference late may no
    // longer be used.
    auto lateObject = late.Owner().SelfRef();
    late.ShowRewardPanel("观看广告解锁", AdEmpty::Action(), AdEmpty::Action());
    EXPECT_TRUE(DialogShows());
    // The late object has no canvas of its own, so the canvas it reports must be the survivor's.
    EXPECT_EQ(late.m_Canvas(), Ad().Owner().FindChild("CustomCanvas"));
    engine.Step();
    EXPECT_FALSE(lateObject);
}

namespace {

// One row of the request table: the name for the failure trace, the member to call, the log lines
// it writes and the host call it makes.
struct AdRequest {
    const char* operation;
    std::function<void(AdEmpty&)> call;
    std::vector<std::string> logLines;
    HostCall expected;
};

// Names and host methods do not match throughout: ADShowMoreExciting asks for "MoreExciting",
// Btn_CloseNativeAd for "DestroyNativeAd", and SignoutOnlyAccount calls "SignOutOnlyAccount"
// without logging. Both banner turns write the same log line, so only the host call tells them
// apart.
std::vector<AdRequest> AdRequests() {
    return {
        {"ADShowKaiPing", &AdEmpty::ADShowKaiPing, {"ADShowKaiPing"}, {"ADShowKaiPing", {}}},
        {"ADShowBanner", &AdEmpty::ADShowBanner, {"ADShowBanner"}, {"ADShowBanner", {}}},
        {"ADShowNative", &AdEmpty::ADShowNative, {"ADShowNative"}, {"ADShowNative", {}}},
        {"ADShowChaPing", &AdEmpty::ADShowChaPing, {"ADShowChaPing"}, {"ADShowChaPing", {}}},
        {"ADShowMobileType", &AdEmpty::ADShowMobileType, {"ADShowMobileType"}, {"ADShowMobileType", {}}},
        {"YinSiZhengCe", &AdEmpty::YinSiZhengCe, {"YinSiZhengCe"}, {"YinSiZhengCe", {}}},
        {"ADShowMoreExciting", &AdEmpty::ADShowMoreExciting, {"ADShowMoreExciting"}, {"MoreExciting", {}}},
        {"Btn_DisableShowBanner", &AdEmpty::Btn_DisableShowBanner, {"DisableShowBanner"}, {"DisableShowBanner", {}}},
        {"Btn_EnableShowBanner", &AdEmpty::Btn_EnableShowBanner, {"EnableShowBanner"}, {"EnableShowBanner", {}}},
        {"Btn_CloseNativeAd", &AdEmpty::Btn_CloseNativeAd, {"CloseNativeAd"}, {"DestroyNativeAd", {}}},
        {"SignoutOnlyAccount", &AdEmpty::SignoutOnlyAccount, {}, {"SignOutOnlyAccount", {}}},
        {"ChangedBannerOrientationToPortrait", &AdEmpty::ChangedBannerOrientationToPortrait,
            {"ChangedBannerOrientation"}, {"ChangedBannerOrientationToPortrait", {}}},
        {"ChangedBannerOrientationToLandscape", &AdEmpty::ChangedBannerOrientationToLandscape,
            {"ChangedBannerOrientation"}, {"ChangedBannerOrientationToLandscape", {}}},
    };
}

}  // namespace

TEST_F(AdScene, EachRequestLogsBeforeItCallsTheHostAndSurvivesAFailingHost) {
    PlaceAdEmpty();
    // The frame run by PlaceAdEmpty switched the log off.
    eng::Log::SetEnabled(true);
    for (bool hostThrows : {false, true}) {
        for (auto& r : AdRequests()) {
            SCOPED_TRACE(std::string(r.operation) + (hostThrows ? " (host throws)" : ""));
            eng::LogCapture log;
            std::vector<std::string> loggedBeforeCall;
            host->calls.clear();
            host->throwOnCall = hostThrows;
            // Runs inside the host call, before any throw, and copies what has been logged so far.
            // If a line were written only after the call, this copy would lack it and the second
            // comparison below would fail.
            host->react = [&](const HostCall&) { loggedBeforeCall = log.Texts(); };
            EXPECT_NO_THROW(r.call(Ad()));
            EXPECT_EQ(log.Texts(), r.logLines);
            EXPECT_EQ(loggedBeforeCall, r.logLines);
            // The call is recorded before the host throws, so the same single entry is expected in
            // both passes.
            EXPECT_EQ(host->calls, std::vector<HostCall>{r.expected});
        }
    }
    // The callback refers to locals of the finished loop and must not be called any more.
    host->react = nullptr;
}

namespace {

// The screen's orientation and its four rotation switches as one value, so a test can set, compare
// and print them together.
struct Rotation {
    ScreenOrientation orientation;
    bool portrait, portraitUpsideDown, landscapeLeft, landscapeRight;
    friend bool operator==(const Rotation&, const Rotation&) = default;
    // Prints the switches as digits in field order: portrait both ways and no landscape ends in
    // "1100".
    friend std::ostream& operator<<(std::ostream& os, const Rotation& r) {
        return os << eng::ToString(r.orientation) << " rotate to " << r.portrait << r.portraitUpsideDown
                  << r.landscapeLeft << r.landscapeRight;
    }
};

Rotation RotationOf(const eng::ScreenState& s) {
    return {s.Orientation(), s.AutorotateToPortrait(), s.AutorotateToPortraitUpsideDown(),
        s.AutorotateToLandscapeLeft(), s.AutorotateToLandscapeRight()};
}

void SetRotation(eng::ScreenState& s, const Rotation& r) {
    s.SetOrientation(r.orientation);
    s.SetAutorotateToPortrait(r.portrait);
    s.SetAutorotateToPortraitUpsideDown(r.portraitUpsideDown);
    s.SetAutorotateToLandscapeLeft(r.landscapeLeft);
    s.SetAutorotateToLandscapeRight(r.landscapeRight);
}

}  // namespace

// The result must not depend on the rotation before the turn or on the host's success: two turns,
// three starting states and two host behaviours give twelve checks.
TEST_F(AdScene, BannerTurnsLeaveTheScreenFreeToRotateOnlyWithinTheirOrientation) {
    PlaceAdEmpty();
    const Rotation portrait{ScreenOrientation::Portrait, true, true, false, false};
    // The portrait turn fixes the orientation itself, while the landscape turn selects
    // auto-rotation and limits it to the two landscape directions.
    const Rotation landscape{ScreenOrientation::AutoRotation, false, false, true, true};
    const Rotation everything{ScreenOrientation::LandscapeLeft, true, true, true, true};
    struct Case {
        const char* label;
        void (AdEmpty::*turn)();
        Rotation expected;
    };
    const Case cases[] = {
        {"portrait", &AdEmpty::ChangedBannerOrientationToPortrait, portrait},
        {"landscape", &AdEmpty::ChangedBannerOrientationToLandscape, landscape},
    };
    for (auto& c : cases) {
        for (const Rotation& before : {portrait, landscape, everything}) {
            SCOPED_TRACE(std::string(c.label) + " after " + ::testing::PrintToString(before));
            for (bool hostThrows : {false, true}) {
                // Set again for each pass; otherwise the failing-host pass would start from the
                // result of the pass before and could succeed without any turn.
                SetRotation(engine.GetScreen(), before);
                host->throwOnCall = hostThrows;
                (Ad().*c.turn)();
                // The host call may throw, yet the screen must still have been set.
                EXPECT_EQ(RotationOf(engine.GetScreen()), c.expected);
            }
        }
    }
}

// With the flag on, quitting is only a request to the host; with it off, the application quits by
// itself and the host hears nothing.
TEST_F(AdScene, QuitGoesThroughTheHostOnlyWithRealAdvertisements) {
    PlaceAdEmpty();
    Ad().SetAdTagToTrue();
    Ad().ADShowQuit();
    EXPECT_FALSE(engine.GetApplication().QuitRequested());  // the host asks the player and quits itself
    EXPECT_EQ(host->calls, (std::vector<HostCall>{{"ADShowQuit", {}}}));

    // The flag is static and the step above set it, so it has to be cleared by hand.
    AdEmpty::ShowRealAd = false;  // as in a run where the host never switched them on
    host->calls.clear();
    Ad().ADShowQuit();
    EXPECT_TRUE(engine.GetApplication().QuitRequested());
    EXPECT_TRUE(host->calls.empty());
}

// Host messages name an object and a method as text, so this checks that other public members
// cannot be called that way. One declared operation is SetAdTagToTrue, sent below; the other,
// ReceiveRewardFromAndroid, is what the fixture's Answer sends.
TEST_F(AdScene, TheHostReachesOnlyTheTwoDeclaredOperations) {
    PlaceAdEmpty();
    // In the editor ShowRewardPanel would open the dialog even with the flag off, so the dialog
    // check below would notice if that message got through.
    engine.GetApplication().SetPlatform(eng::RuntimePlatform::WindowsEditor);
    auto rotation = RotationOf(engine.GetScreen());
    struct Message {
        const char* object;
        const char* method;
        const char* argument;
    };
    // Three kinds of miss: members that exist but are not declared for the host, a declared name
    // in the wrong letter case, and a declared name sent to a child object.
    const Message undeclared[] = {
        {"AdEmpty", "ADShowQuit", ""},
        {"AdEmpty", "ShowRewardPanel", "观看广告解锁"},
        {"AdEmpty", "ADShowReward", "Reward"},
        {"AdEmpty", "Btn_Yes", ""},
        {"AdEmpty", "ADShowNative", ""},
        {"AdEmpty", "SignoutOnlyAccount", ""},
        {"AdEmpty", "ChangedBannerOrientationToLandscape", ""},
        {"AdEmpty", "Start", ""},
        {"AdEmpty", "OnDestroy", ""},
        {"AdEmpty", "setadtagtotrue", ""},
        {"CustomCanvas", "SetAdTagToTrue", ""},
        {"RewardDialog", "SetAdTagToTrue", ""},
    };
    for (auto& m : undeclared) engine.PostHostMessage(m.object, m.method, m.argument);
    engine.Step();
    // Each check from here on covers an effect that one of the messages would have had: a host
    // call, a quit, the flag, the dialog, stopped time, a turned screen or a destroyed object.
    EXPECT_TRUE(host->calls.empty());
    EXPECT_FALSE(engine.GetApplication().QuitRequested());
    EXPECT_FALSE(AdEmpty::ShowRealAd);
    EXPECT_FALSE(DialogShows());
    EXPECT_EQ(engine.TimeScale(), 1.0f);
    EXPECT_EQ(RotationOf(engine.GetScreen()), rotation);
    EXPECT_TRUE(Ad().Owner().IsAlive());
    // A message that finds no receiver is dropped without raising an error.
    EXPECT_TRUE(engine.EscapedErrors().empty());

    // Shows that delivery works in this very set-up, so the silence above comes from the names.
    // The argument has no influence.
    engine.PostHostMessage("AdEmpty", "SetAdTagToTrue", "ignored");
    engine.Step();
    EXPECT_TRUE(AdEmpty::ShowRealAd);
}
