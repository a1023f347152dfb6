// Inputs the fuzzers found, read by the same code the game reads its files with. The
// fuzz build replays every committed input too; these cases say what each one must give.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneFile.h"
#include "engine/data/Files.h"
#include "engine/data/XmlSerializer.h"
#include "engine/ui/Widgets.h"
#include "tests/support/TestEngine.h"

namespace {

std::string Regression(const std::string& name) {
    return eng::Files::ReadAllText(std::string(PASTELLE_FUZZ_REGRESSIONS) + "/" + name);
}

eng::EngineConfig Config() {
    eng::EngineConfig config;
    config.assetsDir = PASTELLE_ASSETS_DIR;
    return config;
}

}  // namespace

// An object listing a Transform and then a RectTransform keeps both sets of fields on
// the one transform it ends up with (the Transform's fields were once applied to the
// replaced, destroyed transform).
TEST(FileRegression, TransformThenRectTransformBuildsOneTransform) {
    TestEngine engine(Config());
    const std::string text = Regression("scene_build/transform-then-rect-transform.scene");
    auto roots = eng::SceneFile::BuildScene(engine, eng::SceneFile::ReadScene(text, "both.scene"));
    ASSERT_EQ(roots.size(), 1u);
    eng::RectTransform* rect = roots[0]->GetRectTransform();
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->localPosition, (eng::Vec3{1, 2, 3}));
    EXPECT_EQ(rect->localScale, (eng::Vec3{2, 2, 1}));
    EXPECT_EQ(rect->anchorMin, (eng::Vec2{0, 1}));
    EXPECT_EQ(rect->SizeDelta(), (eng::Vec2{100, 50}));
    EXPECT_NE(roots[0]->GetComponent<eng::Image>(), nullptr);
}

// A field whose setter refuses its value fails the file like any other bad field: with
// the file, the line and the field in the message, and nothing left built.
TEST(FileRegression, RefusedFieldValueNamesFileAndLine) {
    TestEngine engine(Config());
    const std::string text = Regression("scene_build/unknown-culling-layer.scene");
    auto desc = eng::SceneFile::ReadScene(text, "cam.scene");
    try {
        eng::SceneFile::BuildScene(engine, desc);
        FAIL() << "an unknown layer was accepted";
    } catch (const eng::FileFormatError& e) {
        EXPECT_EQ(std::string(e.what()), "cam.scene:3: Camera.cullingMask: unknown layer 'Nowhere'");
    }
    EXPECT_EQ(engine.ObjectCount(), 0u);
}

namespace {
struct Note {
    std::string Text;
    std::string Tag;
    static const eng::XmlClass<Note>& XmlTable() {
        static const auto table = eng::XmlClass<Note>("Note").Element("Text", &Note::Text).Attribute("Tag", &Note::Tag);
        return table;
    }
};
}  // namespace

// Line ends and blanks in element text and attributes survive a write and a read: a raw
// carriage return in element text used to come back as a line feed, and text of blanks
// alone as an empty string.
TEST(FileRegression, LineEndsAndBlanksSurviveWriteAndRead) {
    for (const std::string value : {"a\rb", "a\r\nb", "a\nb", "\r", "end\r\n", " ", "\t", "\n", " \r\n ", "  a  "}) {
        const std::string written = eng::XmlSerializer::Write(Note{value, value});
        auto read = eng::XmlSerializer::Read<Note>(written);
        ASSERT_TRUE(read.has_value()) << written;
        EXPECT_EQ(read->Text, value) << written;
        EXPECT_EQ(read->Tag, value) << written;
    }
}
