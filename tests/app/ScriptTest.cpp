// Reading player scripts: what each line means, and how a wrong line is reported.
#include <gtest/gtest.h>

#include "app/Script.h"

namespace pastelle {
namespace {
using Op = ScriptCommand::Op;

// Feeds script text to ReadScript and checks the commands it returns field by field, then the
// ScriptError thrown for a wrong line. A command carries the script's name and the line it came
// from, counted from 1, and an error message names its line the same way. Both are therefore
// checked with other lines ahead of the one that matters. The last test covers text that gives no
// commands and a path that does not exist.
TEST(ScriptReader, ReadsEveryCommand) {
    auto c = ReadScript(
        "# a comment\n"
        "\n"
        "wait 1.5\n"
        "frames 12\r\n"
        "tap Button Play  \n"
        "   tap Canvas/Panel_Start/Button_Egg\n"
        "tapat 10 20.5\n"
        "dump\n"
        "host SetAdTagToTrue\n"
        "host ReceiveRewardFromAndroid  Reward, with spaces\n"
        "size 960x540\n"
        "shot out/start screen.png\n"
        "  # an indented comment\n"
        "quit",
        "t.script");
    // Fourteen lines give eleven commands, as the two comments and the blank line yield none. The
    // count is asserted because the checks below index up to c[10].
    ASSERT_EQ(c.size(), 11u);
    EXPECT_EQ(c[0].op, Op::Wait);
    EXPECT_EQ(c[0].seconds, 1.5);
    EXPECT_EQ(c[0].where, "t.script:3");
    EXPECT_EQ(c[1].op, Op::Frames);
    // This line ends in CRLF, and the carriage return must not spoil the number.
    EXPECT_EQ(c[1].frames, 12);
    EXPECT_EQ(c[2].op, Op::Tap);
    EXPECT_EQ(c[2].name, "Button Play") << "a name is the rest of the line";
    EXPECT_EQ(c[3].name, "Canvas/Panel_Start/Button_Egg");
    EXPECT_EQ(c[4].op, Op::TapAt);
    EXPECT_EQ(c[4].x, 10);
    EXPECT_EQ(c[4].y, 20.5);
    EXPECT_EQ(c[5].op, Op::Dump);
    EXPECT_EQ(c[6].op, Op::Host);
    EXPECT_EQ(c[6].name, "SetAdTagToTrue");
    EXPECT_EQ(c[6].text, "");
    EXPECT_EQ(c[7].name, "ReceiveRewardFromAndroid");
    // The spaces between operation and argument are dropped; those inside the argument stay.
    EXPECT_EQ(c[7].text, "Reward, with spaces");
    EXPECT_EQ(c[8].op, Op::Size);
    EXPECT_EQ(c[8].size, (ScreenSize{960, 540}));
    EXPECT_EQ(c[9].op, Op::Shot);
    EXPECT_EQ(c[9].name, "out/start screen.png");
    EXPECT_EQ(c[10].op, Op::Quit);
    EXPECT_EQ(c[10].where, "t.script:14");
}

TEST(ScriptReader, RejectsWrongLinesNamingTheLine) {
    struct Case {
        const char* line;
        const char* message;
    } cases[] = {
        {"jump 3", "t.script:2: unknown command 'jump'"},
        {"Tap Start", "t.script:2: unknown command 'Tap'"},
        {"wait", "t.script:2: wait needs a number of seconds"},
        {"wait -1", "wait needs a number of seconds from 0"},
        {"wait 1e400", "wait needs a number of seconds from 0"},
        {"wait nan", "wait needs a number of seconds from 0"},
        {"frames 2.5", "frames needs a whole number"},
        {"frames -3", "frames needs a whole number"},
        {"tap", "tap needs the name"},
        {"tapat 10", "tapat needs two numbers"},
        {"tapat 10 20 30", "tapat needs two numbers"},
        {"tapat x 20", "tapat needs two numbers"},
        {"dump all", "dump takes nothing after it"},
        {"host", "host needs an operation"},
        {"size 960", "size needs WxH"},
        {"size 0x540", "size needs WxH"},
        {"size 99999x540", "size needs WxH"},
        {"size 960x540x2", "size needs WxH"},
        {"shot", "shot needs a file name"},
        {"quit now", "quit takes nothing after it"},
    };
    for (auto& c : cases) {
        try {
            ReadScript(std::string("dump\n") + c.line + "\n", "t.script");
            ADD_FAILURE() << "accepted: " << c.line;
        } catch (const ScriptError& e) {
            // A part of the message is enough: the first three cases include the place, the others
            // only the wording.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.line << " gave: " << e.what();
        }
    }
}

TEST(ScriptReader, EmptyScriptsAndMissingFiles) {
    EXPECT_TRUE(ReadScript("", "e").empty());
    EXPECT_TRUE(ReadScript("# only a comment\n\n", "e").empty());
    EXPECT_THROW(ReadScriptFile("/nonexistent/pastelle.script"), ScriptError);
}

}  // namespace
}  // namespace pastelle
