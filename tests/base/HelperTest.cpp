// Descendant lookups on a template instance.
#include <gtest/gtest.h>

#include "BaseWorld.h"
#include "base/Helper.h"
#include "base/PrefabSystem.h"
#include "engine/ui/Selectables.h"
#include "engine/ui/Widgets.h"
#include "tests/support/ErrorOf.h"

namespace base_tests {
namespace {

using base::Helper;

// Gives each test a fresh instance of the start panel's template. The lookups take a transform, so
// root() hands out the panel's own.
class HelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        panel = base::PrefabSystem::Instantiate("Pastelle/UI/Panel_Start", nullptr, {}, {}, false);
        ASSERT_TRUE(panel);
        // The root carries a button too, to show that the root itself is collected.
        panel->AddComponent<eng::Button>();
    }
    // Declared before the panel pointer because its engine owns the object that the pointer refers
    // to.
    BaseWorld world;
    eng::SceneObject* panel = nullptr;
    eng::Transform* root() { return &panel->GetTransform(); }
};

// The untyped lookup separates two outcomes: a path that leads nowhere gives null, while an empty
// path or a null parent raises an error that quotes the path.
TEST_F(HelperTest, FindChildFollowsASlashPathOrGivesNone) {
    auto& window = world.engine.CreateObject("Window", panel->FindChild("Button_Record"));
    EXPECT_EQ(Helper::FindChild(root(), "Button_Record/Window"), &window.GetTransform());
    EXPECT_EQ(Helper::FindChild(root(), "Button_Record/Nothing"), nullptr);
    EXPECT_EQ(ErrorOf<base::BaseError>([&] { Helper::FindChild(root(), ""); }), "FindChild() error! path=");
    EXPECT_EQ(ErrorOf<base::BaseError>([&] { Helper::FindChild(nullptr, "Button_Record"); }),
        "FindChild() error! path=Button_Record");
}

// The typed lookup does not return null for a missing child. A child that is absent and one that
// lacks the component raise the same text with the path, whereas an empty path or a null parent
// raises it without one.
TEST_F(HelperTest, FindChildOfAKindRequiresTheComponent) {
    auto image = Helper::FindChild<eng::Image>(root(), "Button_Setting");
    ASSERT_TRUE(image);
    EXPECT_EQ(image->Owner().Name(), "Button_Setting");
    EXPECT_TRUE(Helper::FindChild<eng::Button>(root(), "Button_Hidden")) << "inactive objects count";

    EXPECT_EQ(ErrorOf<base::BaseError>([&] { Helper::FindChild<eng::Text>(root(), "Button_Setting"); }),
        "FindChild() error! path=Button_Setting");
    EXPECT_EQ(ErrorOf<base::BaseError>([&] { Helper::FindChild<eng::Image>(root(), "Nothing"); }),
        "FindChild() error! path=Nothing");
    EXPECT_EQ(ErrorOf<base::BaseError>([&] { Helper::FindChild<eng::Image>(root(), ""); }), "FindChild() error!");
    EXPECT_EQ(ErrorOf<base::BaseError>([&] { Helper::FindChild<eng::Image>(nullptr, "Button_Setting"); }),
        "FindChild() error!");
}

// The walk and the name filter are the engine's (tests/engine/DescendantsTest.cpp).
TEST_F(HelperTest, FindChildsCollectsTheSubtreeOrRaisesItsText) {
    // An empty name means no filter. The button added to the root in SetUp is one of the five, so
    // the other four come from the template.
    EXPECT_EQ(Helper::FindChilds<eng::Button>(root(), "").size(), 5u);
    EXPECT_EQ(ErrorOf<base::BaseError>([&] { Helper::FindChilds<eng::Button>(nullptr, ""); }), "FindChilds() error!");
}

}  // namespace
}  // namespace base_tests
