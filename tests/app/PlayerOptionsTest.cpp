// The player's command line.
#include <gtest/gtest.h>

#include "app/Player.h"
#include "app/PlayerOptions.h"

namespace pastelle {
namespace {

// The host depends on the window only while --host is absent. The last two lines set each default
// against the opposite choice, and the option wins both times.
TEST(PlayerOptions, DefaultsFollowTheWindowOrHeadless) {
    PlayerOptions window = ParseOptions({}, "/assets");
    EXPECT_FALSE(window.headless);
    EXPECT_EQ(window.assetsDir, "/assets");
    EXPECT_EQ(window.EffectiveHost(), HostChoice::Simulated);
    EXPECT_FALSE(window.size.has_value());
    PlayerOptions headless = ParseOptions({"--headless"}, "/assets");
    EXPECT_EQ(headless.EffectiveHost(), HostChoice::None);
    EXPECT_EQ(ParseOptions({"--headless", "--host", "sim"}, "").EffectiveHost(), HostChoice::Simulated);
    EXPECT_EQ(ParseOptions({"--host", "none"}, "").EffectiveHost(), HostChoice::None);
}

// What a window's game saves is kept for the next run; a headless run keeps nothing unless told.
TEST(PlayerOptions, TheDataFolderIsTheUsersOwnInAWindowAndNoneHeadless) {
    ::setenv("XDG_DATA_HOME", "/home/x/.data", 1);
    // XDG_DATA_HOME names the folder of all programs, so the game's own folder name is added. A
    // folder given with --data-dir is used exactly as written.
    EXPECT_EQ(ParseOptions({}, "").EffectiveDataDir(), "/home/x/.data/pastelle");
    EXPECT_EQ(ParseOptions({"--headless"}, "").EffectiveDataDir(), "");
    EXPECT_EQ(ParseOptions({"--headless", "--data-dir", "/d"}, "").EffectiveDataDir(), "/d");
    EXPECT_EQ(ParseOptions({"--data-dir", "/d"}, "").EffectiveDataDir(), "/d");
    ::unsetenv("XDG_DATA_HOME");
    ::setenv("HOME", "/home/x", 1);
    // With XDG_DATA_HOME gone, the folder is built from HOME.
    EXPECT_EQ(DefaultDataDir(), "/home/x/.local/share/pastelle");
}

TEST(PlayerOptions, ReadsEveryOption) {
    // The values differ from what would hold without the options, so an option read but not stored
    // fails: /x has to replace the /default passed in. The blank in the script's name must
    // survive, as one argument is one value.
    PlayerOptions o = ParseOptions({"--headless", "--script", "a b.script", "--trace", "-", "--log", "--assets", "/x",
                                       "--data-dir", "/d", "--size", "960x540", "--scene", "ORI-Tovarin/01-Load",
                                       "--shot-dir", "out/tour", "--cache-dir", "/c", "--no-motion"},
        "/default");
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.script, "a b.script");
    EXPECT_EQ(o.trace, "-");
    EXPECT_TRUE(o.log);
    EXPECT_EQ(o.assetsDir, "/x");
    EXPECT_EQ(o.dataDir, "/d");
    // The width comes first: 960x540 is 960 wide and 540 high.
    EXPECT_EQ(o.size, (ScreenSize{960, 540}));
    EXPECT_EQ(o.scene, "ORI-Tovarin/01-Load");
    EXPECT_EQ(o.shotDir, "out/tour");
    EXPECT_EQ(o.cacheDir, "/c");
    EXPECT_TRUE(o.noMotion);
}

TEST(PlayerOptions, RejectsWhatItDoesNotKnow) {
    // Each row is one whole command line. Between them they cover an unknown option, a value that
    // is missing, empty or not one of the choices, a size that is no number or zero, and a word
    // without dashes.
    const std::vector<std::vector<std::string>> bad = {
        {"--fullscreen"},
        {"--script"},
        {"--trace", ""},
        {"--host", "java-ish"},
        {"--size", "big"},
        {"--size", "0x0"},
        {"headless"},
    };
    // Every row has a first word, which names it in the failure message.
    for (auto& args : bad) EXPECT_THROW(ParseOptions(args, ""), UsageError) << args[0];
}

TEST(PlayerOptions, StartSceneIsTheHubWhenThereIsOne) {
    EXPECT_EQ(DefaultStartScene(PASTELLE_TEST_FIXTURES "/app"), "Demo");
    // A folder that does not exist must still give a scene name, not an exception.
    EXPECT_EQ(DefaultStartScene("/nonexistent"), "Demo");
}

}  // namespace
}  // namespace pastelle
