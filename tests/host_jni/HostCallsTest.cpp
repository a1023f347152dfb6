// The game's requests through the JNI bridge into real Java activities.
#include <functional>

#include "JavaHostScene.h"
#include "ads/AdvertisingSystem.h"
#include "host_jni/JavaStrings.h"
#include "host_jni/LocalRef.h"
#include "engine/ui/Widgets.h"
#include "tests/support/Tap.h"

using Vantrel::Ads::AdEmpty;
using Vantrel::Ads::AdvertisingSystem;
using namespace std::string_literals;

namespace {
// Sends the game's requests through the JNI bridge to Java activities registered by each test, and
// compares the calls those activities recorded with the expected ones. One table of requests is
// run both against a full activity and with none registered; other tests use activities that throw
// or lack methods, pass difficult texts, look for leftover references and call from a separate
// thread. Requests made through AdvertisingSystem or the ad component return normally when the
// host fails, while eng::Host::Call throws a HostError, so both routes are exercised.
constexpr const char* kDesktop = "pastelle/host/DesktopActivity";
// Records a call before throwing from it. Its ADShowNative does not throw, which lets a test show
// that Java still takes calls after a failure.
constexpr const char* kThrowing = "pastelle/host/probe/ThrowingActivity";
// Offers a working ADShowNative without parameters; the other methods asked of it are absent or
// differ in parameters, result type or being static.
constexpr const char* kPartial = "pastelle/host/probe/PartialActivity";
constexpr const char* kArgumentWatching = "pastelle/host/probe/ArgumentWatchingActivity";

// The callable takes the ad component even for the static requests, which ignore it, so that one
// loop can run both kinds.
struct Request {
    const char* operation;
    std::function<void(AdEmpty&)> call;
    const char* arrives;  // as the Java activity recorded it
};

// Every host request the game can make: the static ones and those of the ad component.
std::vector<Request> GameRequests() {
    // The first text only labels failures; the last is compared. The two can differ, as some
    // requests reach Java under another name: Btn_CloseNativeAd arrives as DestroyNativeAd, and
    // ADShowMoreExciting as MoreExciting.
    return {
        {"ADShowKaiPing", [](AdEmpty&) { AdvertisingSystem::ADShowKaiPing(); }, "ADShowKaiPing()"},
        {"ADShowBanner", [](AdEmpty&) { AdvertisingSystem::ADShowBanner(); }, "ADShowBanner()"},
        {"ADShowReward", [](AdEmpty&) { AdvertisingSystem::ADShowReward("Reward"); }, "ADShowReward(Reward)"},
        {"ADShowNative", [](AdEmpty&) { AdvertisingSystem::ADShowNative(); }, "ADShowNative()"},
        {"ADShowNative_IntervalTime", [](AdEmpty&) { AdvertisingSystem::ADShowNative_IntervalTime(); },
            "ADShowNative_IntervalTime()"},
        {"ADShowNative_IntervalNumber", [](AdEmpty&) { AdvertisingSystem::ADShowNative_IntervalNumber(); },
            "ADShowNative_IntervalNumber()"},
        {"ADShowChaPing", [](AdEmpty&) { AdvertisingSystem::ADShowChaPing(); }, "ADShowChaPing()"},
        {"ADShowQuit", [](AdEmpty&) { AdvertisingSystem::ADShowQuit(); }, "ADShowQuit()"},
        {"ADShowMoreExciting", [](AdEmpty&) { AdvertisingSystem::ADShowMoreExciting(); }, "MoreExciting()"},
        {"ADShowMobileType", [](AdEmpty&) { AdvertisingSystem::ADShowMobileType(); }, "ADShowMobileType()"},
        {"YinSiZhengCe", [](AdEmpty&) { AdvertisingSystem::YinSiZhengCe(); }, "YinSiZhengCe()"},
        {"AdEmpty.ADShowNative", [](AdEmpty& ad) { ad.ADShowNative(); }, "ADShowNative()"},
        {"AdEmpty.ADShowMoreExciting", [](AdEmpty& ad) { ad.ADShowMoreExciting(); }, "MoreExciting()"},
        {"AdEmpty.ADShowReward", [](AdEmpty& ad) { ad.ADShowReward("Reward"); }, "ADShowReward(Reward)"},
        {"AdEmpty.ADShowQuit", [](AdEmpty& ad) { ad.ADShowQuit(); }, "ADShowQuit()"},
        {"ChangedBannerOrientationToPortrait", [](AdEmpty& ad) { ad.ChangedBannerOrientationToPortrait(); },
            "ChangedBannerOrientationToPortrait()"},
        {"ChangedBannerOrientationToLandscape", [](AdEmpty& ad) { ad.ChangedBannerOrientationToLandscape(); },
            "ChangedBannerOrientationToLandscape()"},
        {"Btn_DisableShowBanner", [](AdEmpty& ad) { ad.Btn_DisableShowBanner(); }, "DisableShowBanner()"},
        {"Btn_EnableShowBanner", [](AdEmpty& ad) { ad.Btn_EnableShowBanner(); }, "EnableShowBanner()"},
        {"Btn_CloseNativeAd", [](AdEmpty& ad) { ad.Btn_CloseNativeAd(); }, "DestroyNativeAd()"},
        {"SignoutOnlyAccount", [](AdEmpty& ad) { ad.SignoutOnlyAccount(); }, "SignOutOnlyAccount()"},
    };
}

class JavaHostCalls : public JavaHostScene {
protected:
    JavaHostCalls() { InstallBridge(); }
};
}  // namespace

TEST_F(JavaHostCalls, EveryRequestOfTheGameArrivesAtTheJavaMethodOfItsNameWithItsArgument) {
    AdEmpty::ShowRealAd = true;  // the reward and quit requests go to the host only then
    probe::RegisteredActivity activity(kDesktop);
    std::vector<std::string> expected;
    for (auto& r : GameRequests()) {
        SCOPED_TRACE(r.operation);
        r.call(Ad());
        expected.push_back(r.arrives);
        // The whole record is compared after each request, so a call that arrives twice, or an
        // extra one, fails at the request that caused it.
        EXPECT_EQ(activity.Calls(), expected);
        EXPECT_FALSE(probe::ExceptionPending());
    }
    EXPECT_TRUE(engine.EscapedErrors().empty());
    EXPECT_TRUE(probe::AwaitAnswersSent(activity.get()));  // the rewards' answers, before the engine goes
}

TEST_F(JavaHostCalls, TextsCrossTheBridgeIntactInBothDirections) {
    probe::RegisteredActivity activity(kDesktop);
    eng::Host::Call("ADShowReward", {"观看广告解锁 🎁"});
    EXPECT_EQ(activity.Calls(), std::vector<std::string>{"ADShowReward(观看广告解锁 🎁)"});
    EXPECT_TRUE(probe::AwaitAnswersSent(activity.get()));

    struct Case {
        // A std::string, because one row holds a zero byte that a plain C string would take for
        // its end.
        std::string utf8;
        const char* javaCodePoints;
    };
    // Expected values are code points in hex. The gift is the pair D83C DF81 in Java's UTF-16 but
    // must count as the single point 1F381. Each malformed sequence becomes one FFFD, not one for
    // each byte: ED A0 80 is three bytes and gives one. The literal after \xFF is split because
    // the b would otherwise be read as a further hex digit.
    const Case cases[] = {
        {"Reward", "52 65 77 61 72 64"},
        {"观看 🎁", "89C2 770B 20 1F381"},  // a character outside the basic plane stays one
        {"a\0b"s, "61 0 62"},              // the zero character is text, not the end
        {"", ""},
        {"a\xFF"
         "b",
            "61 FFFD 62"},             // not UTF-8
        {"\xE8\xA7", "FFFD"},          // cut short
        {"\xC0\xAF", "FFFD"},          // overlong
        {"\xED\xA0\x80", "FFFD"},      // a surrogate written out
        {"\xF4\x90\x80\x80", "FFFD"},  // above the last code point
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.javaCodePoints);
        EXPECT_EQ(probe::JavaCodePoints(c.utf8), c.javaCodePoints);
    }
    EXPECT_EQ(probe::JavaSample(), "观看 🎁 \0 end"s);
    // D800 is a first half followed by y, and DC00 a second half with nothing before it. Each
    // becomes EF BF BD, the UTF-8 form of FFFD, and the letters around them survive.
    EXPECT_EQ(pastelle::jni::Utf16ToUtf8(u"x\xD800y\xDC00"), "x\xEF\xBF\xBDy\xEF\xBF\xBD");  // unpaired halves
}

TEST_F(JavaHostCalls, AJavaMethodThatThrowsNeitherStopsTheCallerNorLeavesAnExceptionPending) {
    struct Case {
        // Goes the game's way, where the failure is swallowed; the method and arguments below
        // repeat the same call directly, where it is thrown.
        std::function<void()> request;
        const char* method;
        std::vector<std::string> args;
        const char* arrives;
        const char* reported;  // in the error eng::Host::Call passes on
    };
    const Case cases[] = {
        {AdvertisingSystem::ADShowBanner, "ADShowBanner", {}, "ADShowBanner()",
            "java.lang.IllegalStateException: no banner today"},
        {AdvertisingSystem::ADShowChaPing, "ADShowChaPing", {}, "ADShowChaPing()",
            "java.lang.AssertionError: the interstitial broke"},
        {AdvertisingSystem::ADShowKaiPing, "ADShowKaiPing", {}, "ADShowKaiPing()",
            "an exception that cannot describe itself"},
        {[] { AdvertisingSystem::ADShowReward("Reward"); }, "ADShowReward", {"Reward"}, "ADShowReward(Reward)",
            "java.lang.UnsupportedOperationException: no reward for Reward"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.method);
        // A new activity for each row starts with an empty record; a shared one would still hold
        // the calls of earlier rows.
        probe::RegisteredActivity activity(kThrowing);
        EXPECT_NO_THROW(c.request());
        // JNI forbids most calls while an exception is pending, so it must be cleared before the
        // next request goes out.
        EXPECT_FALSE(probe::ExceptionPending());
        AdvertisingSystem::ADShowNative();  // the caller goes on, and Java still takes calls
        EXPECT_EQ(activity.Calls(), (std::vector<std::string>{c.arrives, "ADShowNative()"}));

        try {
            eng::Host::Call(c.method, c.args);
            // ADD_FAILURE does not return as FAIL would, so the remaining rows still run.
            ADD_FAILURE() << "the failure did not reach eng::Host::Call";
        } catch (const eng::HostError& e) {
            // The error must carry the Java exception's class and message. When describing the
            // exception itself fails, a fixed phrase has to take their place.
            EXPECT_NE(std::string(e.what()).find(c.reported), std::string::npos) << e.what();
        }
        // Turning the Java exception into a C++ one must clear it too, or the next row would start
        // with it pending.
        EXPECT_FALSE(probe::ExceptionPending());
    }
}

TEST_F(JavaHostCalls, TheRewardButtonCarriesOnWhenTheJavaRewardThrows) {
    probe::RegisteredActivity activity(kThrowing);
    AdEmpty::ShowRealAd = true;
    Counter success, fail;
    Ad().ShowRewardPanel("观看广告解锁", success.Action(), fail.Action());
    ASSERT_TRUE(TapUI(engine, "RewardDialog/Button_Yes"));

    EXPECT_EQ(activity.Calls(), std::vector<std::string>{"ADShowReward(Reward)"});
    EXPECT_FALSE(probe::ExceptionPending());
    EXPECT_TRUE(engine.EscapedErrors().empty());
    EXPECT_EQ(eng::FindVisibleUI(engine, "Panel/RewardDialog"), nullptr);
    // The request failed inside Java, so no answer will come: it ends as a failed
    // advertisement and the game's time runs again.
    EXPECT_EQ(engine.TimeScale(), 1.0f);
    EXPECT_EQ(success.runs, 0);
    // Exactly one failure callback: the player is told once, and the success callback never runs
    // alongside it.
    EXPECT_EQ(fail.runs, 1);
}

TEST_F(JavaHostCalls, AMethodTheJavaActivityLacksIsSwallowed) {
    probe::RegisteredActivity activity(kPartial);
    struct Case {
        const char* why;
        // With a plain C string, the row with a zero byte would shrink to ADShowNative, a method
        // this activity has, and the call would succeed instead of being refused.
        std::string method;
        std::vector<std::string> args;
    };
    // JNI looks up an instance method by its name together with its parameter and result types, so
    // a method that merely shares the name is not a match. The first five rows each miss for a
    // different one of these reasons.
    const Case cases[] = {
        {"no method of that name", "ADShowKaiPing", {}},
        {"other parameters", "ADShowReward", {"Reward"}},
        {"a static method", "ADShowBanner", {}},
        {"another result type", "ADShowChaPing", {}},
        {"an argument too many", "ADShowNative", {"x"}},
        // Names JNI would read differently from the game: never looked up at all.
        {"a zero byte in the name", "ADShowNative\0Evil"s, {}},
        {"not a Java name", "ADShow Native", {}},
        {"a signature in the name", "ADShowNative()V", {}},
        {"no name", "", {}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_THROW(eng::Host::Call(c.method, c.args), eng::HostError);
        EXPECT_FALSE(probe::ExceptionPending());
    }
    // The same four unusable methods, now by the game's own requests, which must hide the error
    // that eng::Host::Call threw above.
    EXPECT_NO_THROW(AdvertisingSystem::ADShowKaiPing());
    EXPECT_NO_THROW(AdvertisingSystem::ADShowReward("Reward"));
    EXPECT_NO_THROW(AdvertisingSystem::ADShowBanner());
    EXPECT_NO_THROW(AdvertisingSystem::ADShowChaPing());
    EXPECT_FALSE(probe::ExceptionPending());
    // An empty record shows that no near match was run in place of the method asked for, neither
    // by the direct calls nor by the game's requests.
    EXPECT_TRUE(activity.Calls().empty());

    AdvertisingSystem::ADShowNative();  // what it has still works
    EXPECT_EQ(activity.Calls(), std::vector<std::string>{"ADShowNative()"});
}

TEST_F(JavaHostCalls, WithoutAnActivityInFrontEveryRequestReturns) {
    probe::ClearRegistry();
    // Without this the reward and quit requests would not go to the host, and their rows would
    // pass without testing anything.
    AdEmpty::ShowRealAd = true;
    for (auto& r : GameRequests()) {
        SCOPED_TRACE(r.operation);
        EXPECT_NO_THROW(r.call(Ad()));
        EXPECT_FALSE(probe::ExceptionPending());
    }
    // The loop's silence comes from the game's side: called directly, the bridge does report that
    // there is no activity.
    EXPECT_THROW(eng::Host::Call("ADShowNative"), eng::HostError);
    EXPECT_TRUE(engine.EscapedErrors().empty());
}

// The main thread never returns to Java, so a local reference the bridge forgot would
// keep its object alive for good; the probes watch the activity, the argument and the
// thrown exception.
TEST_F(JavaHostCalls, TheBridgeLetsGoOfItsReferencesOnEveryPath) {
    {
        // A check of the probe itself: one local reference is held on purpose, and the activity
        // must then count as not collected. Otherwise the rows below could pass with a probe that
        // never notices anything.
        probe::RegisteredActivity activity(kDesktop);
        probe::Track(activity.get());
        pastelle::jni::LocalRef<jobject> forgotten(probe::Env(), probe::Env()->NewLocalRef(activity.get()));
        EXPECT_FALSE(probe::AllTrackedCollected()) << "the probe cannot see a forgotten reference";
    }
    // The block above has ended, so both the deliberate reference and the activity's registration
    // are gone. This is an ASSERT because an object still alive here would spoil the result of
    // each row below.
    ASSERT_TRUE(probe::AllTrackedCollected());

    struct Case {
        const char* path;
        const char* activityClass;
        std::function<void()> request;
    };
    const Case cases[] = {
        {"a call that returns", kDesktop, AdvertisingSystem::ADShowNative},
        {"a call with a text", kArgumentWatching, [] { AdvertisingSystem::ADShowReward("Reward"); }},
        {"a call that throws", kThrowing, AdvertisingSystem::ADShowBanner},
        {"an exception that cannot describe itself", kThrowing, AdvertisingSystem::ADShowKaiPing},
        {"a missing method", kPartial, AdvertisingSystem::ADShowKaiPing},
        {"another signature", kPartial, [] { AdvertisingSystem::ADShowReward("Reward"); }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.path);
        {
            // The inner block ends the test's own hold on the activity before the check. Kept
            // alive any longer, it would look like a reference the bridge had forgotten.
            probe::RegisteredActivity activity(c.activityClass);
            probe::Track(activity.get());
            c.request();
        }
        EXPECT_TRUE(probe::AllTrackedCollected());
    }
}

// On a phone the game's thread is the engine's own, not one Java made: the bridge attaches
// it on its first call.
TEST_F(JavaHostCalls, AThreadThatWasNeverInJavaIsAttachedForItsCalls) {
    probe::RegisteredActivity activity(kDesktop);
    // Starts non-empty and is cleared only after both calls return, so a thread that stops early
    // cannot pass for a success.
    std::string failure = "not run";
    std::thread gameThread([&] {
        try {
            // Built inside the thread, so that this thread's first call goes through a bridge of
            // its own and not the one the fixture installed. The exception is caught here and
            // carried out as text, because one leaving a std::thread's function ends the whole
            // program.
            pastelle::jni::JniHostActivity bridge;
            bridge.Call("ADShowNative", {});
            bridge.Call("ADShowReward", {"Reward"});
            failure.clear();
        } catch (const std::exception& e) { failure = e.what(); }
    });
    // The text is written by the other thread without a lock, so it may be read only after the
    // join.
    gameThread.join();
    EXPECT_EQ(failure, "");
    EXPECT_EQ(activity.Calls(), (std::vector<std::string>{"ADShowNative()", "ADShowReward(Reward)"}));
    // The reward request is answered from a Java thread; waiting for it keeps that answer from
    // arriving while the engine is being torn down.
    EXPECT_TRUE(probe::AwaitAnswersSent(activity.get()));
}
