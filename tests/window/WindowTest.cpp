// The player in a real window of an X server of the test's own, driven by real X input:
// both games played by clicks, the window turning with the game, resized and full
// screen, the simulated host's views, a hidden window, and what the window shows.
#include <gtest/gtest.h>

#include <cmath>

#include "PlayerProcess.h"
#include "PlayerWindow.h"
#include "XServer.h"

namespace pastelle::test {
namespace {

constexpr uint32_t kLetterbox = 0x2E2636;

class WindowPlay : public ::testing::Test {
protected:
    void Start(const std::string& scriptHead = {}, const std::vector<std::string>& args = {}) {
        player.emplace(x.Display(), scriptHead, args);
    }
    PlayerWindow& P() { return *player; }

    // The last group change of the panel whose path ends with `panel` left it showing.
    bool Shows(const std::string& panel) {
        const auto& trace = P().Trace();
        for (auto it = trace.rbegin(); it != trace.rend(); ++it)
            if ((*it)["ev"] == "group" && (*it)["obj"].get<std::string>().ends_with("/" + panel))
                return (*it)["alpha"].get<double>() > 0;
        return false;
    }
    void WaitShows(const std::string& panel) {
        EXPECT_TRUE(P().WaitUntil([&] { return Shows(panel); })) << panel << " never showed";
    }
    // Clicks a button and waits for the panel it opens.
    void Go(const std::string& button, const std::string& panel) {
        P().Click(button);
        WaitShows(panel);
    }
    bool Has(const std::string& ev, const std::string& key, const std::string& part) {
        for (const auto& line : P().Trace())
            if (line["ev"] == ev && line.contains(key) && line[key].is_string() &&
                line[key].get<std::string>().find(part) != std::string::npos)
                return true;
        return false;
    }
    // Wholly inside the display's usable area, decorations and all.
    void ExpectOnDisplay(const char* when) {
        WindowBox b = P().Outer();
        EXPECT_GE(b.x, 0) << when;
        EXPECT_GE(b.y, 0) << when;
        EXPECT_LE(b.x + b.width, P().ScreenWidth()) << when;
        EXPECT_LE(b.y + b.height, P().UsableHeight()) << when;
    }
    void WaitTurned(bool landscape) {
        EXPECT_TRUE(P().WaitUntil([&] {
            WindowBox b = P().Box();
            return (b.width > b.height) == landscape;
        })) << (landscape ? "the window did not turn to landscape" : "the window did not turn back to portrait");
        Settle();
    }
    void Settle() { P().Settle(); }

    XServer x{1280, 1024};
    std::optional<PlayerWindow> player;
};

TEST_F(WindowPlay, TheStickerGameIsPlayedByClicksToItsEndAndBack) {
    Start();
    WaitShows("Panel_Start");
    Go("Button_Pastelle", "Panel_Background");
    // The native advertisement's banner comes up; it never sits on a button, so every
    // click below still reaches the game.
    EXPECT_NO_THROW(P().Find("Host/Banner"));
    for (const char* name : {"Item_Background6", "Button_Sticker"}) P().Click(name);
    WaitShows("Panel_Sticker");
    for (const char* name : {"Button_Select1", "Item_Animal1", "Button_Select2", "Item_Fruit2", "Button_Save"})
        P().Click(name);
    WaitShows("Panel_End");
    Go("Button_Back", "Panel_Sticker");
    Go("Button_Back", "Panel_Background");
    Go("Button_Back", "Panel_Start");
    EXPECT_FALSE(Has("error", "msg", "")) << "no error escaped";
}

TEST_F(WindowPlay, TheEggGameTurnsTheWindowAboutItsCentreAndBack) {
    Start();
    WaitShows("Panel_Start");
    Settle();
    WindowBox portrait = P().Box();
    EXPECT_EQ(portrait.width, 540);
    EXPECT_EQ(portrait.height, 960);
    ExpectOnDisplay("at the start");
    P().Click("Button_Egg");
    WaitTurned(true);
    WindowBox landscape = P().Box();
    EXPECT_EQ(landscape.width, 960);
    EXPECT_EQ(landscape.height, 540);
    EXPECT_NEAR(landscape.x + landscape.width / 2.0, portrait.x + portrait.width / 2.0, 1.5)
        << "turned about its centre";
    EXPECT_NEAR(landscape.y + landscape.height / 2.0, portrait.y + portrait.height / 2.0, 1.5)
        << "turned about its centre";
    ExpectOnDisplay("turned to landscape");

    WaitShows("Panel-Start");
    Go("Button-StartGame", "Panel-Game1");
    for (int page = 0; page < 3; ++page) {
        P().Click("Btn-Item (1)");
        P().Click("Button-Next");
    }
    WaitShows("Panel-Game2");
    for (int page = 0; page < 4; ++page) P().Click("Button-Next");
    Go("Button-Finish", "Panel-End");
    Go("Button-BackToStart", "Panel-Start");
    P().Click("Button-BackToStart");
    WaitTurned(false);
    WaitShows("Panel_Start");
    WindowBox back = P().Box();
    EXPECT_EQ(back.width, 540);
    EXPECT_EQ(back.height, 960);
    EXPECT_NEAR(back.x, portrait.x, 1);
    EXPECT_NEAR(back.y, portrait.y, 1);
    Go("Button_Pastelle", "Panel_Background");
}

TEST_F(WindowPlay, AWindowTurnedNearTheDisplaysEdgeStaysOnTheDisplay) {
    Start();
    WaitShows("Panel_Start");
    P().Move(700, 20);
    EXPECT_TRUE(P().WaitUntil([&] { return P().Outer().x == 700; }));
    Settle();  // the player has seen where the window is before it turns it
    P().Click("Button_Egg");
    WaitTurned(true);
    ExpectOnDisplay("turned beside the right edge");
    EXPECT_EQ(P().Outer().x + P().Outer().width, P().ScreenWidth()) << "moved in only as far as needed";
    WaitShows("Panel-Start");
    Go("Button-StartGame", "Panel-Game1");
}

TEST_F(WindowPlay, AResizedOrFullScreenWindowFitsTheFrameAndClicksStillLand) {
    Start();
    WaitShows("Panel_Start");
    P().Resize(900, 700);
    // 540 x 960 scaled to 394 x 700, centred: letterbox left and right.
    Picture shown(0, 0, {});
    EXPECT_TRUE(P().WaitUntil([&] {
        shown = P().Screenshot();
        return shown.Width() == 900 && Near(shown.At(20, 350), Hex(kLetterbox), 4) &&
            Near(shown.At(880, 350), Hex(kLetterbox), 4);
    })) << "no letterbox: "
        << shown.Width() << " wide, " << shown.At(20, 350).r << "," << shown.At(20, 350).g << ","
        << shown.At(20, 350).b;
    EXPECT_FALSE(Near(shown.At(450, 350), Hex(kLetterbox), 4)) << "the frame in the middle";
    Go("Button_Pastelle", "Panel_Background");

    P().Key("F11");
    EXPECT_TRUE(P().WaitUntil([&] { return P().Box().width == P().ScreenWidth(); }))
        << "F11 makes the window full screen";
    Settle();
    EXPECT_EQ(P().Box().height, P().ScreenHeight());
    Go("Button_Back", "Panel_Start");
    P().Key("Return", "Alt_L");
    EXPECT_TRUE(P().WaitUntil([&] { return P().Box().width == 900; })) << "Alt+Enter leaves full screen";
    Settle();
    P().Key("Return", "Alt_L");
    EXPECT_TRUE(P().WaitUntil([&] { return P().Box().width == P().ScreenWidth(); }))
        << "Alt+Enter makes it full screen";
    Settle();
    Go("Button_Egg", "Panel-Start");
    Go("Button-StartGame", "Panel-Game1");

    P().Key("Escape");
    EXPECT_TRUE(P().WaitUntil([&] { return P().Box().width < P().ScreenWidth(); })) << "Esc leaves full screen";
    // The window manager says so after it has resized the window: the player knows it left
    // full screen once it has drawn a frame of the settled window.
    Settle();
    P().Find("Button-Next");
    EXPECT_FALSE(P().Exited()) << "and does not quit yet";
    P().Key("Escape");
    EXPECT_TRUE(P().WaitUntil([&] { return P().Exited(); })) << "Esc in a window quits";
    EXPECT_EQ(P().ExitStatus(), 0);
}

TEST_F(WindowPlay, AWindowLeavingFullScreenComesBackTurnedAsTheGameTurnedMeanwhile) {
    Start();
    WaitShows("Panel_Start");
    Settle();
    WindowBox portrait = P().Box();
    P().Key("F11");
    EXPECT_TRUE(P().WaitUntil([&] { return P().Box().width == P().ScreenWidth(); }));
    Settle();
    Go("Button_Egg", "Panel-Start");
    EXPECT_EQ(P().Box().width, P().ScreenWidth()) << "full screen stays full screen when the game turns";
    P().Key("F11");
    WaitTurned(true);
    WindowBox landscape = P().Box();
    EXPECT_EQ(landscape.width, 960);
    EXPECT_EQ(landscape.height, 540);
    EXPECT_NEAR(landscape.x + landscape.width / 2.0, portrait.x + portrait.width / 2.0, 1.5);
    ExpectOnDisplay("back from full screen");
    Go("Button-StartGame", "Panel-Game1");
}

TEST_F(WindowPlay, TheHostsViewsShowOverTheGameAndCloseByClicks) {
    Start("host SetAdTagToTrue\n");
    WaitShows("Panel_Start");
    // The privacy policy: a page over the whole screen, with its close button.
    P().Click("Button_Privacy");
    P().Find("Host/Close");
    Picture page = P().Screenshot();
    EXPECT_TRUE(Near(page.At(270, 900), Hex(0xFFF6E5), 4)) << "the page covers the game";
    P().Click("Host/Close");
    Go("Button_Pastelle", "Panel_Background");
    Go("Button_Back", "Panel_Start");

    // The rewarded advertisement: a video over the game with its close button; closed early,
    // a failure, and the lock stays. (Its count to "Reward" runs on the player's clock,
    // which a headless run's script drives: the player's tests see it there.)
    Go("Button_Egg", "Panel-Start");
    Go("Button-StartGame", "Panel-Game1");
    for (int page = 0; page < 2; ++page) P().Click("Button-Next");
    Go("Button-Next", "Panel-Game2");
    P().Click("Button-lock1");
    P().Click("Button_Yes");
    P().Click("Host/Close");
    EXPECT_TRUE(P().WaitUntil([&] { return Has("message", "arg", "fail"); }))
        << "closed early, the video answers a failure";
    for (const auto& line : P().Trace()) EXPECT_FALSE(line["ev"] == "message" && line["arg"] == "Reward");
    EXPECT_FALSE(Has("active", "obj", "Button-lock1")) << "the lock stays";
    P().Click("Button-Next");
    EXPECT_FALSE(Has("error", "msg", ""));
}

TEST_F(WindowPlay, AHiddenWindowStandsTheGameStillAndItsClockGoesOnWhereItWas) {
    // A dump every frame at first, so that the trace has each frame's clock.
    std::string everyFrame;
    for (int i = 0; i < 1200; ++i) everyFrame += "dump\nframes 1\n";
    Start(everyFrame);
    WaitShows("Panel_Start");
    P().Find("Button_Pastelle");
    P().Hide();
    ASSERT_TRUE(P().WaitUntil([&] { return P().Iconic(); })) << "the window manager iconified the window";
    // The player learns of it within a frame or two; a running one would draw 30 frames in
    // half a second.
    auto lastFrame = [&] { return P().Trace().back()["f"].get<long long>(); };
    const long long hiddenAt = lastFrame();
    EXPECT_FALSE(P().WaitUntil([&] { return lastFrame() >= hiddenAt + 30; }, 0.5))
        << "frames ran while the window was hidden";
    const long long lastBefore = lastFrame();
    P().Show();
    ASSERT_TRUE(P().WaitUntil([&] { return lastFrame() > lastBefore + 1; })) << "frames again once it is shown";
    // The game's clock goes on from where it stood: the first frame back is one frame on,
    // not the time the window was away (nor a cut-off part of it).
    double before = -1, after = -1;
    for (const auto& line : P().Trace()) {
        if (line["f"] == lastBefore) before = line["t"];
        if (line["f"] == lastBefore + 1 && after < 0) after = line["t"];
    }
    ASSERT_GE(before, 0);
    ASSERT_GE(after, 0);
    EXPECT_LT(after - before, 0.1) << "the clock jumped when the window came back";
    Go("Button_Pastelle", "Panel_Background");
}

TEST_F(WindowPlay, TheWindowShowsWhatAHeadlessRunDraws) {
    // Without motion the start screen stands still once shown, so both show the same
    // picture whenever they are looked at: the window's once it has painted a frame after.
    Start({}, {"--no-motion"});
    WaitShows("Panel_Start");
    P().WaitForAFrameFromNow();
    Picture window = P().Screenshot();
    PlayerRun headless = RunPlayer("Game-Pastelle", "frames 2\nshot start.png\n",
        {"--assets", PASTELLE_ASSETS_DIR, "--host", "sim", "--no-motion"});
    ASSERT_EQ(headless.exitStatus, 0) << headless.errors;
    Picture reference(headless.folder / "start.png");
    ASSERT_EQ(window.Width(), reference.Width());
    ASSERT_EQ(window.Height(), reference.Height());
    // The window's renderer (OpenGL where there is one) blends and filters a little
    // differently, along the edges of scaled pictures: a few pixels differ plainly, none
    // by much on the whole; a frame shown shifted, scaled or stale differs everywhere.
    long long far = 0, total = 0;
    double sum = 0;
    for (int y = 0; y < reference.Height(); ++y)
        for (int x = 0; x < reference.Width(); ++x) {
            Rgb a = window.At(x, y), b = reference.At(x, y);
            int d = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            sum += d;
            far += d > 24;
            ++total;
        }
    EXPECT_LT(sum / total, 2.0) << "mean difference per pixel";
    EXPECT_LT(double(far) / total, 0.03) << "share of pixels that differ plainly";
    std::filesystem::remove_all(headless.folder);
}

}  // namespace
}  // namespace pastelle::test
