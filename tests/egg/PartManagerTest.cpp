// The part manager on a small fixture catalogue: grouping, the default dressing, and the
// picture and colour lookups that the panels ask for.
#include <gtest/gtest.h>

#include <algorithm>

#include "EggCharacter.h"
#include "EggWorld.h"
#include "basic/GameManager.h"
#include "egg/PartManager.h"

namespace egg_tests {
namespace {

using namespace Vantrel::Basic_Tovarin;
using Paths = std::vector<std::optional<std::string>>;

class PartManagerTest : public ::testing::Test {
protected:
    PartManagerTest() : world(Fixture("Catalogue")) {}

    // Starts the framework with an egg of these parts and waits for the default dressing.
    eng::SceneObject& StartWithEgg(std::initializer_list<std::string_view> parts) {
        auto& egg = MakeEgg(world.engine, parts);
        GameManager::Instance();
        world.engine.StepSeconds(0.6);
        return egg;
    }
    PartManager& Parts() { return *GameManager::Instance().GetManager<PartManager>(); }
    std::vector<PartType> KindsInList() {
        std::vector<PartType> kinds;
        for (auto& part : *Parts().GetPartItemSpList()) kinds.push_back(part.Type());
        return kinds;
    }
    int Lines(eng::LogLevel level, std::string_view text) {
        return static_cast<int>(
            std::count(world.log.Lines().begin(), world.log.Lines().end(), eng::LogLine{level, std::string(text)}));
    }
    int ErrorLines(std::string_view text) { return Lines(eng::LogLevel::Error, text); }

    EggWorld world;
};

Paths PathsOf(const std::vector<PartData>& rows) {
    Paths out;
    for (auto& r : rows) out.push_back(r.SpriteLoadPath);
    return out;
}

TEST_F(PartManagerTest, GroupsRowsByKindInFileOrder) {
    StartWithEgg({"HAT"});
    auto& dic = Parts().GetPartDataDic();
    // Hats scattered through the file, gathered in file order; the second hat of the
    // file is the second of its list.
    EXPECT_EQ(PathsOf(Parts().GetPartDatas(PartType::HAT)),
        (Paths{"Egg/Hat-Party", "Egg/Hat-Crown", "Egg/Hat-Beanie", std::nullopt, ""}));
    EXPECT_EQ(PathsOf(Parts().GetPartDatas(PartType::FACE)), (Paths{"Egg/Face-Pink", "Egg/Face-Mint"}));
    // A row of no kind is kept under NONE; nothing asks for it.
    EXPECT_EQ(PathsOf(dic.at(PartType::NONE)), (Paths{"Egg/Nothing"}));
    // A row with only its kind keeps the defaults of the others.
    const PartData& bare = Parts().GetPartDatas(PartType::EMOJI).front();
    EXPECT_EQ(bare.Number, 0);
    EXPECT_EQ(bare.ColorNumber, 0);
    EXPECT_FALSE(bare.SpriteLoadPath.has_value());
    EXPECT_EQ(dic.size(), 4u);
    EXPECT_THROW(Parts().GetPartDatas(PartType::COAT), std::out_of_range);
}

TEST_F(PartManagerTest, DefaultDressingWaitsHalfASecondOfGameTime) {
    auto& egg = MakeEgg(world.engine, {"EMOJI", "ARM", "FOOT", "BODY", "FACE", "HAT", "COAT"});
    GameManager::Instance();
    world.engine.StepSeconds(0.25);
    // Stopped game time holds the dressing back.
    world.engine.SetTimeScale(0);
    world.engine.StepSeconds(1.0);
    EXPECT_FALSE(Parts().GetPartItemSpList().has_value());
    EXPECT_EQ(ShownSprite(egg, "BODY"), std::nullopt);
    world.engine.SetTimeScale(1);
    world.engine.StepSeconds(0.35);

    ASSERT_TRUE(Parts().GetPartItemSpList().has_value());
    EXPECT_EQ(ShownSprite(egg, "EMOJI"), "ORI-Tovarin/Sprite/表情/表情-0");
    EXPECT_EQ(ShownSprite(egg, "ARM"), "ORI-Tovarin/Sprite/手臂/手-0");
    EXPECT_EQ(ShownSprite(egg, "FOOT"), "ORI-Tovarin/Sprite/鞋/鞋-0");
    EXPECT_EQ(ShownSprite(egg, "BODY"), "ORI-Tovarin/Sprite/身体/身体-0");
    EXPECT_EQ(ShownSprite(egg, "FACE"), "ORI-Tovarin/Sprite/脸/脸-0");
    EXPECT_EQ(ShownSprite(egg, "HAT"), std::nullopt);
    EXPECT_EQ(ShownSprite(egg, "COAT"), std::nullopt);
    EXPECT_EQ(Parts().GetMainEgg().TryGet(), egg.GetComponent<MainEgg>());
    EXPECT_EQ(Parts().GetDeafultPartDatas().size(), 5u);
}

TEST_F(PartManagerTest, PartListFollowsTheChildOrderAndSkipsOtherChildren) {
    StartWithEgg({"BODY", "Shadow", "FACE", "EMOJI"});
    EXPECT_EQ(KindsInList(), (std::vector<PartType>{PartType::BODY, PartType::FACE, PartType::EMOJI}));
}

TEST_F(PartManagerTest, PictureByNumberTakesTheFirstMatchingRowOrLogsTheMissingKind) {
    auto& egg = StartWithEgg({"BODY", "HAT"});
    Parts().ChangedPartSp(PartType::HAT, 2);
    // Two hats have the number 2: the first in the file wins.
    EXPECT_EQ(ShownSprite(egg, "HAT"), "Egg/Hat-Crown");
    EXPECT_EQ(Lines(eng::LogLevel::Info, "SetSprite() spPath=Egg/Hat-Crown"), 1);
    EXPECT_EQ(ErrorLines("不存在=HAT"), 0);

    Parts().ChangedPartSp(PartType::HAT, 7);
    EXPECT_EQ(ShownSprite(egg, "HAT"), "Egg/Hat-Crown");
    EXPECT_EQ(ErrorLines("不存在=HAT"), 1);

    // A row without a picture, or with an empty picture path, empties the part.
    Parts().ChangedPartSp(PartType::HAT, 5);
    EXPECT_EQ(ShownSprite(egg, "HAT"), std::nullopt);
    Parts().ChangedPartSp(PartType::HAT, 0);
    ASSERT_EQ(ShownSprite(egg, "HAT"), "Egg/Hat-Party");
    world.log.Clear();
    Parts().ChangedPartSp(PartType::HAT, 6);
    EXPECT_EQ(ShownSprite(egg, "HAT"), std::nullopt);
    EXPECT_EQ(Lines(eng::LogLevel::Info, "SetSprite() spPath="), 1);

    // A kind that no part of this egg carries changes nothing and logs nothing.
    Parts().ChangedPartSp(PartType::EMOJI, 1);
    EXPECT_EQ(ErrorLines("不存在=EMOJI"), 0);
    // A kind the catalogue lacks is reported like a missing number.
    Parts().ChangedPartSp(PartType::BODY, 0);
    EXPECT_EQ(ShownSprite(egg, "BODY"), "ORI-Tovarin/Sprite/身体/身体-0");
    EXPECT_EQ(ErrorLines("不存在=BODY"), 1);
}

TEST_F(PartManagerTest, ColourByColourNumberKeepsThePartWhenNoneMatches) {
    auto& egg = StartWithEgg({"FACE"});
    Parts().ChangedPartColor(PartType::FACE, 3);
    EXPECT_EQ(ShownSprite(egg, "FACE"), "Egg/Face-Mint");
    EXPECT_EQ(Lines(eng::LogLevel::Info, "SetColor() spPath=Egg/Face-Mint"), 1);
    Parts().ChangedPartColor(PartType::FACE, 0);
    EXPECT_EQ(ShownSprite(egg, "FACE"), "Egg/Face-Pink");

    world.log.Clear();
    Parts().ChangedPartColor(PartType::FACE, 6);
    Parts().ChangedPartColor(PartType::ARM, 0);
    EXPECT_EQ(ShownSprite(egg, "FACE"), "Egg/Face-Pink");
    for (auto& line : world.log.Lines()) EXPECT_NE(line.level, eng::LogLevel::Error) << line.text;
}

TEST_F(PartManagerTest, ChangesBeforeTheDefaultDressingAreIgnored) {
    auto& egg = MakeEgg(world.engine, {"HAT", "FACE"});
    GameManager::Instance();
    world.engine.Step();
    Parts().ChangedPartSp(PartType::HAT, 0);
    Parts().ChangedPartColor(PartType::FACE, 3);
    EXPECT_EQ(ShownSprite(egg, "HAT"), std::nullopt);
    EXPECT_EQ(ShownSprite(egg, "FACE"), std::nullopt);
    EXPECT_TRUE(world.engine.EscapedErrors().empty());
}

}  // namespace
}  // namespace egg_tests
