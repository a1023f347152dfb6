// The hub's templates as a child meets them: every object the panels look up or route
// by name, picture items that fill the card, and targets big and far enough apart for
// small fingers.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/core/SceneFile.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectables.h"
#include "engine/ui/Widgets.h"
#include "hub_sticker/ClickItem.h"
#include "hub_sticker/HubStickerComponents.h"
#include "tests/support/TestEngine.h"

namespace hub_tests {
namespace {

namespace hub = Vantrel::Base_Pastelle;

// A button measuring 400 by 150 fails, since its shorter side is what counts.
constexpr float kMinButton = 160;   // reference pixels, short side
constexpr float kMinPicture = 180;  // picture items
// Applies only to pairs of targets that can be on screen together.
constexpr float kMinGap = 40;
constexpr int kMinText = 48;

class HubTemplates : public ::testing::Test {
protected:
    // Place looks the canvas up by the name "Canvas", so it has to exist before the first template
    // is placed. The components are registered first because the templates carry ClickItem
    // components.
    HubTemplates() : engine(Config()) {
        hub::RegisterHubStickerComponents();
        auto& canvasObject = engine.CreateObject("Canvas");
        canvasObject.AddComponent<eng::RectTransform>();
        canvasObject.AddComponent<eng::Canvas>();
    }
    static eng::EngineConfig Config() {
        eng::EngineConfig c;
        c.assetsDir = PASTELLE_ASSETS_DIR;
        return c;  // 1080 x 1920: reference pixels are screen pixels
    }

    // Each call adds a fresh instance under the canvas and leaves earlier ones in place. A missing
    // template throws, which fails the test at once with the path in the message.
    eng::SceneObject& Place(const std::string& path) {
        auto tmpl = engine.GetResources().Load<eng::ObjectTemplate>(path);
        if (!tmpl) throw std::runtime_error("no template " + path);
        return eng::SceneFile::Instantiate(engine, *tmpl->root, engine.Find("Canvas"));
    }
    static std::vector<hub::ClickItem*> ItemsUnder(const eng::SceneObject& o) {
        return o.GetComponentsInChildren<hub::ClickItem>(true);
    }

    TestEngine engine;
};

// The area that a target belongs to when the panel shows one group at a time.
std::string AreaOf(const eng::SceneObject& o) {
    // Climbs from the object itself to the root and returns the nearest name that begins with
    // "Empty_Number", such as "Empty_Number3". An empty result means the object lies outside the
    // groups.
    for (auto* p = &o; p; p = p->Parent())
        if (p->Name().rfind("Empty_Number", 0) == 0) return p->Name();
    return "";
}

// On each axis this is the distance between the facing edges, or 0 where the rectangles overlap.
// The larger one is returned, so being well apart in one direction is enough: 10 across and 50
// down gives 50. Only rectangles that touch or overlap on both axes give 0.
float Gap(const eng::Rect& a, const eng::Rect& b) {
    float dx = std::max({a.x - b.XMax(), b.x - a.XMax(), 0.0f});
    float dy = std::max({a.y - b.YMax(), b.y - a.YMax(), 0.0f});
    return std::max(dx, dy);
}

TEST_F(HubTemplates, HoldEveryObjectThePanelsUse) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> named{
        {"Pastelle/UI/Panel_Start",
            {"Button_Pastelle", "Button_Setting", "Button_Egg", "Button_Privacy", "Button_Logout", "Image_LogoutTip"}},
        {"Pastelle/UI/Panel_Setting", {"Image_Bg/Toggle_Music", "Image_Bg/Toggle_Sound", "Image_Bg/Button_Close"}},
        {"Pastelle/UI/Panel_Background", {"Button_Back", "Button_Background", "Button_Sticker"}},
        {"Pastelle/UI/Panel_Sticker",
            {"Button_Back", "Button_Background", "Button_Save", "Button_Sticker", "Button_Withdraw",
                "Empty_Select/Image_Bg/Button_Select1", "Empty_Select/Image_Bg/Button_Select2",
                "Empty_Select/Image_Bg/Button_Select3", "Empty_Select/Image_Bg/Button_Select4",
                "Empty_Select/Image_Bg/Empty_Number1", "Empty_Select/Image_Bg/Empty_Number2",
                "Empty_Select/Image_Bg/Empty_Number3", "Empty_Select/Image_Bg/Empty_Number4"}},
        {"Pastelle/UI/Panel_End", {"Image_Bg/Button_Back", "Image_Bg/Button_RestartGame"}},
    };
    for (auto& [path, objects] : named) {
        eng::SceneObject& root = Place(path);
        ASSERT_NE(root.GetRectTransform(), nullptr) << path;
        for (auto& name : objects) {
            // A name with slashes is a path below the panel's root, so an object moved to another
            // parent fails here even if it keeps its own name.
            eng::SceneObject* o = root.FindDescendant(name);
            ASSERT_NE(o, nullptr) << path << ": " << name;
            bool isTarget = o->GetComponent<eng::Selectable>() != nullptr;
            // The sticker groups and the sign-out notice are shown and hidden rather than tapped,
            // so they need no Selectable.
            bool isArea = name.find("Empty_Number") != std::string::npos || name == "Image_LogoutTip";
            EXPECT_TRUE(isTarget || isArea) << path << ": " << name << " is neither a button nor a toggle";
        }
    }
    // The sign-out notice is a direct child of the root and hidden at rest.
    eng::SceneObject* tip = Place("Pastelle/UI/Panel_Start").FindChild("Image_LogoutTip");
    ASSERT_NE(tip, nullptr);
    EXPECT_FALSE(tip->ActiveSelf());
}

TEST_F(HubTemplates, OfferSixBackgroundsThatShowWhatTheyGive) {
    auto items = ItemsUnder(Place("Pastelle/UI/Panel_Background"));
    std::set<std::string> pictures;
    for (auto* item : items) {
        // Asserted rather than expected, because the picture is dereferenced further down.
        ASSERT_TRUE(item->m_sp) << item->Owner().Path();
        EXPECT_EQ(item->m_changedType, hub::ChangeType::BACKGROND) << item->Owner().Path();
        auto* image = item->Owner().GetComponent<eng::Image>();
        ASSERT_NE(image, nullptr);
        // The picture a child sees on the item must be the very one that a tap puts on the card.
        EXPECT_EQ(image->GetSprite(), item->m_sp) << item->Owner().Path();
        pictures.insert(item->m_sp->Path());
    }
    // Counts distinct pictures, so two items offering the same one add only one towards the six.
    EXPECT_GE(pictures.size(), 6u);
}

TEST_F(HubTemplates, OfferFourGroupsOfSixStickersThatFillAllSevenSlots) {
    eng::SceneObject& panel = Place("Pastelle/UI/Panel_Sticker");
    std::set<int> slotsUsed;
    for (int g = 1; g <= 4; ++g) {
        auto* area = panel.FindDescendant("Empty_Select/Image_Bg/Empty_Number" + std::to_string(g));
        ASSERT_NE(area, nullptr);
        auto items = ItemsUnder(*area);
        EXPECT_GE(items.size(), 6u) << "group " << g;
        std::set<int> groupSlots;
        std::set<std::string> pictures;
        for (auto* item : items) {
            ASSERT_TRUE(item->m_sp) << item->Owner().Path();
            EXPECT_EQ(item->m_changedType, hub::ChangeType::STICKER) << item->Owner().Path();
            // The enum's number is the slot counted from 1, so the range check also turns away an
            // item left at a value outside the card's seven slots.
            int slot = static_cast<int>(item->m_partType);
            EXPECT_TRUE(slot >= 1 && slot <= 7) << item->Owner().Path();
            groupSlots.insert(slot);
            pictures.insert(item->m_sp->Path());
        }
        // All stickers of one group fit on the card together.
        EXPECT_EQ(groupSlots.size(), items.size()) << "group " << g;
        // A set drops repeats, so equal sizes mean that no picture occurs twice in the group.
        EXPECT_EQ(pictures.size(), items.size()) << "group " << g;
        slotsUsed.insert(groupSlots.begin(), groupSlots.end());
    }
    // One group may leave a slot out: with six stickers on seven slots it has to. The union over
    // the four groups must still reach each slot, so a slot missing from one group has to be
    // served by another.
    EXPECT_EQ(slotsUsed, (std::set<int>{1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(HubTemplates, HaveBigTargetsFarEnoughApartAndReadableText) {
    for (const char* path : {"Pastelle/UI/Panel_Start", "Pastelle/UI/Panel_Setting", "Pastelle/UI/Panel_Background",
             "Pastelle/UI/Panel_Sticker", "Pastelle/UI/Panel_End"}) {
        eng::SceneObject& root = Place(path);
        auto targets = root.GetComponentsInChildren<eng::Selectable>(true);
        for (auto* t : targets) {
            eng::Rect r = eng::UIRectOf(t->Owner());
            // Picture items are held to the larger minimum, 180 instead of 160.
            float minSide = t->Owner().GetComponent<hub::ClickItem>() ? kMinPicture : kMinButton;
            EXPECT_GE(std::min(r.width, r.height), minSide) << t->Owner().Path();
            // The configured screen is as large as the reference size, so these limits can be
            // compared with the rectangle directly.
            EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.XMax() <= 1080 && r.YMax() <= 1920)
                << t->Owner().Path() << " leaves the screen";
        }
        for (size_t i = 0; i < targets.size(); ++i)
            for (size_t j = i + 1; j < targets.size(); ++j) {
                // j starts after i, so each pair is measured once and no target is measured
                // against itself.
                auto &a = targets[i]->Owner(), &b = targets[j]->Owner();
                std::string areaA = AreaOf(a), areaB = AreaOf(b);
                // Skips a pair only when both targets lie in groups and the groups differ. A
                // sticker and a Button_Select button are still compared, since the button lies
                // outside the groups and stays on screen with them.
                if (!areaA.empty() && !areaB.empty() && areaA != areaB) continue;  // never shown together
                EXPECT_GE(Gap(eng::UIRectOf(a), eng::UIRectOf(b)), kMinGap) << a.Path() << " and " << b.Path();
            }
        for (auto* text : root.GetComponentsInChildren<eng::Text>(true))
            EXPECT_GE(text->fontSize, kMinText) << text->Owner().Path();
        // Comes last because the collected targets and texts point into this panel. Removing it at
        // once keeps the panels from piling up on the canvas.
        engine.DestroyImmediate(root);
    }
}

}  // namespace
}  // namespace hub_tests
