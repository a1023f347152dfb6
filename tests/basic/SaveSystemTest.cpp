/*
 * Writes card data to a file in the persistent data folder, reads it back and deletes it. Unusable
 * input to saving or loading is reported by one log line and leaves no file or gives null, while
 * ClearData stays silent and touches nothing outside the folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "BasicWorld.h"
#include "CardData.h"
#include "basic/SaveSystem.h"
#include "engine/core/Platform.h"

namespace basic_tests {
namespace {

using namespace Vantrel::Basic_Tovarin;
namespace fs = std::filesystem;

TEST(SaveSystem, SavedDataLoadsBackAndEmptyInputOnlyWarns) {
    BasicWorld world;
    CardData card{"Saved", 4};
    SaveSystem::SaveData(&card, "save.xml");
    auto back = SaveSystem::LoadData<CardData>("save.xml");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Title, "Saved");
    EXPECT_EQ(back->Stickers, 4);
    EXPECT_TRUE(world.log.Lines().empty());

    // Missing data and an empty path are both refused with the same text, which carries the path
    // as it was given.
    SaveSystem::SaveData<CardData>(nullptr, "none.xml");
    SaveSystem::SaveData(&card, "");
    EXPECT_EQ(world.log.Texts(),
        (std::vector<std::string>{"SaveData is error! savePath=none.xml", "SaveData is error! savePath="}));
    EXPECT_FALSE(fs::exists(eng::Application::PersistentDataPath() + "/none.xml"));
}

TEST(SaveSystem, LoadingAMissingSaveWarnsOnce) {
    BasicWorld world;
    EXPECT_EQ(SaveSystem::LoadData<CardData>("missing.xml"), nullptr);
    // An empty path ends like a missing file, with null and one line per call.
    EXPECT_EQ(SaveSystem::LoadData<CardData>(""), nullptr);
    EXPECT_EQ(world.log.Texts(),
        (std::vector<std::string>{"LoadData is error! loadPath=missing.xml", "LoadData is error! loadPath="}));
}

TEST(SaveSystem, ClearDeletesTheSaveByItsRelativeOrFullPathButNothingOutsideTheDataFolder) {
    BasicWorld world;
    const fs::path folder = eng::Application::PersistentDataPath();
    CardData card{"x", 1};

    SaveSystem::SaveData(&card, "relative.xml");
    SaveSystem::ClearData("relative.xml");
    EXPECT_FALSE(fs::exists(folder / "relative.xml"));

    SaveSystem::SaveData(&card, "full.xml");
    SaveSystem::ClearData((folder / "full.xml").string());
    EXPECT_FALSE(fs::exists(folder / "full.xml"));

    // The file lies beside the data folder and carries that folder's name, so worlds with other
    // folders do not share it. The braces close the stream, so the text is on disk before the
    // clears.
    const fs::path outside = folder.parent_path() / ("outside-" + folder.filename().string() + ".xml");
    { std::ofstream(outside) << "keep"; }
    // Two ways out of the folder are tried, a full path and a relative one that climbs, and the
    // file must survive both.
    SaveSystem::ClearData(outside.string());
    SaveSystem::ClearData("../" + outside.filename().string());
    EXPECT_TRUE(fs::exists(outside));
    fs::remove(outside);

    // Clearing an empty or unknown path is no error and logs nothing, unlike loading one.
    SaveSystem::ClearData("");
    SaveSystem::ClearData("never-saved.xml");
    EXPECT_TRUE(world.log.Lines().empty());
}

}  // namespace
}  // namespace basic_tests
