// The assets folder missing or unreadable, a panel template without a child its panel
// needs, and a persistent data folder that cannot be written.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include <sys/wait.h>
#include <unistd.h>

#include "GameSession.h"
#include "basic/SaveSystem.h"
#include "basic/RecycleObjData.h"
#include "engine/core/Platform.h"
#include "tests/support/ProcessTestFolder.h"

namespace fs = std::filesystem;

namespace reliability {
namespace {

struct PlayerRun {
    int status;
    std::string output;
};

// The real player, headless, with these options; its standard output and error.
PlayerRun RunPlayer(const std::string& options) {
    const std::string command = std::string(PASTELLE_PLAYER) + " --headless " + options + " 2>&1";
    PlayerRun run{-1, ""};
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer;
    while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) run.output.append(buffer.data(), n);
    int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// A path of its own in this process's folder, whose parent exists.
fs::path TempPath(const std::string& name) {
    fs::create_directories(ProcessTestFolder("faults"));
    return ProcessTestFolder("faults") / name;
}

}  // namespace

// The player says which scene it cannot find and stops with its usage status, rather
// than showing an empty window.
TEST(FolderFault, PlayerStopsWithAClearMessageWithoutItsAssets) {
    const fs::path file = TempPath("assets-file");
    std::ofstream(file) << "not a folder";
    const fs::path empty = TempPath("assets-empty");
    fs::create_directories(empty);
    for (const fs::path& assets : {fs::path("/nonexistent/pastelle-assets"), file, empty}) {
        SCOPED_TRACE(assets.string());
        PlayerRun run = RunPlayer("--assets " + assets.string());
        EXPECT_EQ(run.status, 2) << run.output;
        EXPECT_NE(run.output.find("there is no scene"), std::string::npos) << run.output;
    }
    fs::remove(file);
    fs::remove_all(empty);
}

// In the engine: opening the hub fails with an error naming the file it looked for.
TEST(FolderFault, EngineReportsTheMissingSceneFile) {
    GameSession game("/nonexistent/pastelle-assets");
    EXPECT_FALSE(game.StartHub());
    ASSERT_EQ(game.Errors().size(), 1u);
    EXPECT_NE(game.Errors()[0].find("/nonexistent/pastelle-assets/Scenes/Game-Pastelle.scene"), std::string::npos)
        << game.Errors()[0];
}

// The settings dialog's template without its music toggle: that one panel is not made,
// and nothing of it stays on screen over the start menu (its half-made copy once did,
// tappable and impossible to close); the rest of the hub plays.
TEST(FolderFault, PanelTemplateWithoutANeededChild) {
    AssetsCopy assets;
    assets.RemoveObject("Resources/Pastelle/UI/Panel_Setting.prefab", "Toggle_Music");
    GameSession game(assets.Dir());
    ASSERT_TRUE(game.StartHub());
    EXPECT_FALSE(game.Shows("Panel_Setting"));
    EXPECT_FALSE(game.Shows("Button_Close"));
    ASSERT_TRUE(game.Tap("Button_Setting"));
    EXPECT_FALSE(game.Shows("Panel_Setting"));
    EXPECT_TRUE(game.Tap("Button_Pastelle"));
    EXPECT_TRUE(game.Shows("Panel_Background"));
    for (const std::string& e : game.Errors()) EXPECT_NE(e.find(" error!"), std::string::npos) << e;
}

// Saving into a data folder that cannot hold files fails where it is asked for and
// loses nothing else: the game's state and a later load are unaffected.
TEST(FolderFault, UnwritableDataFolder) {
    const fs::path blocker = TempPath("data-blocker");
    std::ofstream(blocker) << "a file where the data folder's parent should be";
    const std::string dataDir = (blocker / "data").string();
    GameSession game(PASTELLE_ASSETS_DIR, dataDir);
    ASSERT_TRUE(game.StartHub());
    EXPECT_EQ(eng::Application::PersistentDataPath(), dataDir);
    namespace basic = Vantrel::Basic_Tovarin;
    basic::RecycleObjDataFile file;
    file.RecycleObjArray.emplace().push_back({2.0f, std::string("a/b"), 1});
    bool threw = false;
    try {
        basic::SaveSystem::SaveData(&file, "pools.xml");
    } catch (const std::exception&) {
        threw = true;  // a clear failure is fine; a crash or a silent partial file is not
    }
    EXPECT_FALSE(fs::exists(blocker / "data" / "pools.xml"));
    EXPECT_EQ(basic::SaveSystem::LoadData<basic::RecycleObjDataFile>("pools.xml"), nullptr);
    EXPECT_TRUE(game.Tap("Button_Pastelle"));
    EXPECT_TRUE(game.Shows("Panel_Background"));
    fs::remove(blocker);
    RecordProperty("save_threw", threw ? "yes" : "no");
}

}  // namespace reliability
