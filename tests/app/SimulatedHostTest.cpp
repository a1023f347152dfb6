// The simulated host activity: notices, the rewarded advertisement's answer, quitting.
#include <gtest/gtest.h>

#include "app/SimulatedHost.h"
#include "engine/core/Engine.h"
#include "engine/core/Trace.h"

namespace pastelle {
namespace {

class SimulatedHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Trace::SetSink([this](std::string_view l) { lines.emplace_back(l); });
        host = std::make_shared<SimulatedHost>(engine);
        eng::Host::Install(host);
        engine.SetAfterFrame([this] { host->Update(); });
    }
    void TearDown() override {
        eng::Host::Install(nullptr);
        eng::Trace::SetSink(nullptr);
    }
    size_t Count(std::string_view part) const {
        return std::count_if(lines.begin(), lines.end(), [&](auto& l) { return l.find(part) != std::string::npos; });
    }
    eng::Engine engine{{.assetsDir = PASTELLE_TEST_FIXTURES "/app", .dataDir = "", .fixedDelta = 1.0 / 60.0, .screenWidth = 540, .screenHeight = 960}};
    std::shared_ptr<SimulatedHost> host;
    std::vector<std::string> lines;
};

TEST_F(SimulatedHostTest, CoveringAdsAndThePrivacyPolicyShowANoticeForTwoSeconds) {
    struct Case {
        const char* method;
        const char* notice;
    } cases[] = {
        {"ADShowNative", "Ad"},          {"ADShowNative_IntervalTime", "Ad"}, {"ADShowNative_IntervalNumber", "Ad"},
        {"ADShowKaiPing", "Ad"},         {"ADShowChaPing", "Ad"},             {"YinSiZhengCe", "Privacy policy"},
    };
    for (auto& c : cases) {
        eng::Host::Call(c.method);
        ASSERT_TRUE(host->Notice().has_value()) << c.method;
        EXPECT_EQ(*host->Notice(), c.notice);
        engine.StepSeconds(1.9);
        EXPECT_TRUE(host->Notice().has_value()) << c.method;
        engine.StepSeconds(0.2);
        EXPECT_FALSE(host->Notice().has_value()) << c.method;
    }
    eng::Host::Call("ADShowBanner", {});
    eng::Host::Call("MoreExciting", {});
    EXPECT_FALSE(host->Notice().has_value()) << "banners and other requests show nothing";
    EXPECT_EQ(Count("\"ok\":false"), 0u) << "every call is accepted";
}

TEST_F(SimulatedHostTest, ATapOrClosingTheNativeAdTakesTheNoticeDown) {
    eng::Host::Call("ADShowNative");
    host->DismissNotice();
    EXPECT_FALSE(host->Notice().has_value());
    eng::Host::Call("ADShowNative");
    eng::Host::Call("DestroyNativeAd");
    EXPECT_FALSE(host->Notice().has_value());
}

TEST_F(SimulatedHostTest, ARewardIsAnsweredOneSecondLater) {
    eng::Host::Call("ADShowReward", {"Reward"});
    engine.StepSeconds(0.95);
    EXPECT_EQ(Count("\"ev\":\"message\""), 0u);
    engine.StepSeconds(0.1);
    EXPECT_EQ(Count(R"("obj":"AdEmpty","method":"ReceiveRewardFromAndroid","arg":"Reward")"), 1u);
    engine.StepSeconds(2);
    EXPECT_EQ(Count(R"("ev":"message")"), 1u) << "one answer a request";
}

TEST_F(SimulatedHostTest, TheQuitAdvertisementClosesTheProgram) {
    eng::Host::Call("ADShowQuit");
    EXPECT_TRUE(engine.GetApplication().QuitRequested());
}

}  // namespace
}  // namespace pastelle
