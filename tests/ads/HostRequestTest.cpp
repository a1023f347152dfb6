/*
 * Checks the static requests of AdvertisingSystem directly, without the ad component. A table
 * pairs each request with its log lines and its host call, and the tests run the whole table
 * against a recording host, a throwing host, no host and a switched-off log. The host and the log
 * switch are global, so the fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include <functional>

#include "RecordingHost.h"
#include "ads/AdvertisingSystem.h"
#include "engine/core/Log.h"
#include "tests/support/TestEngine.h"

using Vantrel::Ads::AdvertisingSystem;

namespace {

// One row of the table; operation only labels failures.
struct Request {
    const char* operation;
    std::function<void()> call;
    std::vector<std::string> logLines;
    HostCall expected;
};

// ADShowQuit is the one request without a log line, and ADShowReward the one with an argument,
// which appears in both its log line and its host call.
std::vector<Request> AllRequests() {
    return {
        {"ADShowKaiPing", AdvertisingSystem::ADShowKaiPing, {"ADShowKaiPing"}, {"ADShowKaiPing", {}}},
        {"ADShowBanner", AdvertisingSystem::ADShowBanner, {"ADShowBanner"}, {"ADShowBanner", {}}},
        {"ADShowReward", [] { AdvertisingSystem::ADShowReward("Reward"); }, {"ADShowReward:Reward"},
            {"ADShowReward", {"Reward"}}},
        {"ADShowNative", AdvertisingSystem::ADShowNative, {"ADShowNative"}, {"ADShowNative", {}}},
        {"ADShowNative_IntervalTime", AdvertisingSystem::ADShowNative_IntervalTime, {"ADShowNative_IntervalTime"},
            {"ADShowNative_IntervalTime", {}}},
        {"ADShowNative_IntervalNumber", AdvertisingSystem::ADShowNative_IntervalNumber, {"ADShowNative_IntervalNumber"},
            {"ADShowNative_IntervalNumber", {}}},
        {"ADShowChaPing", AdvertisingSystem::ADShowChaPing, {"ADShowChaPing"}, {"ADShowChaPing", {}}},
        {"ADShowQuit", AdvertisingSystem::ADShowQuit, {}, {"ADShowQuit", {}}},
        {"ADShowMoreExciting", AdvertisingSystem::ADShowMoreExciting, {"ADShowMoreExciting"}, {"MoreExciting", {}}},
        {"ADShowMobileType", AdvertisingSystem::ADShowMobileType, {"ADShowMobileType"}, {"ADShowMobileType", {}}},
        {"YinSiZhengCe", AdvertisingSystem::YinSiZhengCe, {"YinSiZhengCe"}, {"YinSiZhengCe", {}}},
    };
}

class HostRequests : public ::testing::Test {
protected:
    // The log switch outlives a test, and a ran frame or an earlier test may have left it off.
    void SetUp() override { eng::Log::SetEnabled(true); }
    void TearDown() override { eng::Host::Install(nullptr); }
    TestEngine engine;
};

}  // namespace

TEST_F(HostRequests, EachRequestLogsItsLineBeforeItCallsItsHostMethod) {
    for (auto& r : AllRequests()) {
        SCOPED_TRACE(r.operation);
        // A new host for each request, so its list holds that request's call alone.
        InstalledHost host;
        eng::LogCapture log;
        std::vector<std::string> loggedBeforeCall;
        // The host takes a copy of the log at the moment it is called, which proves the order and
        // not just the content.
        host->react = [&](const HostCall&) { loggedBeforeCall = log.Texts(); };
        r.call();
        EXPECT_EQ(log.Texts(), r.logLines);
        EXPECT_EQ(loggedBeforeCall, r.logLines);
        EXPECT_EQ(host->calls, std::vector<HostCall>{r.expected});
    }
}

// Neither a missing host nor a throwing one may reach the caller as an exception.
TEST_F(HostRequests, WithoutAHostOrWithAFailingOneOnlyTheLogLineRemains) {
    for (bool hostThrows : {false, true}) {
        for (auto& r : AllRequests()) {
            SCOPED_TRACE(std::string(r.operation) + (hostThrows ? " (host throws)" : " (no host)"));
            // A plain pointer instead of InstalledHost, because half of the passes need no host at
            // all.
            std::shared_ptr<RecordingHost> host;
            if (hostThrows) {
                host = RecordingHost::Install();
                host->throwOnCall = true;
            } else {
                eng::Host::Install(nullptr);
            }
            eng::LogCapture log;
            EXPECT_NO_THROW(r.call());
            EXPECT_EQ(log.Texts(), r.logLines);
            // The recording host notes the call before it throws, so one entry shows that the
            // request was really tried.
            if (host) { EXPECT_EQ(host->calls.size(), 1u); }
        }
    }
}

TEST_F(HostRequests, LogLinesAreDroppedWhileTheLogIsOffButTheHostIsStillAsked) {
    InstalledHost host;
    eng::LogCapture log;
    eng::Log::SetEnabled(false);
    for (auto& r : AllRequests()) r.call();
    // Switched on again before the checks; lines written while it was off are not made up for.
    eng::Log::SetEnabled(true);
    EXPECT_TRUE(log.Lines().empty());
    // Eleven requests give eleven calls, so none of them depends on the log.
    EXPECT_EQ(host->calls.size(), AllRequests().size());
}
