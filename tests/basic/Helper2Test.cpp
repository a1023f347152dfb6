/*
 * Looks up children of a freshly built panel prefab by slash path, by component kind and by name
 * filter, then pins the exact texts thrown on misuse. Both tests create a BasicWorld before they
 * build the panel, and hand the panel's transform to Helper2 as the root of the search.
 */
#include <gtest/gtest.h>

#include "BasicWorld.h"
#include "basic/Helper2.h"
#include "basic/PrefabSystem.h"
#include "engine/ui/Selectables.h"
#include "tests/support/ErrorOf.h"

namespace basic_tests {
namespace {

using namespace Vantrel::Basic_Tovarin;

TEST(Helper2, LookupsBySlashPathAndByKind) {
    BasicWorld world;
    eng::SceneObject& panel = PrefabSystem::GetInstantiateNoCache("Tests/UI/Panel-A");
    eng::Transform* root = &panel.GetTransform();

    EXPECT_EQ(Helper2::FindChild(root, "Row/Button-Later")->Owner().Name(), "Button-Later");
    // A path that leads nowhere gives an empty result instead of an error. Null roots and empty
    // paths do throw, as the next test shows.
    EXPECT_FALSE(Helper2::FindChild(root, "Row/Nothing"));
    EXPECT_EQ(Helper2::FindChild<eng::Button>(root, "Button-Go")->Owner().Name(), "Button-Go");

    // The walk and the name filter are the engine's (tests/engine/DescendantsTest.cpp).
    EXPECT_EQ(Helper2::FindChilds<eng::Button>(root, "Later").size(), 1u);
}

TEST(Helper2, MisuseRaisesItsFixedTexts) {
    BasicWorld world;
    eng::SceneObject& panel = PrefabSystem::GetInstantiateNoCache("Tests/UI/Panel-A");
    eng::Transform* root = &panel.GetTransform();
    EXPECT_EQ(ErrorOf<std::runtime_error>([] { Helper2::FindChild(nullptr, "Row"); }), "FindChild() error! path=Row");
    EXPECT_EQ(ErrorOf<std::runtime_error>([&] { Helper2::FindChild(root, ""); }), "FindChild() error! path=");
    // The kind lookup leaves the path out of its text when the root is null or the name is empty,
    // unlike the plain lookup above.
    EXPECT_EQ(
        ErrorOf<std::runtime_error>([] { Helper2::FindChild<eng::Button>(nullptr, "Row"); }), "FindChild() error!");
    EXPECT_EQ(ErrorOf<std::runtime_error>([&] { Helper2::FindChild<eng::Button>(root, ""); }), "FindChild() error!");
    // Row is in the panel, since the first test finds a button under it, yet the kind lookup
    // throws just as for an absent name.
    EXPECT_EQ(ErrorOf<std::runtime_error>([&] { Helper2::FindChild<eng::Button>(root, "Row"); }),
        "FindChild() error! path=Row");
    EXPECT_EQ(ErrorOf<std::runtime_error>([&] { Helper2::FindChild<eng::Button>(root, "Nothing"); }),
        "FindChild() error! path=Nothing");
    EXPECT_EQ(ErrorOf<std::runtime_error>([] { Helper2::FindChilds<eng::Button>(nullptr); }), "FindChilds() error!");
}

}  // namespace
}  // namespace basic_tests
