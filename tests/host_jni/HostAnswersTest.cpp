// The host's answers: sent from Java threads through the native send-message method,
// delivered on the main thread between frames, to declared operations only.
#include <optional>

#include "JavaHostScene.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Platform.h"
#include "host_jni/DesktopJavaHost.h"
#include "host_jni/HostMessages.h"
#include "tests/support/Tap.h"

using Vantrel::Ads::AdEmpty;
using namespace std::string_literals;

namespace {
constexpr const char* kDesktop = "pastelle/host/DesktopActivity";

// Hears one declared operation, to see exactly what arrives.
class Ear : public eng::Component {
public:
    std::vector<std::string> heard;
    void Hear(const std::string& text) { heard.push_back(text); }
};

class JavaHostAnswers : public JavaHostScene {
protected:
    JavaHostAnswers() {
        InstallBridge();
        eng::ComponentRegistry::Register<Ear>("Ear").Message("Hear", &Ear::Hear);
        ear = &engine.CreateObject("Ear").AddComponent<Ear>();
    }
    // The bridge's entry point, made to give its messages to this engine.
    std::optional<pastelle::jni::HostMessageTarget> target{std::in_place, engine};
    Ear* ear = nullptr;
};
}  // namespace

TEST_F(JavaHostAnswers, ARewardWatchedInJavaIsGrantedOnTheMainThreadBetweenFrames) {
    target.reset();  // the player's Java host brings its own
    pastelle::jni::DesktopJavaHost host(engine, {.jvm = probe::TestJvm(), .rewardDelayMillis = 20});
    AdEmpty::ShowRealAd = true;
    Counter success, fail;
    Ad().ShowRewardPanel("观看广告解锁", success.Action(), fail.Action());
    ASSERT_TRUE(TapUI(engine, "RewardDialog/Button_Yes"));
    EXPECT_EQ(
        probe::RegisteredActivity::RecordedCalls(host.Activity()), std::vector<std::string>{"ADShowReward(Reward)"});
    EXPECT_EQ(engine.TimeScale(), 0.0f);

    // Java's answering thread has sent its answer; the game has not seen it yet.
    ASSERT_TRUE(probe::AwaitAnswersSent(host.Activity()));
    EXPECT_EQ(success.runs, 0);
    engine.Step();
    EXPECT_EQ(success.runs, 1);
    EXPECT_EQ(success.thread, std::this_thread::get_id());
    EXPECT_EQ(fail.runs, 0);
    EXPECT_EQ(engine.TimeScale(), 1.0f);
}

TEST_F(JavaHostAnswers, EachAnswerFromJavaRunsWhatTheGameAskedFor) {
    probe::RegisteredActivity activity(kDesktop);
    struct Case {
        const char* answer;
        int successRuns, failRuns;
    };
    const Case cases[] = {
        {"Reward", 1, 0}, {"fail: cancelled", 0, 1}, {"load_failed", 0, 1},
        {"reward", 0, 0},  // neither watched nor failed
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.answer);
        Counter success, fail;
        Ad().onReward = success.Action();
        Ad().onFail = fail.Action();
        probe::AnswerLater(activity.get(), "ReceiveRewardFromAndroid", c.answer);
        ASSERT_TRUE(probe::AwaitAnswersSent(activity.get()));
        EXPECT_EQ(success.runs + fail.runs, 0);  // nothing runs on the Java thread
        engine.Step();
        EXPECT_EQ(success.runs, c.successRuns);
        EXPECT_EQ(fail.runs, c.failRuns);
    }
}

TEST_F(JavaHostAnswers, AnAnswerNamingAnOperationTheAdComponentDoesNotDeclareReachesNothing) {
    probe::RegisteredActivity activity(kDesktop);
    struct Case {
        const char* object;
        const char* operation;
        const char* argument;
        bool flagTurnsOn;
    };
    const Case cases[] = {
        {"AdEmpty", "SetAdTagToTrue", "", true},  // declared: the one row that does something
        {"AdEmpty", "ADShowQuit", "", false},     // would quit the game at once
        {"AdEmpty", "Btn_Yes", "", false},        // would stop time and ask for a reward
        {"AdEmpty", "ADShowNative", "", false},   // would call the host back
        {"AdEmpty", "ShowRewardPanel", "观看广告解锁", false},
        {"AdEmpty", "SetActive", "false", false},  // the object's, not a component's
        {"AdEmpty", "setadtagtotrue", "", false},
        {"CustomCanvas", "SetAdTagToTrue", "", false},  // declared, but not on that object
        {"Nobody", "SetAdTagToTrue", "", false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(std::string(c.object) + "." + c.operation);
        AdEmpty::ShowRealAd = false;
        Counter success, fail;
        Ad().onReward = success.Action();
        Ad().onFail = fail.Action();
        EXPECT_EQ(probe::SendFromJavaThread(c.object, c.operation, c.argument), "true");
        engine.Step();
        EXPECT_EQ(AdEmpty::ShowRealAd, c.flagTurnsOn);
        EXPECT_FALSE(engine.GetApplication().QuitRequested());
        EXPECT_EQ(engine.TimeScale(), 1.0f);
        EXPECT_TRUE(Ad().Owner().ActiveSelf());
        EXPECT_EQ(eng::FindVisibleUI(engine, "Panel/RewardDialog"), nullptr);
        EXPECT_EQ(success.runs + fail.runs, 0);
        EXPECT_TRUE(activity.Calls().empty());
        EXPECT_TRUE(engine.EscapedErrors().empty());
    }
}

TEST_F(JavaHostAnswers, TheSendMessageMethodRefusesWhatIsNotAMessage) {
    struct Case {
        std::optional<std::string> object, operation, argument;
        const char* outcome;
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {"Ear", "Hear", "观看 🎁 \0 end"s, "true", {"观看 🎁 \0 end"s}},
        {"Ear", "Hear", std::nullopt, "true", {""}},  // no text: the empty one
        {std::nullopt, "Hear", "x", "java.lang.NullPointerException", {}},
        {"Ear", std::nullopt, "x", "java.lang.NullPointerException", {}},
        {"", "Hear", "x", "java.lang.IllegalArgumentException", {}},
        {"Ear", "", "x", "java.lang.IllegalArgumentException", {}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.outcome);
        ear->heard.clear();
        EXPECT_EQ(probe::SendFromJavaThread(c.object, c.operation, c.argument), c.outcome);
        engine.Step();
        EXPECT_EQ(ear->heard, c.heard);
    }
}

TEST_F(JavaHostAnswers, WithoutAGameToReceiveThemAnswersAreRefusedNotKept) {
    target.reset();
    EXPECT_EQ(probe::SendFromJavaThread("Ear", "Hear", "early"), "false");
    target.emplace(engine);
    engine.Step();
    EXPECT_TRUE(ear->heard.empty());
    EXPECT_THROW({ pastelle::jni::HostMessageTarget second(engine); }, std::logic_error);  // one game at a time
    EXPECT_EQ(probe::SendFromJavaThread("Ear", "Hear", "now"), "true");
    engine.Step();
    EXPECT_EQ(ear->heard, std::vector<std::string>{"now"});
}
