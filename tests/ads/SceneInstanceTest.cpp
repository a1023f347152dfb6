// Scenes and templates place copies of other templates with <instance template="..."/>;
// this is how the hub scene carries the ad component.
#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "engine/core/SceneFile.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/Canvas.h"
#include "tests/support/TestEngine.h"

namespace {

// The templates and scenes named in these tests are looked up below this folder of the test
// fixtures.
eng::EngineConfig Fixtures() {
    eng::EngineConfig c;
    c.assetsDir = PASTELLE_TEST_FIXTURES "/ads";
    return c;
}

// Gives -1 when the viewer has no canvas or its canvas has no camera, so a lost link shows up as a
// failed comparison with 3 and not as a crash.
float DepthOfCanvasCamera(const eng::SceneObject& viewer) {
    auto* canvas = viewer.GetComponent<eng::Canvas>();
    return canvas && canvas->worldCamera ? canvas->worldCamera->depth : -1;
}

}  // namespace

TEST(SceneInstance, CopiesTheTemplateAtRootsAndInsideObjectsAndTemplates) {
    TestEngine engine(Fixtures());
    ASSERT_TRUE(engine.SwitchSceneNow("Viewers"));
    std::vector<std::string> roots;
    for (auto* r : engine.Roots()) roots.push_back(r->Name());
    EXPECT_EQ(roots, (std::vector<std::string>{"Cam", "Viewer", "Holder"}));

    // The roots are Cam, Viewer and Holder, so index 1 is the copy placed at the scene's root, and
    // the other copy is looked up by path inside Holder.
    auto* top = engine.Roots()[1];
    auto* nested = engine.Roots()[2]->FindDescendant("Nest/Viewer");
    ASSERT_NE(nested, nullptr);
    // Each copy's canvas draws with its own camera, not with the scene root of that name.
    EXPECT_EQ(DepthOfCanvasCamera(*top), 3);
    EXPECT_EQ(DepthOfCanvasCamera(*nested), 3);
    // Equal depths would also come out if both canvases shared one camera, so the camera pointers
    // themselves must differ.
    EXPECT_NE(top->GetComponent<eng::Canvas>()->worldCamera.TryGet(),
        nested->GetComponent<eng::Canvas>()->worldCamera.TryGet());
}

TEST(SceneInstance, AMissingTemplateNamesTheFileAndLeavesNothingBuilt) {
    TestEngine engine(Fixtures());
    auto text = "<scene>\n  <object name=\"Before\"/>\n  <instance template=\"Templates/Nothing\"/>\n</scene>";
    // Reading stands outside the try because it has to succeed: the template is only looked for
    // while building. The instance is on the third line of the text, hence the 3 in the message.
    auto desc = eng::SceneFile::ReadScene(text, "Inline.scene");
    try {
        eng::SceneFile::BuildScene(engine, desc);
        FAIL() << "built a scene with a missing template";
    } catch (const eng::FileFormatError& e) {
        EXPECT_STREQ(e.what(), "Inline.scene:3: missing template 'Templates/Nothing'");
    }
    // Before comes ahead of the failing instance in the text, so an empty root list shows that
    // objects made before the error do not stay behind.
    EXPECT_TRUE(engine.Roots().empty());
}

TEST(SceneInstance, ATemplateThatIncludesItselfIsRefused) {
    TestEngine engine(Fixtures());
    // Loading a template that includes itself works; the loop is only found when copies are made.
    auto loop = engine.GetResources().Load<eng::ObjectTemplate>("Templates/Loop");
    ASSERT_TRUE(loop);
    try {
        eng::SceneFile::Instantiate(engine, *loop->root, nullptr);
        FAIL() << "instantiated an endless template";
    } catch (const eng::FileFormatError& e) {
        EXPECT_NE(std::string(e.what()).find("template 'Templates/Loop' includes itself"), std::string::npos)
            << e.what();
    }
    EXPECT_TRUE(engine.Roots().empty());
}

TEST(SceneInstance, MisformedInstanceElementsAreRefusedWhenRead) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"<scene><instance/></scene>", "S.scene:1: instance without a template"},
        {"<scene><instance template=\"T\" name=\"X\"/></scene>", "S.scene:1: unknown instance attribute 'name'"},
        {"<scene><instance template=\"T\"><object name=\"A\"/></instance></scene>",
            "S.scene:1: an instance cannot hold elements"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            eng::SceneFile::ReadScene(c.text, "S.scene");
            // FAIL returns from the whole test, so the first element wrongly accepted also skips
            // the cases after it.
            FAIL() << "accepted";
        } catch (const eng::FileFormatError& e) { EXPECT_STREQ(e.what(), c.message); }
    }
}
