// UI component kinds as scene and template files set them, working through the real
// layout and input path once loaded.
#include <gtest/gtest.h>

#include "RectMatchers.h"
#include "UITree.h"
#include "engine/core/SceneFile.h"
#include "engine/graphics/DrawList.h"
#include "tests/support/Tap.h"
#include "tests/support/TestEngine.h"

using eng::SceneObject;

// Loads a scene and two templates from the UI fixtures and checks that what the files say arrives
// in the component fields, then taps the loaded objects to see them respond. Each test builds its
// own engine, so nothing carries over between tests. A template instance placed beneath the
// scene's root is followed from hidden to covering what lies under it, and a template with a bad
// value must fail when instantiated and leave no object behind.
TEST(UIFiles, SceneFieldsReachTheComponents) {
    TestEngine engine(UIConfig(1600, 720));
    ASSERT_TRUE(engine.SwitchSceneNow("UIFields"));

    SceneObject& root = *engine.Find("UIRoot");
    auto& canvas = *root.GetComponent<eng::Canvas>();
    EXPECT_EQ(canvas.renderMode, eng::CanvasRenderMode::ScreenSpaceCamera);
    EXPECT_EQ(canvas.sortingOrder, 100);
    EXPECT_EQ(canvas.worldCamera.TryGet(), engine.Find("UICamera")->GetComponent<eng::Camera>());
    EXPECT_EQ(canvas.DrawingCamera(), canvas.worldCamera.TryGet());
    // Height alone decides the scale here: 720 / 1080 is about 0.667 pixels a unit. The title's
    // expected rectangle further down rests on the same number.
    EXPECT_NEAR(canvas.ScaleFactor(), 720.0f / 1080, 1e-5);
    EXPECT_EQ(root.Layer(), eng::Layers::NameToLayer("UI"));

    SceneObject& panel = *root.FindDescendant("Panel");
    auto& group = *panel.GetComponent<eng::CanvasGroup>();
    EXPECT_FLOAT_EQ(group.Alpha(), 0.5f);
    auto& image = *panel.GetComponent<eng::Image>();
    ASSERT_TRUE(image.GetSprite());
    EXPECT_EQ(image.GetSprite()->Path(), "UI/Banner");
    // The alpha 0xCC / 255 is 0.8 and stays the image's own; the group's 0.5 is not multiplied
    // into this field.
    EXPECT_EQ(image.color, eng::Color::FromHex(0xFFB38A, 0xCC / 255.0f));
    EXPECT_TRUE(image.preserveAspect);

    auto& title = *root.FindDescendant("Panel/Title")->GetComponent<eng::Text>();
    EXPECT_EQ(title.GetText(), "你好, Pastelle");
    EXPECT_EQ(title.fontSize, 64);
    EXPECT_EQ(title.alignment, eng::TextAlign::UpperLeft);
    EXPECT_FALSE(title.raycastTarget);
    // 40 reference units from the top and the sides, 160 high, at 2/3 pixel a unit.
    EXPECT_TRUE(RectNear(
        eng::ScreenRectOf(title.Owner()), {40 * 2 / 3.0f, 40 * 2 / 3.0f, 1600 - 80 * 2 / 3.0f, 160 * 2 / 3.0f}));

    auto& music = *root.FindDescendant("Panel/Music")->GetComponent<eng::Toggle>();
    // The starting state matters: the tap below flips the toggle, so one loaded as on would end up
    // off.
    EXPECT_FALSE(music.IsOn());

    int plays = 0;
    root.FindDescendant("Panel/Play")->GetComponent<eng::Button>()->onClick += [&plays] { ++plays; };
    EXPECT_TRUE(TapUI(engine, "Panel/Play"));
    EXPECT_TRUE(TapUI(engine, "Music"));
    EXPECT_EQ(plays, 1);
    EXPECT_TRUE(music.IsOn());
}

TEST(UIFiles, ATemplateInstanceUnderTheRoot) {
    TestEngine engine(UIConfig(1600, 720));
    ASSERT_TRUE(engine.SwitchSceneNow("UIFields"));
    auto dialog = engine.GetResources().Load<eng::ObjectTemplate>("Templates/Dialog");
    ASSERT_TRUE(dialog);
    SceneObject& instance = eng::SceneFile::Instantiate(engine, *dialog->root, engine.Find("UIRoot"));
    int closes = 0;
    instance.FindChild("Close")->GetComponent<eng::Button>()->onClick += [&closes] { ++closes; };

    EXPECT_FALSE(TapUI(engine, "Dialog/Close"));  // hidden
    instance.GetComponent<eng::CanvasGroup>()->SetState(1, true, true);
    EXPECT_TRUE(TapUI(engine, "Dialog/Close"));
    EXPECT_EQ(closes, 1);
    // The dialog's background now covers the panel's button.
    int plays = 0;
    engine.Find("Play")->GetComponent<eng::Button>()->onClick += [&plays] { ++plays; };
    // The result is true although the button's handler does not run, so it does not prove that a
    // click landed; the counter does.
    EXPECT_TRUE(TapUI(engine, "Panel/Play"));
    EXPECT_EQ(plays, 0);
}

TEST(UIFiles, UnknownAlignmentNamesAreRefused) {
    TestEngine engine(UIConfig());
    auto bad = engine.GetResources().Load<eng::ObjectTemplate>("Templates/BadAlignment");
    // Loading succeeds even with the bad value in the file; the refusal comes only when the
    // template is instantiated.
    ASSERT_TRUE(bad);
    try {
        eng::SceneFile::Instantiate(engine, *bad->root, nullptr);
        // FAIL returns from the test at once, so the check after the try block is skipped when
        // nothing was thrown.
        FAIL() << "expected an error";
    } catch (const eng::FileFormatError& e) {
        EXPECT_NE(std::string(e.what()).find("unknown value 'Centre'"), std::string::npos) << e.what();
    }
    EXPECT_EQ(engine.Find("Label"), nullptr);
}
