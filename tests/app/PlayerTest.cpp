// The player run headless on the test board: what its screenshots show, what its trace
// says, and how a script that cannot go on ends.
#include <gtest/gtest.h>

#include <algorithm>

#include "Picture.h"
#include "PlayerProcess.h"
#include "app/SimulatedHost.h"

namespace pastelle::test {
namespace {

// One script for all the BoardRun tests. The first shot and the dump come before any tap, as they
// must show the untouched board. The two frames after the last tap let its click arrive before the
// second shot, since a click follows its tap by a frame.
constexpr const char* kBoardScript = R"(# the board before and after three taps
shot before.png
dump
tap Toggle_Open
tap Toggle_Covered
# the centre of the inactive toggle
tapat 120 460
frames 2
shot after.png
quit
)";

// Runs the player once for the whole suite. The tests only read the result, so they can run in any
// order. The run's folder has to last until the end, as one of them opens the screenshots in it.
class BoardRun : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_run = new PlayerRun(RunPlayer("Board", kBoardScript)); }
    static void TearDownTestSuite() {
        // The folder's path is stored in the run, so the files go before the object does.
        std::filesystem::remove_all(s_run->folder);
        delete s_run;
    }
    static const PlayerRun& Run() { return *s_run; }
    static PlayerRun* s_run;
};
PlayerRun* BoardRun::s_run = nullptr;

TEST_F(BoardRun, EndsWellAndEveryTraceLineIsJsonWithFrameAndTime) {
    EXPECT_EQ(Run().exitStatus, 0) << Run().errors;
    ASSERT_FALSE(Run().traceLines.empty());
    EXPECT_EQ(Run().trace.size(), Run().traceLines.size()) << "some trace lines are not valid JSON";
    for (auto& line : Run().trace) {
        ASSERT_TRUE(line.is_object());
        ASSERT_TRUE(line.contains("ev"));
        EXPECT_TRUE(line["f"].is_number_integer()) << line["ev"];
        EXPECT_TRUE(line["t"].is_number()) << line["ev"];
    }
    // Tapping and taking shots must not load the scene again, hence exactly one scene line.
    ASSERT_EQ(Run().Events("scene").size(), 1u);
    EXPECT_EQ(Run().Events("scene")[0]["name"].get<std::string>(), "Board");
    ASSERT_EQ(Run().Events("quit").size(), 1u);
    EXPECT_EQ(Run().trace.back()["ev"].get<std::string>(), "quit");
}

TEST_F(BoardRun, ScreenshotsShowWhatWasDrawn) {
    Picture before(Run().folder / "before.png"), after(Run().folder / "after.png");
    // A picture that could not be read is 0 wide, so these checks stop the test before any spot is
    // compared.
    ASSERT_EQ(before.Width(), 540);
    ASSERT_EQ(before.Height(), 960);
    ASSERT_EQ(after.Width(), 540);
    // One pixel with its colour before and after the three taps. Only the check mark's spot
    // changes: the first tap turns that toggle off, and the 0xFFE38A of the toggle behind it
    // shows. The spots on the covered and the inactive toggle must stay as they were.
    struct Spot {
        const char* what;
        int x, y;
        uint32_t before, after;
    } spots[] = {
        {"camera background", 5, 5, 0x8FD3FF, 0x8FD3FF},
        {"flat pink image", 120, 70, 0xFF8FAB, 0xFF8FAB},
        {"SVG sprite, stretched", 400, 70, 0x9BE3B5, 0x9BE3B5},
        {"toggle's check mark, hidden by the tap", 120, 260, 0xB9A3FF, 0xFFE38A},
        {"toggle around its check mark", 30, 210, 0xFFE38A, 0xFFE38A},
        {"cover over the covered toggle", 400, 260, 0xFFB38A, 0xFFB38A},
        {"inactive toggle is not drawn", 120, 460, 0x8FD3FF, 0x8FD3FF},
        {"faded toggle is not drawn", 120, 610, 0x8FD3FF, 0x8FD3FF},
        {"PNG sprite in the world", 270, 860, 0xFFE38A, 0xFFE38A},
    };
    for (auto& s : spots) {
        // Near allows 3 steps in each channel: for 0x8FD3FF, a red from 0x8C to 0x92 passes.
        EXPECT_TRUE(Near(before.At(s.x, s.y), Hex(s.before))) << s.what << " before";
        EXPECT_TRUE(Near(after.At(s.x, s.y), Hex(s.after))) << s.what << " after";
    }
    // The label's letters are plum on the sky: some of its pixels are dark.
    int dark = 0;
    // The loops cover the label's rectangle, 500 × 80 from 20,700. The sky's channels add up to
    // 143 + 211 + 255 = 609, well above 400, so only letters count as dark.
    for (int y = 700; y < 780; ++y)
        for (int x = 20; x < 520; ++x)
            if (Rgb c = before.At(x, y); c.r + c.g + c.b < 400) ++dark;
    // More than 200 of the 40,000 pixels is enough to prove there is text, without depending on
    // the exact shapes of the letters.
    EXPECT_GT(dark, 200) << "the label's text was not drawn";
}

TEST_F(BoardRun, DumpListsTheVisibleButtonsAndTogglesThenWhatElseIsDrawn) {
    // The rectangle is left, top, width and height in screen pixels, counted from the top left.
    // The last field is compared for buttons and toggles only; for the other kinds the trace must
    // not have it at all.
    struct Expected {
        const char* obj;
        const char* kind;
        double rect[4];
        bool interactable;
    } expected[] = {
        {"Canvas/Toggle_Open", "toggle", {20, 200, 200, 120}, true},
        {"Canvas/Toggle_Covered", "toggle", {300, 200, 200, 120}, true},
        {"Canvas/Button_Go", "button", {300, 400, 200, 120}, true},
        {"Canvas/Button_Off", "button", {300, 560, 200, 100}, false},
        // Then, in drawing order, what else is drawn: the world's sprites, the images that
        // are not a button's or a toggle's, the texts.
        {"Sun", "sprite", {220, 810, 100, 100}, false},
        {"Canvas/Pink", "image", {20, 20, 200, 100}, false},
        {"Canvas/MintStar", "image", {300, 20, 200, 100}, false},
        {"Canvas/Toggle_Open/Check", "image", {60, 230, 120, 60}, false},
        {"Canvas/Cover", "image", {280, 180, 240, 160}, false},
        {"Canvas/Label", "text", {20, 700, 500, 80}, false},
    };
    auto ui = Run().Events("ui");
    // The loop indexes the expected rows by the trace's count, so a difference has to stop the
    // test here. Equal counts also show that toggles which are inactive or faded out are not
    // listed.
    ASSERT_EQ(ui.size(), std::size(expected));
    for (size_t i = 0; i < ui.size(); ++i) {
        EXPECT_EQ(ui[i]["obj"], expected[i].obj);
        EXPECT_EQ(ui[i]["kind"], expected[i].kind);
        ASSERT_EQ(ui[i]["rect"].size(), 4u);
        for (size_t k = 0; k < 4; ++k)
            EXPECT_EQ(ui[i]["rect"][k].get<double>(), expected[i].rect[k]) << expected[i].obj;
        if (ui[i]["kind"] == "button" || ui[i]["kind"] == "toggle")
            EXPECT_EQ(ui[i]["interactable"].get<bool>(), expected[i].interactable);
        else EXPECT_FALSE(ui[i].contains("interactable"));
    }
}

TEST_F(BoardRun, TapsReachOnlyWhatIsOnTop) {
    auto taps = Run().Events("tap");
    // The tap that meets nothing is traced as well, so all three taps of the script are there.
    ASSERT_EQ(taps.size(), 3u);
    // The toggle's check mark is the topmost graphic; the click goes to its toggle.
    EXPECT_EQ(taps[0]["target"].get<std::string>(), "Toggle_Open");
    // A tap by name goes to the middle of the object: 20 + 200 / 2 = 120 and 200 + 120 / 2 = 260.
    EXPECT_EQ(taps[0]["x"].get<double>(), 120);
    EXPECT_EQ(taps[0]["y"].get<double>(), 260);
    EXPECT_EQ(taps[0]["hit"].get<std::string>(), "Canvas/Toggle_Open/Check");
    // Covered: the cover takes the tap.
    EXPECT_EQ(taps[1]["target"].get<std::string>(), "Toggle_Covered");
    // The middle of the covered toggle is 400,260, inside the cover, which spans 280 to 520 across
    // and 180 to 340 down. So the target is what the script asked for, and the hit is what took
    // the tap.
    EXPECT_EQ(taps[1]["hit"].get<std::string>(), "Canvas/Cover");
    // Hidden: nothing is there.
    EXPECT_TRUE(taps[2]["target"].is_null());
    EXPECT_TRUE(taps[2]["hit"].is_null());

    auto toggles = Run().Events("toggle");
    ASSERT_EQ(toggles.size(), 1u) << "only the open toggle may change";
    EXPECT_EQ(toggles[0]["obj"].get<std::string>(), "Canvas/Toggle_Open");
    // The value is the state after the click: the toggle starts checked, so one tap turns it off.
    EXPECT_FALSE(toggles[0]["value"].get<bool>());
    EXPECT_GT(toggles[0]["f"].get<double>(), taps[0]["f"].get<double>()) << "a click comes in the frame after the tap";
}

TEST_F(BoardRun, TextsAreEscapedInTheTrace) {
    auto texts = Run().Events("text");
    ASSERT_EQ(texts.size(), 1u);
    // The parsed text has plain quotes, a real line break and one backslash.
    EXPECT_EQ(texts[0]["text"].get<std::string>(), "你好 \"friend\"\na\\b");
    // The search text has no blank after the colon, so it finds the line only while the trace is
    // written without blanks there.
    auto raw = std::find_if(Run().traceLines.begin(), Run().traceLines.end(),
        [](const std::string& l) { return l.find("\"ev\":\"text\"") != std::string::npos; });
    ASSERT_NE(raw, Run().traceLines.end());
    EXPECT_NE(raw->find(R"(你好 \"friend\"\na\\b)"), std::string::npos) << *raw;
}

TEST_F(BoardRun, SoundsAreTraced) {
    auto audio = Run().Events("audio");
    ASSERT_FALSE(audio.empty());
    // Only the first sound is compared, so the board may play more after it.
    EXPECT_EQ(audio[0]["src"].get<std::string>(), "Music");
    EXPECT_EQ(audio[0]["op"].get<std::string>(), "play");
    EXPECT_EQ(audio[0]["clip"].get<std::string>(), "Board/Beep");
    EXPECT_FALSE(audio[0]["loop"].get<bool>());
}

TEST(PlayerScript, StopsAtWhatItCannotDo) {
    // The status tells two kinds of failure apart: 1 for a command that could not be carried out,
    // 2 for a script that is not understood. Where the message gives a place, it is the script's
    // name and line, so a bad command after one good line is reported at 2.
    struct Case {
        const char* script;
        int status;
        const char* message;  // in standard error
    } cases[] = {
        {"frames 1\ntap Nowhere\nquit\n", 1, "test.script:2: tap: nothing visible is called 'Nowhere'"},
        {"tap Toggle_Hidden\n", 1, "'Toggle_Hidden'"},
        {"tap Toggle_Faded\n", 1, "'Toggle_Faded'"},
        {"tap Canvas/Missing/Toggle_Open\n", 1, "'Canvas/Missing/Toggle_Open'"},
        {"dump\njump 3\n", 2, "test.script:2: unknown command 'jump'"},
        {"wait soon\n", 2, "test.script:1: wait needs a number of seconds"},
        {"shot /proc/no/such/folder/x.png\n", 1, "test.script:1: shot:"},
    };
    for (auto& c : cases) {
        PlayerRun run = RunPlayer("Board", c.script);
        EXPECT_EQ(run.exitStatus, c.status) << c.script;
        EXPECT_NE(run.errors.find(c.message), std::string::npos) << c.script << "\nstandard error: " << run.errors;
        // 'Canvas/Missing/Toggle_Open' ends in the name of a real toggle. Were only the last part
        // of a path matched, that toggle would change and be seen here.
        EXPECT_TRUE(run.Events("toggle").empty()) << c.script;
        std::filesystem::remove_all(run.folder);
    }
}

TEST(PlayerScript, TapByPathEndAndSizeChange) {
    // The script has no quit: running out of commands must also end the run with status 0. Each
    // size holds from its command on, so the two shots differ in size within one run.
    PlayerRun run =
        RunPlayer("Board", "tap Canvas/Toggle_Open\nsize 960x540\nshot wide.png\nsize 300x400\nshot small.png\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errors;
    // The full path leads to the same toggle that its bare name finds in the board script.
    ASSERT_EQ(run.Events("toggle").size(), 1u);
    Picture wide(run.folder / "wide.png"), small(run.folder / "small.png");
    EXPECT_EQ(wide.Width(), 960);
    EXPECT_EQ(wide.Height(), 540);
    EXPECT_EQ(small.Width(), 300);
    EXPECT_EQ(small.Height(), 400);
    // The board is laid out from the top left: the pink image stays where it was.
    EXPECT_TRUE(Near(wide.At(120, 70), Hex(0xFF8FAB)));
    std::filesystem::remove_all(run.folder);
}

TEST(PlayerScript, HostCommandsReachTheAdComponentByName) {
    // Everything after the method's name is passed as one argument, blanks included; with nothing
    // after it the argument is an empty string. The script names no object, yet both messages must
    // go to AdEmpty.
    PlayerRun run = RunPlayer("Board", "host ReceiveRewardFromAndroid Reward for you\nhost SetAdTagToTrue\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errors;
    auto messages = run.Events("message");
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0]["obj"].get<std::string>(), "AdEmpty");
    EXPECT_EQ(messages[0]["method"].get<std::string>(), "ReceiveRewardFromAndroid");
    EXPECT_EQ(messages[0]["arg"].get<std::string>(), "Reward for you");
    EXPECT_EQ(messages[1]["method"].get<std::string>(), "SetAdTagToTrue");
    EXPECT_EQ(messages[1]["arg"].get<std::string>(), "");
    std::filesystem::remove_all(run.folder);
}

// The egg scene has no ad component of its own: started there, the player places the
// one the hub would bring, so the egg game plays to its end and back, into the hub and
// out to the egg game again.
TEST(PlayerScene, TheEggGameStartedOnItsOwnPlaysToItsEndAndBackToTheHub) {
    // A tap on something not visible ends the run with status 1, so each line also checks that the
    // one before it brought up the right panel. Button-BackToStart is tapped twice: first from the
    // end panel to the start panel, then from there to the hub.
    constexpr const char* kEggRound = R"(frames 2
tap Button-StartGame
tap Button-Next
tap Button-Next
tap Button-Next
tap Button-Next
tap Button-Next
tap Button-Next
tap Button-Next
tap Button-Finish
tap Button-BackToStart
tap Button-BackToStart
frames 2
tap Button_Egg
frames 2
)";
    // RunPlayer has already passed the fixtures as --assets; this later one replaces them with the
    // game's own, while the start scene stays the one named here.
    PlayerRun run = RunPlayer("Game-Tovarin", kEggRound, {"--assets", PASTELLE_ASSETS_DIR});
    ASSERT_EQ(run.exitStatus, 0) << run.errors;
    // A run can trace errors and still exit with 0, so each is reported as a failure of its own,
    // and the test goes on.
    for (auto& error : run.Events("error")) ADD_FAILURE() << error["msg"].get<std::string>();
    std::vector<std::string> scenes, asked;
    for (auto& e : run.Events("scene")) scenes.push_back(e["name"].get<std::string>());
    // Headless, no host is simulated unless asked for, but the game's calls to the host are traced
    // all the same.
    for (auto& e : run.Events("host")) asked.push_back(e["method"].get<std::string>());
    EXPECT_EQ(scenes, (std::vector<std::string>{"Game-Tovarin", "Game-Pastelle", "Game-Tovarin"}));
    // The order is part of what is checked: on the way to the hub the banner's orientation is set
    // before ADShowNative, on the way into the egg game after it. Comparing whole lists also
    // catches a call too many.
    const std::vector<std::string> expected{
        "ADShowNative",                                         // the end panel opens
        "ADShowNative",                                         // back to the start panel
        "ChangedBannerOrientationToPortrait", "ADShowNative",   // to the hub
        "ADShowNative", "ChangedBannerOrientationToLandscape",  // into the egg game again
    };
    EXPECT_EQ(asked, expected);
    std::filesystem::remove_all(run.folder);
}

// The simulated host's pages cover the game: a script closes them by name, and a tap on
// the game under one stops the run, naming what covers it.
TEST(PlayerScript, TheSimulatedHostsViewsAreTappedByName) {
    // A headless run has no host by default, so the simulated one must be asked for to get its
    // pages.
    const std::vector<std::string> game{"--assets", PASTELLE_ASSETS_DIR, "--host", "sim"};
    // This run is meant to fail at its fourth line. The shot is taken on the third, while the page
    // is open, so the picture exists although the run stops.
    PlayerRun covered =
        RunPlayer("Game-Pastelle", "frames 2\ntap Button_Privacy\nshot page.png\ntap Button_Pastelle\n", game);
    EXPECT_EQ(covered.exitStatus, 1);
    EXPECT_NE(covered.errors.find("test.script:4: tap: 'Button_Pastelle' is covered by Host/Page"), std::string::npos)
        << covered.errors;
    Picture page(covered.folder / "page.png");
    EXPECT_TRUE(Near(page.At(270, 900), Hex(0xFFF6E5))) << "the privacy page covers the screen";
    std::filesystem::remove_all(covered.folder);

    PlayerRun closed = RunPlayer(
        "Game-Pastelle", "frames 2\ntap Button_Privacy\ndump\ntap Host/Close\ntap Button_Pastelle\nframes 2\n", game);
    // The same taps as before, but with the page closed in between, so the button that was covered
    // can now be reached.
    ASSERT_EQ(closed.exitStatus, 0) << closed.errors;
    auto ui = closed.Events("ui");
    ASSERT_FALSE(ui.empty());
    EXPECT_EQ(ui.back()["obj"], "Host/Close") << "dump lists the page's close button after the game's buttons";
    auto taps = closed.Events("tap");
    // A tap on the host's own view is traced like one on the game, so it is counted among the
    // three.
    ASSERT_EQ(taps.size(), 3u);
    EXPECT_EQ(taps[1]["target"], "Host/Close");
    EXPECT_EQ(taps[1]["hit"], "Host/Close");
    EXPECT_EQ(taps[2]["hit"], "UIRoot/BOTTOM/Panel_Start/Button_Pastelle") << "the game has its taps again";
    // The hit alone shows only where the tap landed. The background panel reaching alpha 1 shows
    // that the button also did its work. JSON numbers compare by value, so 1 matches 1.0 as well.
    bool sticker = false;
    for (auto& g : closed.Events("group"))
        sticker = sticker || (g["obj"] == "UIRoot/BOTTOM/Panel_Background" && g["alpha"] == 1);
    EXPECT_TRUE(sticker);
    std::filesystem::remove_all(closed.folder);
}

// The rewarded video counts on the player's clock, which a headless run's script drives: its
// "Reward" comes five seconds after it opened, not a frame before, and opens the lock.
TEST(PlayerScript, TheSimulatedHostsRewardedVideoAnswersAtTheEndOfItsCountOnTheScriptsClock) {
    // The two waits stand on either side of the five seconds: the dump comes after 4.9, while the
    // count still runs, and 0.2 more takes the clock to about 5.1 before the page is closed.
    // Without the dump no line would show the close button during the count.
    const std::string script =
        "host SetAdTagToTrue\nframes 2\ntap Button_Egg\nframes 30\ntap Button-StartGame\n"
        "frames 30\ntap Button-Next\nframes 10\ntap Button-Next\nframes 10\ntap Button-Next\n"
        "frames 30\ntap Button-lock1\nframes 10\ntap Button_Yes\nwait 4.9\ndump\nwait 0.2\n"
        "tap Host/Close\nframes 2\n";
    PlayerRun run = RunGame(script, {"--host", "sim"});
    ASSERT_EQ(run.exitStatus, 0) << run.errors;
    // Times are never negative, so -1 marks an event that was not found, and at least one check
    // below then fails.
    double asked = -1, answered = -1, opened = -1, counting = -1;
    for (const auto& line : run.trace) {
        // A later match overwrites an earlier one, so each time is that of the last such line in
        // the trace.
        if (line["ev"] == "tap" && line["target"] == "Button_Yes") asked = line["t"];
        if (line["ev"] == "ui" && line["obj"] == "Host/Close") counting = line["t"];
        if (line["ev"] == "message" && line["arg"] == "Reward") answered = line["t"];
        // The lock counts as open when its button is switched off. Only the end of the path is
        // compared, so the test does not depend on which panel holds the button.
        if (line["ev"] == "active" && line["obj"].get<std::string>().ends_with("/Button-lock1") && !line["value"])
            opened = line["t"];
    }
    ASSERT_GE(asked, 0);
    EXPECT_GT(counting, asked) << "the video shows with its close button during its count";
    EXPECT_GE(answered - asked, SimulatedHost::kRewardSeconds) << "not a frame early";
    // The count starts a little after the tap, since the click arrives a frame later, so the
    // answer may come slightly past five seconds.
    EXPECT_LT(answered - asked, SimulatedHost::kRewardSeconds + 0.05) << "at the end of its count";
    // Exact equality is meant: both lines must carry the same time, so a lock that opened a frame
    // after the reward would fail.
    EXPECT_EQ(opened, answered) << "the reward opens the lock";
    std::filesystem::remove_all(run.folder);
}

// Both end with 2, as a script that is not understood does, and not with the 1 of a command that
// failed in play. The message must name the scene or option at fault.
TEST(PlayerOptionsRun, BadOptionsAndMissingScenesStopBeforePlaying) {
    PlayerRun missing = RunPlayer("NoSuchScene", "quit\n");
    EXPECT_EQ(missing.exitStatus, 2);
    EXPECT_NE(missing.errors.find("'NoSuchScene'"), std::string::npos) << missing.errors;
    std::filesystem::remove_all(missing.folder);
    PlayerRun bad = RunPlayer("Board", "quit\n", {"--host", "phone"});
    EXPECT_EQ(bad.exitStatus, 2);
    EXPECT_NE(bad.errors.find("--host"), std::string::npos) << bad.errors;
    std::filesystem::remove_all(bad.folder);
}

}  // namespace
}  // namespace pastelle::test
