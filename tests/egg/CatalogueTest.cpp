// The packaged part catalogue and what the egg scene does with a broken one.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "EggCharacter.h"
#include "EggWorld.h"
#include "basic/GameManager.h"
#include "basic/TextSystem.h"
#include "basic/UISystem.h"
#include "egg/GLOBAL_BUSSINESS.h"
#include "egg/PartDataFile.h"
#include "engine/core/Resources.h"

namespace egg_tests {
namespace {

using namespace Vantrel::Basic_Tovarin;

// Every number a part panel button and every colour number a colour button can choose
// has its row, the rows of a picked kind are listed by number from 0 (the panel shows row
// i on picture i), and every row names a packaged sprite.
TEST(PackagedCatalogue, HasARowForEveryChoiceAndAPictureForEveryRow) {
    EggWorld world(RealAssets());
    auto file = TextSystem::ReadFromResourcesPath<PartDataFile>(GLOBAL_BUSSINESS::TEXT_PARTDATAFILE);
    ASSERT_TRUE(file);

    std::map<PartType, std::vector<const PartData*>> byKind;
    for (const PartData& row : file->PartDataList) {
        byKind[row.Type].push_back(&row);
        ASSERT_TRUE(row.SpriteLoadPath.has_value());
        EXPECT_TRUE(world.engine.GetResources().Load<eng::Sprite>(*row.SpriteLoadPath)) << *row.SpriteLoadPath;
    }
    for (PartType picked : {PartType::EMOJI, PartType::FOOT, PartType::COAT, PartType::HAT}) {
        ASSERT_GE(byKind[picked].size(), 8u) << PartTypeName(picked);
        for (int i = 0; i < 8; ++i) EXPECT_EQ(byKind[picked][i]->Number, i) << PartTypeName(picked);
    }
    for (PartType coloured : {PartType::FACE, PartType::BODY, PartType::ARM}) {
        std::set<int> colours;
        for (const PartData* row : byKind[coloured]) colours.insert(row->ColorNumber);
        EXPECT_EQ(colours, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7})) << PartTypeName(coloured);
    }
    EXPECT_FALSE(byKind.contains(PartType::NONE));
}

// A catalogue that cannot be read stops the egg game's start with the fixed error; the
// engine goes on, the panels are not built and no entry action runs.
class BrokenCatalogue : public ::testing::TestWithParam<const char*> {};

TEST_P(BrokenCatalogue, StopsTheStartWithTheCatalogueError) {
    EggWorld world(Fixture(GetParam()));
    MakeEgg(world.engine, {"BODY"});
    bool entered = false;
    GameManager::Instance().OnEnter += [&entered] { entered = true; };
    world.engine.StepSeconds(0.7);

    ASSERT_FALSE(world.engine.EscapedErrors().empty());
    EXPECT_EQ(world.engine.EscapedErrors().front().message, "PartDataFile is error!");
    EXPECT_FALSE(entered);
    EXPECT_FALSE(UISystem::IsInit());
}

INSTANTIATE_TEST_SUITE_P(Files, BrokenCatalogue,
    ::testing::Values(
        "Broken-UnknownKind", "Broken-NotANumber", "Broken-WrongRoot", "Broken-NotXml", "Broken-Missing"));

}  // namespace
}  // namespace egg_tests
