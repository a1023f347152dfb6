// A missing or broken part catalogue stops the egg game's set-up with its fixed error.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "GameSession.h"

namespace reliability {
namespace {

const std::string kCatalogue = "ORI-Tovarin/Text/PartDataFile.xml";

struct BrokenCatalogue {
    const char* what;
    std::optional<std::string> text;  // none: the file is gone
};

void PrintTo(const BrokenCatalogue& c, std::ostream* out) { *out << c.what; }

class CatalogueFault : public ::testing::TestWithParam<BrokenCatalogue> {};

}  // namespace

// One process a case: the frameworks' services are static.
TEST_P(CatalogueFault, EggSceneStopsWithTheCatalogueError) {
    {
        const BrokenCatalogue& c = GetParam();
        AssetsCopy assets;
        if (c.text) std::ofstream(assets.Resource(kCatalogue), std::ios::trunc) << *c.text;
        else std::filesystem::remove(assets.Resource(kCatalogue));

        GameSession game(assets.Dir());
        ASSERT_TRUE(game.StartHub());
        ASSERT_TRUE(game.EnterEggGame());
        game.engine.StepSeconds(1);
        std::vector<std::string> errors = game.Errors();
        EXPECT_NE(std::find(errors.begin(), errors.end(), "PartDataFile is error!"), errors.end())
            << ::testing::PrintToString(errors);
        // The engine went on: frames still run after the failed set-up.
        const long long frame = game.engine.FrameCount();
        game.engine.StepFrames(10);
        EXPECT_EQ(game.engine.FrameCount(), frame + 10);
    }
}

// What the player must see then: a clear message and a way back to the hub, not an empty
// screen. Off until the egg game offers one; docs/reliability.md tracks it.
TEST(CatalogueFault, PlayerCanGoBackAfterTheCatalogueError) {
    AssetsCopy assets;
    std::filesystem::remove(assets.Resource(kCatalogue));
    GameSession game(assets.Dir());
    ASSERT_TRUE(game.StartHub());
    ASSERT_TRUE(game.EnterEggGame());
    game.engine.StepSeconds(1);
    std::vector<std::string> tappable = game.Tappable();
    ASSERT_FALSE(tappable.empty()) << "nothing to tap after the catalogue error";
    for (const std::string& name : tappable)
        if (game.engine.ActiveSceneName() != "Game-Pastelle" && game.Tap(name)) game.WaitForScene("Game-Pastelle", 3);
    EXPECT_EQ(game.engine.ActiveSceneName(), "Game-Pastelle");
}

INSTANTIATE_TEST_SUITE_P(Catalogues, CatalogueFault,
    ::testing::Values(BrokenCatalogue{"missing", std::nullopt},
        BrokenCatalogue{"not XML", "<PartDataFile><PartDataList><PartData"},
        BrokenCatalogue{"an unknown kind of part",
            R"(<PartDataFile><PartDataList><PartData PartType="SOCK"/></PartDataList></PartDataFile>)"},
        BrokenCatalogue{"a number that is not one",
            R"(<PartDataFile><PartDataList><PartData Number="two"/></PartDataList></PartDataFile>)"},
        BrokenCatalogue{"another root", "<RecycleObjDataFile/>"}, BrokenCatalogue{"empty", ""}),
    [](const auto& info) { return std::string("Case") + std::to_string(info.index); });

}  // namespace reliability
