// The rewarded-advertisement flow through the real dialog: taps go through the ray
// caster, the host's answers arrive as host messages between frames.
#include <gtest/gtest.h>

#include "AdScene.h"
#include "engine/core/Platform.h"
#include "engine/ui/Selectables.h"

using eng::RuntimePlatform;
using Vantrel::Ads::AdEmpty;

namespace {

constexpr const char* kQuestion = "观看广告解锁";
// The only call a reward request may make, compared as a whole list so that an extra call fails as
// well.
const HostCall kRewardRequest{"ADShowReward", {"Reward"}};

// One starting situation and what must follow right after the request. In the table, asking the
// player, granting at once and asking the host at once exclude one another.
struct StartCase {
    const char* label;
    bool realAds;
    RuntimePlatform platform;
    const char* question;
    bool asksPlayer;      // the dialog shows
    int grantedAtOnce;    // the success action's runs right after the request
    bool requestsAtOnce;  // the host is asked for the advertisement right away
};

class RequestStart : public AdScene, public ::testing::WithParamInterface<StartCase> {};

}  // namespace

// Follows one request from its start to the player's yes, with the flag, the platform and the
// question varied.
TEST_P(RequestStart, DialogGrantAndHostRequestFollowTheFlagAndThePlatform) {
    const StartCase& c = GetParam();
    // Flag and platform are set before the component's first frame, as they would be known in a
    // running game.
    AdEmpty::ShowRealAd = c.realAds;
    engine.GetApplication().SetPlatform(c.platform);
    PlaceAdEmpty();
    // The actions point to these counters, so the counters must stay in scope as long as an action
    // can still run.
    Counter success, failure;

    Ad().ShowRewardPanel(c.question, success.Action(), failure.Action());
    engine.Step();

    EXPECT_EQ(DialogShows(), c.asksPlayer);
    EXPECT_EQ(success.runs, c.grantedAtOnce);
    EXPECT_EQ(host->calls, c.requestsAtOnce ? std::vector<HostCall>{kRewardRequest} : std::vector<HostCall>{});
    // Time stops only while the host is being waited for; an open dialog alone leaves it running.
    EXPECT_EQ(engine.TimeScale(), c.requestsAtOnce ? 0.0f : 1.0f);
    // Without a dialog there is no button to press, and everything has been checked already.
    if (!c.asksPlayer) return;

    EXPECT_EQ(DialogQuestion(), c.question);
    ASSERT_TRUE(TapUI(engine, "RewardDialog/Button_Yes"));
    EXPECT_FALSE(DialogShows());
    EXPECT_EQ(failure.runs, 0);
    if (c.realAds) {
        // Waiting for the host: the game's time stands still, nothing granted yet.
        EXPECT_EQ(host->calls, std::vector<HostCall>{kRewardRequest});
        EXPECT_EQ(engine.TimeScale(), 0.0f);
        EXPECT_EQ(success.runs, 0);
    } else {
        // In the editor without real advertisements, yes grants the reward directly and does not
        // involve the host.
        EXPECT_TRUE(host->calls.empty());
        EXPECT_EQ(engine.TimeScale(), 1.0f);
        EXPECT_EQ(success.runs, 1);
    }
}

// With the flag off, a device grants at once, while the editor still shows the dialog so the flow
// can be seen there. An empty question skips the dialog in either case: with the flag on the host
// is asked at once, with it off the reward is granted at once.
INSTANTIATE_TEST_SUITE_P(Cases, RequestStart,
    ::testing::Values(StartCase{"FlagOffOnAndroid", false, RuntimePlatform::Android, kQuestion, false, 1, false},
        StartCase{"FlagOffOnLinux", false, RuntimePlatform::LinuxPlayer, kQuestion, false, 1, false},
        StartCase{"FlagOffInTheWindowsEditor", false, RuntimePlatform::WindowsEditor, kQuestion, true, 0, false},
        StartCase{"FlagOnOnAndroid", true, RuntimePlatform::Android, kQuestion, true, 0, false},
        StartCase{"FlagOnInTheWindowsEditor", true, RuntimePlatform::WindowsEditor, kQuestion, true, 0, false},
        StartCase{"FlagOnWithoutQuestion", true, RuntimePlatform::Android, "", false, 0, true},
        StartCase{"FlagOffWithoutQuestionInTheEditor", false, RuntimePlatform::WindowsEditor, "", false, 1, false}),
    [](const auto& info) { return std::string(info.param.label); });

namespace {

// A series of host answers to a single request and how often each action has run after the last of
// them.
struct AnswerCase {
    const char* label;
    std::vector<std::string> answers;
    int successRuns;
    int failureRuns;
};

class HostAnswer : public AdScene, public ::testing::WithParamInterface<AnswerCase> {};

}  // namespace

// The request is brought to the point where the host has been asked and time stands still; only
// then do the answers arrive.
TEST_P(HostAnswer, RunsTheMatchingActionAndRestartsTime) {
    const AnswerCase& c = GetParam();
    AdEmpty::ShowRealAd = true;
    engine.GetApplication().SetPlatform(RuntimePlatform::Android);
    PlaceAdEmpty();
    Counter success, failure;
    Ad().ShowRewardPanel(kQuestion, success.Action(), failure.Action());
    engine.Step();
    ASSERT_TRUE(TapUI(engine, "RewardDialog/Button_Yes"));
    ASSERT_EQ(host->calls, std::vector<HostCall>{kRewardRequest});
    ASSERT_EQ(engine.TimeScale(), 0.0f);

    for (auto& answer : c.answers) {
        SCOPED_TRACE(answer);
        Answer(answer);
        // Checked after every answer, even one that runs no action such as "Cancelled"; otherwise
        // the game would stay frozen.
        EXPECT_EQ(engine.TimeScale(), 1.0f);
    }
    EXPECT_EQ(success.runs, c.successRuns);
    EXPECT_EQ(failure.runs, c.failureRuns);
    EXPECT_TRUE(engine.EscapedErrors().empty());
}

// An answer counts as a failure if it contains "fail" anywhere, and that wins over "Reward":
// "Reward_fail" gives 0 and 1. Letter case matters, so "reward" runs nothing. The success action
// is used up by its first run, while the failure action stays: "fail" twice gives 0 and 2, and
// "fail" followed by "Reward" gives 1 and 1.
INSTANTIATE_TEST_SUITE_P(Cases, HostAnswer,
    ::testing::Values(AnswerCase{"Reward", {"Reward"}, 1, 0},
        AnswerCase{"SecondRewardGrantsNothing", {"Reward", "Reward"}, 1, 0}, AnswerCase{"Fail", {"fail"}, 0, 1},
        AnswerCase{"FailInsideAText", {"load_fail_3"}, 0, 1},
        AnswerCase{"BothRewardAndFailIsAFailure", {"Reward_fail"}, 0, 1},
        AnswerCase{"AnyOtherText", {"Cancelled"}, 0, 0}, AnswerCase{"RewardInOtherLetters", {"reward"}, 0, 0},
        AnswerCase{"FailureActionStaysSet", {"fail", "fail"}, 0, 2},
        AnswerCase{"SuccessStaysPendingAfterAFailure", {"fail", "Reward"}, 1, 1}),
    [](const auto& info) { return std::string(info.param.label); });

class RewardFlow : public AdScene {
protected:
    // Leaves the dialog open with both actions pending. A failed ASSERT ends only this helper, not
    // the test that called it.
    void AskWithRealAds(Counter& success, Counter& failure) {
        AdEmpty::ShowRealAd = true;
        PlaceAdEmpty();
        Ad().ShowRewardPanel(kQuestion, success.Action(), failure.Action());
        engine.Step();
        ASSERT_TRUE(DialogShows());
    }
};

// Saying no is not a failure: it ends without either action, a host call or a stop of time.
TEST_F(RewardFlow, ButtonNoHidesTheDialogAndRunsNothing) {
    Counter success, failure;
    AskWithRealAds(success, failure);
    ASSERT_TRUE(TapUI(engine, "RewardDialog/Button_No"));
    EXPECT_FALSE(DialogShows());
    EXPECT_TRUE(host->calls.empty());
    EXPECT_EQ(engine.TimeScale(), 1.0f);
    EXPECT_EQ(success.runs + failure.runs, 0);

    // The player may ask again; the dialog's buttons still answer exactly once.
    Ad().ShowRewardPanel(kQuestion, success.Action(), failure.Action());
    engine.Step();
    ASSERT_TRUE(TapUI(engine, "RewardDialog/Button_Yes"));
    // Exactly one call shows that opening the dialog twice did not attach its button listener
    // twice.
    EXPECT_EQ(host->calls, std::vector<HostCall>{kRewardRequest});
    Answer("Reward");
    EXPECT_EQ(success.runs, 1);
}

TEST_F(RewardFlow, TheDialogCoversTheScreenAboveTheGameOnPortraitAndLandscape) {
    Counter success, failure;
    AskWithRealAds(success, failure);
    // The same open dialog is resized, so the second size also proves that the layout follows a
    // turn of the screen.
    for (auto [w, h] : {std::pair{1080, 1920}, std::pair{1920, 1080}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        engine.GetScreen().SetSize(w, h);
        // Gives the engine a frame with the new size before any rectangle is read.
        engine.Step();
        auto screen = eng::Rect{0, 0, float(w), float(h)};
        EXPECT_EQ(eng::ScreenRectOf(*Dialog()), screen);
        for (const char* part : {"Box", "Text_Dialog", "Button_Yes", "Button_No"}) {
            SCOPED_TRACE(part);
            eng::Rect r = eng::ScreenRectOf(*Dialog()->FindChild(part));
            // With two opposite corners inside the screen, the whole rectangle is inside.
            EXPECT_TRUE(screen.Contains({r.x, r.y}) && screen.Contains({r.XMax(), r.YMax()}));
            // Big enough for small fingers at any orientation.
            if (std::string_view(part).starts_with("Button")) { EXPECT_GE(std::min(r.width, r.height), 160.0f); }
        }
        // A tap beside the box is swallowed by the dimmed backdrop, not passed to the game.
        EXPECT_EQ(eng::RaycastUI(engine, {5, 5}).object, Dialog());
    }
}

// The form that takes only a question replaces the text and clears the success action, but leaves
// the earlier failure action in place.
TEST_F(RewardFlow, AQuestionAloneDropsThePendingSuccessButKeepsTheFailure) {
    Counter success, failure;
    AskWithRealAds(success, failure);
    Ad().ShowRewardPanel("再看一次");
    engine.Step();
    EXPECT_EQ(DialogQuestion(), "再看一次");
    ASSERT_TRUE(TapUI(engine, "RewardDialog/Button_Yes"));
    // The reward arrives but finds no success action to run.
    Answer("Reward");
    EXPECT_EQ(success.runs, 0);
    Answer("fail");
    EXPECT_EQ(failure.runs, 1);

    // An empty question changes nothing at all.
    Ad().ShowRewardPanel("");
    engine.Step();
    EXPECT_FALSE(DialogShows());
    // Still the one request from the yes above: the empty question asked neither the player nor
    // the host.
    EXPECT_EQ(host->calls.size(), 1u);
}

// The object stands for something locked; hiding it is the success action of a normal reward
// request.
TEST_F(RewardFlow, RewardWithGameHidesTheObjectOnceGranted) {
    engine.GetApplication().SetPlatform(RuntimePlatform::Android);
    PlaceAdEmpty();
    auto& lock = engine.CreateObject("Lock");
    Ad().ShowRewardWithGame(lock);
    EXPECT_FALSE(lock.ActiveSelf()) << "without real advertisements it is granted at once";
    EXPECT_EQ(engine.TimeScale(), 1.0f);

    // With them only the host's reward hides it: not the player's yes, nor a failure.
    AdEmpty::ShowRealAd = true;
    lock.SetActive(true);
    Ad().ShowRewardWithGame(lock);
    engine.Step();
    // The caller passes no text here, so the question comes from ShowRewardWithGame itself.
    EXPECT_EQ(DialogQuestion(), kQuestion);
    ASSERT_TRUE(TapUI(engine, "RewardDialog/Button_Yes"));
    EXPECT_EQ(host->calls, std::vector<HostCall>{kRewardRequest});
    EXPECT_TRUE(lock.ActiveSelf());
    // The failure leaves the success action pending, which is why the reward sent next can still
    // hide the object.
    Answer("fail");
    EXPECT_TRUE(lock.ActiveSelf());
    Answer("Reward");
    EXPECT_FALSE(lock.ActiveSelf());
    EXPECT_EQ(engine.TimeScale(), 1.0f);
}

// Time has to restart and the action has to be used up even if the action ends in an exception.
TEST_F(RewardFlow, ASuccessActionThatThrowsStillRestartsTimeAndNeverRunsTwice) {
    AdEmpty::ShowRealAd = true;
    PlaceAdEmpty();
    int runs = 0;
    Ad().ShowRewardPanel("", AdEmpty::Action([&] {
        ++runs;
        throw std::runtime_error("unlock failed");
    }),
        AdEmpty::Action());
    // True without a step: an empty question asks the host within the call itself.
    EXPECT_EQ(engine.TimeScale(), 0.0f);
    Answer("Reward");
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(engine.TimeScale(), 1.0f);
    // The exception leaves the message handler and is collected by the engine, so the step goes on
    // and the test can read it here.
    ASSERT_EQ(engine.EscapedErrors().size(), 1u);
    EXPECT_EQ(engine.EscapedErrors()[0].message, "unlock failed");
    // The second reward finds the action already gone, although its only run did not finish.
    Answer("Reward");
    EXPECT_EQ(runs, 1);
}

// The stored success must be cleared before it is run. If it were cleared afterwards, the clearing
// would wipe out the action that the inner request has just stored, and the second reward would
// grant nothing.
TEST_F(RewardFlow, ARequestMadeInsideASuccessActionKeepsItsOwnSuccess) {
    AdEmpty::ShowRealAd = true;
    PlaceAdEmpty();
    Counter second;
    Ad().ShowRewardPanel(
        "", AdEmpty::Action([&] { Ad().ShowRewardPanel("", second.Action(), AdEmpty::Action()); }), AdEmpty::Action());
    Answer("Reward");  // grants the first, which asks for a second advertisement
    // The second entry comes from inside the first action.
    EXPECT_EQ(host->calls, (std::vector<HostCall>{kRewardRequest, kRewardRequest}));
    Answer("Reward");
    EXPECT_EQ(second.runs, 1);
}

TEST_F(RewardFlow, AFailingHostDoesNotStopTheButtonThatAsked) {
    Counter success, failure;
    AskWithRealAds(success, failure);
    host->throwOnCall = true;
    bool laterListenerRan = false;
    // Added after the component's own listener, so it would be skipped if the host's exception
    // escaped from that one.
    Dialog()->FindChild("Button_Yes")->GetComponent<eng::Button>()->onClick += [&] { laterListenerRan = true; };
    ASSERT_TRUE(TapUI(engine, "RewardDialog/Button_Yes"));
    EXPECT_TRUE(laterListenerRan);
    EXPECT_TRUE(engine.EscapedErrors().empty());
    // The host did receive the call and threw afterwards, so the request was tried once and not
    // repeated.
    EXPECT_EQ(host->calls, std::vector<HostCall>{kRewardRequest});
    // The request never reached anyone, so no answer can come: it ends as a failed
    // advertisement instead of leaving the game standing still.
    EXPECT_EQ(engine.TimeScale(), 1.0f);
    EXPECT_EQ(success.runs, 0);
    EXPECT_EQ(failure.runs, 1);
    // The success action must be dropped together with the failed request, unlike after a "fail"
    // answer, where it stays pending.
    Answer("Reward");  // a stray answer afterwards grants nothing
    EXPECT_EQ(success.runs, 0);
}

// Each request stores its actions before it asks the host, because a host that cannot be reached
// makes the failure run within the same call.
TEST_F(RewardFlow, ARequestWithoutQuestionThatReachesNoHostRunsItsOwnFailure) {
    AdEmpty::ShowRealAd = true;
    PlaceAdEmpty();
    host->throwOnCall = true;
    Counter earlierFailure, success, failure;
    Ad().ShowRewardPanel("", AdEmpty::Action(), earlierFailure.Action());
    // Already 1 with no step in between.
    EXPECT_EQ(earlierFailure.runs, 1);

    Ad().ShowRewardPanel("", success.Action(), failure.Action());
    EXPECT_EQ(failure.runs, 1);
    EXPECT_EQ(earlierFailure.runs, 1) << "an earlier request's failure does not run for this one";
    EXPECT_EQ(success.runs, 0);
    EXPECT_EQ(engine.TimeScale(), 1.0f);
    // The first failure does not block the second request; both were tried.
    EXPECT_EQ(host->calls, (std::vector<HostCall>{kRewardRequest, kRewardRequest}));
}

namespace {
// The fixture assets hold an ad template that lacks a part of the real one.
eng::EngineConfig AdFixtures() {
    auto c = RealAssets();
    c.assetsDir = PASTELLE_TEST_FIXTURES "/ads";
    return c;
}
// For ad objects that lack the dialog or its text; each test places the object it needs.
class IncompleteAdObject : public AdScene {
protected:
    IncompleteAdObject() : AdScene(AdFixtures()) {}
};
}  // namespace

// With no dialog to show, the request behaves as if the player had said yes: the host is asked
// with real advertisements, otherwise the reward is granted.
TEST_F(IncompleteAdObject, WithoutADialogTheRequestGoesStraightOn) {
    for (bool realAds : {false, true}) {
        SCOPED_TRACE(realAds ? "real ads" : "editor");
        AdEmpty::ShowRealAd = realAds;
        // In the editor the complete object would show the dialog in both rounds, so the missing
        // dialog is what makes the difference.
        engine.GetApplication().SetPlatform(RuntimePlatform::WindowsEditor);
        auto& bare = engine.CreateObject("AdEmpty");
        bare.AddComponent<AdEmpty>();
        host->calls.clear();
        Counter success;
        Ad().ShowRewardPanel(kQuestion, success.Action(), AdEmpty::Action());
        EXPECT_EQ(Ad().RewardDialog(), nullptr);
        EXPECT_EQ(Ad().DialogText(), nullptr);
        // With real advertisements the success still waits for the host's answer, which is not
        // sent here.
        EXPECT_EQ(success.runs, realAds ? 0 : 1);
        EXPECT_EQ(host->calls, realAds ? std::vector<HostCall>{kRewardRequest} : std::vector<HostCall>{});
        // Removed at once, so that the next round's component becomes the instance; beside a
        // living one it would remove itself.
        engine.DestroyImmediate(bare);
    }
}

// The text is optional: without it the question cannot be written, but the buttons and the reward
// work as usual.
TEST_F(IncompleteAdObject, ADialogWithoutItsTextStillAsksAndAnswers) {
    AdEmpty::ShowRealAd = true;
    PlaceAdEmpty("Templates/AdEmptyWithoutText");
    Counter success;
    Ad().ShowRewardPanel(kQuestion, success.Action(), AdEmpty::Action());
    engine.Step();
    EXPECT_TRUE(DialogShows());
    // Confirms that the template really lacks the text; otherwise the test would only repeat the
    // normal flow.
    EXPECT_EQ(Ad().DialogText(), nullptr);
    ASSERT_TRUE(TapUI(engine, "RewardDialog/Button_Yes"));
    Answer("Reward");
    EXPECT_EQ(success.runs, 1);
}
