// The egg scene with its real templates: the panels it builds, where the egg stands
// beside the picking board, and which row each button name chooses.
#include <gtest/gtest.h>

#include <algorithm>

#include "EggCharacter.h"
#include "EggWorld.h"
#include "basic/GameManager.h"
#include "basic/Helper2.h"
#include "basic/UISystem.h"
#include "egg/GLOBAL_BUSSINESS.h"
#include "egg/Game1Panel.h"
#include "egg/Game2Panel.h"
#include "egg/PartManager.h"
#include "engine/core/Objects.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/Canvas.h"

namespace egg_tests {
namespace {

using namespace Vantrel::Basic_Tovarin;

// Each EggScene is a fresh world with the egg scene already running on the real assets. Its world
// stops the static services when it goes, so a loop that needs untouched panels and an untouched
// egg builds one per case.
struct EggScene {
    explicit EggScene(int width = 1920, int height = 1080) : world(RealAssets(), width, height) {
        // A constructor cannot use gtest's ASSERT macros, so a failed switch throws; the test then
        // ends before Egg() or PanelRoot() dereferences something the scene never built.
        if (!world.engine.SwitchSceneNow(GLOBAL_BUSSINESS::SCENE_GAME_TOVARIN))
            throw std::runtime_error("no egg scene");
        // The default dressing waits half a second of game time. 0.6 is past it, so the part
        // manager no longer ignores picture and colour changes.
        world.engine.StepSeconds(0.6);
    }
    // The path must name a panel the scene has built, since the result of FindPanel is
    // dereferenced at once.
    eng::SceneObject& PanelRoot(const char* path) { return UISystem::FindPanel(path)->m_rectTran->Owner(); }
    eng::SceneObject& Egg() { return *world.engine.Find("Egg"); }

    EggWorld world;
};

TEST(EggScene, BuildsItsFourPanelsAndGivesGroupOneTwoLocks) {
    EggScene scene;
    // The count works together with the lookups below: four panels, with four different paths
    // found, leave no room for an unexpected fifth.
    EXPECT_EQ(UISystem::PanelCount(), 4u);
    // The one-shot entry has removed its own object.
    EXPECT_EQ(scene.world.engine.Find("GameInit"), nullptr);
    for (const char* path : {GLOBAL_BUSSINESS::PREFAB_PANEL_START, GLOBAL_BUSSINESS::PREFAB_PANEL_GAME1,
             GLOBAL_BUSSINESS::PREFAB_PANEL_GAME2, GLOBAL_BUSSINESS::PREFAB_PANEL_END})
        EXPECT_NE(UISystem::FindPanel(path), nullptr) << path;
    // The capture starts before the engine, so errors from loading the scene count here too.
    for (const auto& line : scene.world.log.Lines()) EXPECT_NE(line.level, eng::LogLevel::Error) << line.text;

    auto& partPanel = scene.PanelRoot(GLOBAL_BUSSINESS::PREFAB_PANEL_GAME2);
    auto group = [&](const char* name) {
        return &partPanel.FindDescendant(std::string("Image-BG/Image-SelectItems/") + name)->GetTransform();
    };
    EXPECT_EQ(Helper2::FindChilds<eng::Button>(group("Empty-Items"), "lock").size(), 2u);
    EXPECT_EQ(Helper2::FindChilds<eng::Button>(group("Empty-Items (1)"), "lock").size(), 2u);
    EXPECT_EQ(Helper2::FindChilds<eng::Image>(group("Empty-Items"), "Btn-Item").size(), 8u);
    EXPECT_EQ(Helper2::FindChilds<eng::Image>(group("Empty-Items (1)"), "Btn-Item").size(), 8u);
}

// The part pictures share one 512 x 640 canvas; what is drawn on it spans x 40-472
// (the arms) and y 14 (a hat's top) to 606 (the soles).
eng::Rect DrawnEggOnScreen(eng::SceneObject& egg) {
    auto* camera = eng::Objects::Find("Main Camera")->GetComponent<eng::Camera>();
    const eng::Vec3 centre = egg.GetTransform().Position();
    // Using x alone relies on the egg being scaled alike in both directions.
    const float scale = egg.GetTransform().LossyScale().x / 100.0f;  // sprites are 100 pixels a unit
    // Turns a canvas pixel into a screen point. The canvas centre (256, 320) sits on the egg's
    // position, and canvas y runs down while world y runs up, hence 320 - y. At scale 0.01, pixel
    // (40, 14) lies 2.16 units left of the centre and 3.06 above it.
    auto at = [&](float x, float y) {
        return camera->WorldToScreen({centre.x + (x - 256) * scale, centre.y + (320 - y) * scale, 0});
    };
    const eng::Vec2 topLeft = at(40, 14), bottomRight = at(472, 606);
    return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
}

// The comparisons are strict, so rectangles that merely share an edge do not overlap: with a
// ending at x 100 and b starting there, b.x < a.XMax() is 100 < 100, which is false.
bool Overlap(const eng::Rect& a, const eng::Rect& b) {
    return a.x < b.XMax() && b.x < a.XMax() && a.y < b.YMax() && b.y < a.YMax();
}

struct ScreenCase {
    int width, height;
};

class EggBesideTheBoard : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(EggBesideTheBoard, TheDrawnEggIsOnScreenAndClearOfThePickingBoard) {
    EggScene scene(GetParam().width, GetParam().height);
    const eng::Rect egg = DrawnEggOnScreen(scene.Egg());
    const float w = static_cast<float>(eng::Screen::Width()), h = static_cast<float>(eng::Screen::Height());
    EXPECT_GE(egg.x, 0);
    EXPECT_GE(egg.y, 0);
    EXPECT_LE(egg.XMax(), w);
    EXPECT_LE(egg.YMax(), h);
    for (const char* panel : {GLOBAL_BUSSINESS::PREFAB_PANEL_GAME1, GLOBAL_BUSSINESS::PREFAB_PANEL_GAME2}) {
        auto* board = scene.PanelRoot(panel).FindDescendant("Image-BG/Image-SelectItems");
        EXPECT_FALSE(Overlap(egg, eng::ScreenRectOf(*board))) << panel;
    }
}

// Two sizes of 16:9, the wider 20:9 and the narrower 4:3 check the placement in different screen
// shapes. The last argument names each case by its size, such as 1920x1080, which keeps to the
// letters and digits gtest accepts in a test name.
INSTANTIATE_TEST_SUITE_P(Screens, EggBesideTheBoard,
    ::testing::Values(ScreenCase{1920, 1080}, ScreenCase{960, 540}, ScreenCase{2400, 1080}, ScreenCase{1024, 768}),
    [](const auto& info) { return std::to_string(info.param.width) + "x" + std::to_string(info.param.height); });

// Paging past either end of the colour and the part panel: the panel that opens and the
// page index the panel keeps, from a fresh opening.
struct PagingCase {
    const char* panel;
    const char* button;
    int taps;
    int index;
    // The panel expected on top after the last tap, which may be the starting panel itself.
    const char* opened;
};

TEST(EggScene, PagingPastEitherEndKeepsThePageIndexInRange) {
    // Three Next taps from page 0 would count to 3 on the colour panel, but its index must stop at
    // 2 while the part panel opens. The part panel's index stops at 3 and the panel stays on top,
    // after four taps as after six.
    const PagingCase cases[] = {
        {GLOBAL_BUSSINESS::PREFAB_PANEL_GAME1, "Button-Next", 3, 2, GLOBAL_BUSSINESS::PREFAB_PANEL_GAME2},
        {GLOBAL_BUSSINESS::PREFAB_PANEL_GAME1, "Button-Last", 1, 0, GLOBAL_BUSSINESS::PREFAB_PANEL_START},
        {GLOBAL_BUSSINESS::PREFAB_PANEL_GAME2, "Button-Next", 4, 3, GLOBAL_BUSSINESS::PREFAB_PANEL_GAME2},
        {GLOBAL_BUSSINESS::PREFAB_PANEL_GAME2, "Button-Next", 6, 3, GLOBAL_BUSSINESS::PREFAB_PANEL_GAME2},
        {GLOBAL_BUSSINESS::PREFAB_PANEL_GAME2, "Button-Last", 1, 0, GLOBAL_BUSSINESS::PREFAB_PANEL_GAME1},
    };
    for (const PagingCase& c : cases) {
        EggScene scene;
        UISystem::PushUIPanel(c.panel);
        // Held across the taps, so that each one reaches this same panel even if another has
        // opened over it.
        auto panel = UISystem::FindPanel(c.panel);
        for (int i = 0; i < c.taps; ++i) panel->AddCallbackToBtn(c.button);
        // The cast is unchecked, so the path has to decide the class; a case for a third panel
        // would need its own branch. Wrapping the path in std::string compares the text and not
        // the pointers.
        const int index = std::string(c.panel) == GLOBAL_BUSSINESS::PREFAB_PANEL_GAME1
            ? std::static_pointer_cast<Game1Panel>(panel)->CurIndex()
            : std::static_pointer_cast<Game2Panel>(panel)->CurIndex();
        EXPECT_EQ(index, c.index) << c.panel << " " << c.button << " x" << c.taps;
        EXPECT_EQ(UISystem::GetTopUIPanel(), UISystem::FindPanel(c.opened))
            << c.panel << " " << c.button << " x" << c.taps;
    }
}

// Button names and the picture they choose on the first page of each panel; nullopt: the
// name chooses nothing and the part keeps its default picture.
struct NameCase {
    const char* button;
    // Optional because 0 is a real choice and cannot also stand for none.
    std::optional<int> chosen;
};

TEST(EggScene, ColourButtonNamesChooseTheirColourNumber) {
    // On this panel the number counts only in brackets: "Btn-Item (7)" chooses 7, while
    // "Btn-Item7" and "Btn-Item (8)" choose nothing.
    const NameCase cases[] = {{"Btn-Item", 0}, {"Btn-Item (1)", 1}, {"Btn-Item (3)", 3}, {"Btn-Item (7)", 7},
        {"Btn-Item7", {}}, {"Btn-Item (8)", {}}, {"Btn-Item0", {}}, {"Button-Finish", {}}};
    for (const NameCase& c : cases) {
        EggScene scene;
        UISystem::PushUIPanel(GLOBAL_BUSSINESS::PREFAB_PANEL_GAME1);
        // Start on another colour, so that choosing colour 0 shows.
        GameManager::Instance().GetManager<PartManager>()->ChangedPartColor(PartType::FACE, 5);
        UISystem::FindPanel(GLOBAL_BUSSINESS::PREFAB_PANEL_GAME1)->AddCallbackToBtn(c.button);
        // A name that chooses nothing must leave the 5 set above. No row expects 5 as its choice,
        // so the two outcomes cannot be confused.
        const int shown = c.chosen.value_or(5);
        EXPECT_EQ(ShownSprite(scene.Egg(), "FACE"), "ORI-Tovarin/Sprite/脸/脸-" + std::to_string(shown)) << c.button;
    }
}

TEST(EggScene, ItemButtonNamesOfBothFamiliesChooseTheirRowNumber) {
    // Two ways of numbering meet here: "Btn-Item (2)" and "Btn-Item2" both choose row 2. Their
    // ranges differ, as "Btn-Item (4)" chooses nothing although "Btn-Item7" still chooses 7.
    const NameCase cases[] = {{"Btn-Item", 0}, {"Btn-Item0", 0}, {"Btn-Item (2)", 2}, {"Btn-Item2", 2},
        {"Btn-Item (3)", 3}, {"Btn-Item7", 7}, {"Btn-Item (4)", {}}, {"Btn-Item8", {}}, {"Button-lock1", {}}};
    for (const NameCase& c : cases) {
        EggScene scene;
        UISystem::PushUIPanel(GLOBAL_BUSSINESS::PREFAB_PANEL_GAME2);
        // Picture 5 differs from the default 0 and from each choice in the table, so a choice of 0
        // shows and so does a name without effect.
        GameManager::Instance().GetManager<PartManager>()->ChangedPartSp(PartType::EMOJI, 5);
        UISystem::FindPanel(GLOBAL_BUSSINESS::PREFAB_PANEL_GAME2)->AddCallbackToBtn(c.button);
        const int shown = c.chosen.value_or(5);
        EXPECT_EQ(ShownSprite(scene.Egg(), "EMOJI"), "ORI-Tovarin/Sprite/表情/表情-" + std::to_string(shown))
            << c.button;
    }
}

}  // namespace
}  // namespace egg_tests
