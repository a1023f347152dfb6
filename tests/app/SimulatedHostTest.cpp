// The simulated host activity: its banner and pages, what they answer, which taps they
// take, and where the banner goes.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/HostViews.h"
#include "app/SimulatedHost.h"
#include "engine/core/Trace.h"
#include "engine/core/Transform.h"
#include "tests/support/TestEngine.h"

namespace pastelle {
namespace {
using Page = SimulatedHost::Page;

// Drives the simulated host through `eng::Host::Call` on a stepped test engine, and checks the
// banner, pages, taps and trace that result. Each frame the render step redraws the host's views
// and the after-frame step then updates them, so a test steps the engine between a call and a look
// at what is on screen. Results are read from the host's own state, from the texts of the last
// frame and from the trace lines gathered since the test began. The closing HostViews test needs
// no engine and checks banner placement from rectangles alone.
class SimulatedHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Trace::SetSink([this](std::string_view l) { lines.emplace_back(l); });
        host = std::make_shared<SimulatedHost>(engine);
        eng::Host::Install(host);
        // As the player does: the views are drawn in the frame, updated after it.
        engine.SetRenderStep([this] {
            // Cleared on each frame, so that Texts and Drew see the last frame only and not a text
            // that has since gone.
            items.clear();
            host->Draw(items, 540, 960);
        });
        engine.SetAfterFrame([this] { host->Update(); });
    }
    void TearDown() override {
        // Both installs outlive the fixture unless undone here, and the trace sink holds a pointer
        // to this fixture's lines.
        eng::Host::Install(nullptr);
        eng::Trace::SetSink(nullptr);
    }
    // Counts lines since SetUp, not since the last call, so expected numbers add up over a test.
    size_t Count(std::string_view part) const {
        return std::count_if(lines.begin(), lines.end(), [&](auto& l) { return l.find(part) != std::string::npos; });
    }
    // The place is worked out from the screen size alone, so a test can press there even while no
    // close button is shown.
    eng::Vec2 Close() const { return CloseButtonRect(540, 960).Center(); }
    // The texts the last frame drew of the host's views.
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const auto& item : items)
            if (item.kind == eng::DrawItem::Kind::Text && item.text) out.push_back(*item.text);
        return out;
    }
    // Compares whole texts, so looking for "3" is not satisfied by "13".
    bool Drew(const std::string& text) const {
        auto texts = Texts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    // Time moves by 1/60 s a frame, whatever the real clock does. The screen size must stay equal
    // to the 540 by 960 written out in Draw and Close.
    TestEngine engine{{.assetsDir = PASTELLE_TEST_FIXTURES "/app",
        .dataDir = "",
        .fixedDelta = 1.0 / 60.0,
        .screenWidth = 540,
        .screenHeight = 960}};
    std::shared_ptr<SimulatedHost> host;
    std::vector<eng::DrawItem> items;
    std::vector<std::string> lines;
};

TEST_F(SimulatedHostTest, ANativeAdIsABannerForAFewSecondsUntilClosedOrAskedForAgain) {
    for (const char* method : {"ADShowNative", "ADShowNative_IntervalTime", "ADShowNative_IntervalNumber"}) {
        eng::Host::Call(method);
        engine.Step();
        EXPECT_TRUE(host->BannerShown()) << method;
        EXPECT_FALSE(host->ShownPage()) << method;
        // Together with the single step above, this ends about 0.08 s before the limit; the 0.2 s
        // that follow end about 0.12 s after it.
        engine.StepSeconds(SimulatedHost::kBannerSeconds - 0.1);
        EXPECT_TRUE(host->BannerShown()) << method;
        engine.StepSeconds(0.2);
        EXPECT_FALSE(host->BannerShown()) << method;
    }
    eng::Host::Call("ADShowNative");
    // The second request comes 1 s before the first banner would end. Two seconds later the first
    // one's time is over by 1 s, so a banner still showing proves that the time started again.
    engine.StepSeconds(SimulatedHost::kBannerSeconds - 1);
    eng::Host::Call("ADShowNative");
    engine.StepSeconds(2);
    EXPECT_TRUE(host->BannerShown()) << "the next request shows a fresh banner";
    eng::Host::Call("DestroyNativeAd");
    EXPECT_FALSE(host->BannerShown());
    // These calls are accepted but put up neither a banner nor a page.
    for (const char* method : {"ADShowBanner", "MoreExciting", "ADShowMobileType", "SignOutOnlyAccount"})
        eng::Host::Call(method);
    engine.Step();
    EXPECT_FALSE(host->BannerShown());
    EXPECT_FALSE(host->ShownPage());
    EXPECT_EQ(Count("\"ok\":false"), 0u) << "every call is accepted";
}

TEST_F(SimulatedHostTest, TapsAreTakenOnlyByWhatTheLastFrameShowed) {
    eng::Host::Call("ADShowNative");
    // The point lies where the banner will be, but the call alone draws nothing, so the press is
    // not taken until a frame has passed.
    EXPECT_EQ(host->TakePress({270, 950}), nullptr) << "not drawn yet";
    engine.Step();
    auto tappable = host->Tappable();
    ASSERT_EQ(tappable.size(), 1u);
    EXPECT_STREQ(tappable[0].first, kHostBanner);
    eng::Rect banner = tappable[0].second;
    EXPECT_EQ(host->TakePress({270, 300}), nullptr) << "a tap beside the banner is the game's";
    EXPECT_STREQ(host->TakePress(banner.Center()), kHostBanner) << "a tap on the banner closes it";
    EXPECT_FALSE(host->BannerShown());
    // No frame has run since the banner closed, yet its old place already takes no tap.
    EXPECT_EQ(host->TakePress(banner.Center()), nullptr);

    eng::Host::Call("ADShowNative");
    engine.StepSeconds(SimulatedHost::kBannerSeconds + 0.1);
    EXPECT_EQ(host->TakePress(banner.Center()), nullptr) << "gone from the screen, it takes no tap";
}

TEST_F(SimulatedHostTest, PagesCoverTheScreenAndCloseByTheirButton) {
    // A closeAfter of 0 marks a page whose close button is there from its first frame.
    struct Case {
        const char* method;
        Page page;
        double closeAfter;
    } cases[] = {
        {"ADShowKaiPing", Page::OpenScreen, SimulatedHost::kCloseAfterSeconds},
        {"ADShowChaPing", Page::Interstitial, SimulatedHost::kCloseAfterSeconds},
        {"YinSiZhengCe", Page::Privacy, 0},
    };
    for (auto& c : cases) {
        eng::Host::Call(c.method);
        engine.Step();
        ASSERT_EQ(host->ShownPage(), c.page) << c.method;
        // The point is away from the close button: the page takes the press and stays open.
        EXPECT_STREQ(host->TakePress({100, 500}), kHostPage) << c.method << ": the game gets no taps";
        if (c.closeAfter > 0) {
            EXPECT_TRUE(host->Tappable().empty()) << c.method << ": no close button during the count";
            // Pressing where the button will come counts as a press on the page and must not close
            // it early.
            EXPECT_STREQ(host->TakePress(Close()), kHostPage) << c.method;
            engine.StepSeconds(c.closeAfter);
        }
        ASSERT_EQ(host->Tappable().size(), 1u) << c.method;
        EXPECT_STREQ(host->Tappable()[0].first, kHostClose);
        EXPECT_STREQ(host->TakePress(Close()), kHostClose) << c.method;
        EXPECT_FALSE(host->ShownPage()) << c.method;
        engine.Step();
        EXPECT_EQ(host->TakePress({100, 500}), nullptr) << c.method << ": taps are the game's again";
    }
    EXPECT_EQ(Count("\"ev\":\"message\""), 0u) << "only the rewarded advertisement answers";
}

TEST_F(SimulatedHostTest, TheRewardedVideoAnswersRewardAtTheEndOfItsCountOrAFailureWhenClosedEarly) {
    // The argument given here comes back as "arg" in the answer.
    eng::Host::Call("ADShowReward", {"Reward"});
    engine.StepSeconds(SimulatedHost::kRewardSeconds - 0.1);
    EXPECT_EQ(Count("\"ev\":\"message\""), 0u);
    engine.StepSeconds(0.2);
    EXPECT_EQ(Count(R"("obj":"AdEmpty","method":"ReceiveRewardFromAndroid","arg":"Reward")"), 1u);
    EXPECT_EQ(host->ShownPage(), Page::Rewarded) << "it stays until closed";
    EXPECT_STREQ(host->TakePress(Close()), kHostClose);
    engine.StepSeconds(1);
    EXPECT_EQ(Count(R"("ev":"message")"), 1u) << "closed after its end, it answers nothing more";

    eng::Host::Call("ADShowReward", {"Reward"});
    engine.StepSeconds(1);
    EXPECT_STREQ(host->TakePress(Close()), kHostClose) << "the video can be closed during its count";
    // Waits a full count after the early close, so that a late reward from the abandoned video
    // would show up in the counts below.
    engine.StepSeconds(SimulatedHost::kRewardSeconds);
    // One message is left from the first video and one is new. The new one must be the last trace
    // line, and the "Reward" count staying at 1 shows that a failure carries another argument.
    ASSERT_EQ(Count(R"("ev":"message")"), 2u);
    EXPECT_NE(lines.back().find("fail"), std::string::npos) << lines.back();
    EXPECT_EQ(Count(R"("arg":"Reward")"), 1u);
}

TEST_F(SimulatedHostTest, ThePagesCountWholeSecondsLeftRoundedUpAndTheCloseButtonComesAtTheEndOfTheCount) {
    struct Case {
        const char* method;
        double total;
        const char* atEnd;  // what the count turns into
    } cases[] = {
        {"ADShowChaPing", SimulatedHost::kCloseAfterSeconds, nullptr},
        {"ADShowReward", SimulatedHost::kRewardSeconds, "Reward"},
    };
    for (auto& c : cases) {
        eng::Host::Call(c.method);
        engine.Step();
        // The step above has already used one frame of the count.
        double elapsed = 1.0 / 60.0;
        // Each whole second shows from its start to its end: 3 from the opening until 2 s are left.
        for (int left = int(c.total); left >= 1; --left) {
            // The moment 0.05 s before this number gives way to the next. With a total of 3 and
            // left at 3 it is 3 - 2 - 0.05 = 0.95 s; the 0.1 s step at the end of the loop then
            // reaches 1.05 s, where 2 must show. After the last round the time is 3.05 s, just
            // past the count.
            const double lastOfIt = c.total - (left - 1) - 0.05;
            EXPECT_TRUE(Drew(std::to_string(left))) << c.method << " at " << elapsed << " s";
            engine.StepSeconds(lastOfIt - elapsed);
            elapsed = lastOfIt;
            EXPECT_TRUE(Drew(std::to_string(left))) << c.method << " at " << elapsed << " s";
            // Checked only for the interstitial, as the rewarded video can be closed during its
            // count.
            if (!c.atEnd) {
                EXPECT_TRUE(host->Tappable().empty()) << c.method << ": no close button at " << elapsed;
            }
            engine.StepSeconds(0.1);
            elapsed += 0.1;
        }
        if (c.atEnd) {
            EXPECT_TRUE(Drew(c.atEnd)) << c.method;
        }
        ASSERT_EQ(host->Tappable().size(), 1u) << c.method << ": the close button at the end of the count";
        EXPECT_STREQ(host->TakePress(Close()), kHostClose);
    }
}

TEST_F(SimulatedHostTest, TheBannerMovesOffAButtonThatComesUnderItWhileItShows) {
    engine.LoadScene("Board");
    engine.Step();
    eng::Host::Call("ADShowNative");
    engine.Step();
    ASSERT_EQ(host->Tappable().size(), 1u);
    const eng::Rect first = host->Tappable()[0].second;
    // The screen changes under the banner: a button comes where it is (as when the egg game
    // turns the screen, or a panel opens).
    eng::RectTransform* button = engine.Find("Button_Go")->GetRectTransform();
    ASSERT_NE(button, nullptr);
    button->anchorMin = button->anchorMax = {0, 0};
    // The screen rectangle counts y from the top, the offsets from the bottom, so the y values are
    // flipped and the lower edge gives the minimum. A rectangle from y 900 to 960 becomes offsets
    // 0 to 60.
    button->offsetMin = {first.x, 960 - first.YMax()};
    button->offsetMax = {first.XMax(), 960 - first.y};
    // A single frame must be enough for the banner to notice the button and move.
    engine.Step();
    ASSERT_EQ(host->Tappable().size(), 1u);
    const eng::Rect moved = host->Tappable()[0].second;
    EXPECT_NE(moved, first);
    EXPECT_EQ(CoveredArea(moved, {first}), 0.0f) << "the banner left the button's place";
    EXPECT_TRUE(host->BannerShown());
}

TEST_F(SimulatedHostTest, TheQuitAdvertisementClosesTheProgram) {
    eng::Host::Call("ADShowQuit");
    // No step comes before this check, so the request to quit is made within the call itself.
    EXPECT_TRUE(engine.GetApplication().QuitRequested());
}

TEST(HostViews, TheBannerTakesTheFirstEdgeThatCoversNoButton) {
    const int w = 540, h = 960;
    // The order matters, as earlier spots are preferred: the first is at the bottom, the second at
    // the top, and the last has the height expected when nothing is free.
    std::vector<eng::Rect> spots = BannerSpots(w, h);
    const eng::Rect bottom = spots[0], top = spots[1];
    EXPECT_EQ(bottom.YMax(), h);
    EXPECT_EQ(top.y, 0);
    // Equal margins: x is the left margin and w - XMax the right one, so x + XMax equals w exactly
    // when they match.
    EXPECT_EQ(bottom.x + bottom.XMax(), w) << "centred";
    // The buttons at x 200 to 340 straddle the screen's middle at 270, so they get in the way of a
    // centred banner at that edge.
    struct Case {
        const char* what;
        std::vector<eng::Rect> buttons;
        eng::Rect expected;
    } cases[] = {
        {"nothing in the way", {}, bottom},
        {"a button at the bottom", {{200, 900, 140, 60}}, top},
        // Every larger banner reaches the middle: the smallest, in the bottom left corner.
        {"buttons in the middle of the bottom and the top", {{200, 900, 140, 60}, {200, 0, 140, 60}}, spots[14]},
    };
    for (auto& c : cases) EXPECT_EQ(PlaceBanner(w, h, c.buttons), c.expected) << c.what;

    // Buttons in every large spot: a smaller banner that fits in a gap at the bottom.
    std::vector<eng::Rect> crowded{{0, 860, 540, 60}, {0, 0, 540, 130}};
    // The buttons fill y 0 to 130 and 860 to 920 over the whole width. Of what is left, the banner
    // must take the strip from 920 to 960, which is only 40 high.
    eng::Rect small = PlaceBanner(w, h, crowded);
    EXPECT_LT(small.height, bottom.height);
    EXPECT_GE(small.y, 920);
    // No spot is free: the one that covers least.
    eng::Rect least = PlaceBanner(w, h, {{0, 0, 540, 960}});
    // With the whole screen covered, a spot on it overlaps by its full area, so the smallest size
    // wins. Only the height is compared, as spots of equal size cover equally much.
    EXPECT_EQ(least.height, spots.back().height);
}

}  // namespace
}  // namespace pastelle
