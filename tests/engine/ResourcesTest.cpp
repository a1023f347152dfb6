/*
 * Checks how resources are found by path and kind, shared while held, dropped and read again. Some
 * tests use the fixture tree, others write a small assets folder with a Resources folder inside
 * and start an engine on it. A path that names nothing gives null, while a file that is there but
 * cannot be used throws ResourceError; ReadTextResource answers both with an empty optional.
 * UnloadUnused only asks for the clean-up, which is done by the next Step, so tests step the
 * engine before they look at the result.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "Probe.h"
#include "engine/core/Log.h"
#include "engine/core/TextResource.h"
#include "tests/support/ProcessTestFolder.h"

class ResourceLoading : public ::testing::Test {
protected:
    TestEngine engine{TestEngine::CoreOnly{}, FixtureConfig()};
    // Bound to the engine above, which has to be declared first because members are initialised in
    // the order of their declaration.
    eng::Resources& res = engine.GetResources();
};

TEST_F(ResourceLoading, KindsPickTheirExtensions) {
    auto png = res.Load<eng::Sprite>("Sprites/dot");
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width, 4);
    EXPECT_EQ(png->height, 2);
    // Name is the last part of the path; neither it nor the path carries the file's extension.
    EXPECT_EQ(png->Name(), "dot");
    EXPECT_EQ(png->Path(), "Sprites/dot");
    auto svg = res.Load<eng::Sprite>("Sprites/star");
    ASSERT_TRUE(svg);
    EXPECT_EQ(svg->height, 80);
    EXPECT_EQ(res.Load<eng::TextAsset>("Text/greeting")->text, "hello 你好");
    // The same path as another kind names no resource.
    EXPECT_EQ(res.Load<eng::AudioClip>("Sprites/dot"), nullptr);
    EXPECT_EQ(res.Load<eng::TextAsset>("Sprites/star"), nullptr);
}

TEST_F(ResourceLoading, MissingIsNoneAndBrokenIsAnError) {
    // An empty path, one that climbs out of the folder and an absolute one count as missing, not
    // as errors.
    for (const char* path : {"Sprites/none", "", "../Scenes/First", "/etc/passwd"})
        EXPECT_EQ(res.Load<eng::Sprite>(path), nullptr) << path;
    EXPECT_THROW(res.Load<eng::Sprite>("Sprites/broken"), eng::ResourceError);
}

TEST_F(ResourceLoading, SharedWhileHeldAndFreedWhenUnused) {
    auto a = res.Load<eng::Sprite>("Sprites/dot");
    EXPECT_EQ(a, res.Load<eng::Sprite>("Sprites/dot"));
    // The returned pointer is dropped at once, so from here on nothing but the cache can be
    // keeping this sprite.
    res.Load<eng::Sprite>("Sprites/star");
    auto op = res.UnloadUnused();
    EXPECT_FALSE(op->IsDone());
    engine.Step();
    EXPECT_TRUE(op->IsDone());
    EXPECT_EQ(res.CachedCount(), 1u);  // only the held sprite stays
}

// A resource loaded once is given again from memory: its file is not looked for again,
// and once unloaded it is read anew.
TEST(ResourceCache, LoadedOnceIsNotLookedForAgain) {
    namespace fs = std::filesystem;
    fs::path assets = ProcessTestFolder("resources");
    fs::create_directories(assets / "Resources" / "Text");
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the next line runs.
    auto write = [&](const char* text) { std::ofstream(assets / "Resources" / "Text" / "note.txt") << text; };
    write("first");
    {
        eng::EngineConfig config;
        config.assetsDir = assets.string();
        TestEngine engine{TestEngine::CoreOnly{}, config};
        eng::Resources& res = engine.GetResources();
        auto first = res.Load<eng::TextAsset>("Text/note");
        ASSERT_TRUE(first);
        // With the file gone, a second load can only succeed from memory; a look at the disk would
        // give null.
        fs::remove(assets / "Resources" / "Text" / "note.txt");
        EXPECT_EQ(res.Load<eng::TextAsset>("Text/note"), first) << "held, and not looked for on disk";
        // The last holder has to let go first. A resource still held survives UnloadUnused, and
        // the load below would then give the old text.
        first.reset();
        write("second");
        res.UnloadUnused();
        engine.Step();
        auto again = res.Load<eng::TextAsset>("Text/note");
        ASSERT_TRUE(again);
        EXPECT_EQ(again->text, "second");
    }
}

// Data-file readers name a text resource with or without its extension and get none,
// silently, for whatever they cannot read.
TEST(TextResource, IsCutAtTheFirstDotAndNoneWithoutALogLineWhenItCannotBeRead) {
    namespace fs = std::filesystem;
    fs::path assets = ProcessTestFolder("text-resource");
    fs::create_directories(assets / "Resources" / "Text");
    // A folder with a dot in its name: the path is cut at the first dot, so "Data.v2/whatever.xml"
    // becomes "Data" and reads Data.xml, not anything in this folder.
    fs::create_directories(assets / "Resources" / "Data.v2");
    std::ofstream(assets / "Resources" / "Text" / "note.xml") << "note";
    std::ofstream(assets / "Resources" / "Data.xml") << "before the dot";
    // A file that opens but cannot be read: the process's own memory, read from address 0.
    fs::create_symlink("/proc/self/mem", assets / "Resources" / "Text" / "unreadable.xml");
    {
        eng::LogCapture log;
        eng::EngineConfig config;
        config.assetsDir = assets.string();
        TestEngine engine{TestEngine::CoreOnly{}, config};
        // Shows that this file really does fail to load, so that its row below tests a read error
        // and not a missing file. The log is cleared afterwards because only lines from
        // ReadTextResource matter.
        ASSERT_THROW(engine.GetResources().Load<eng::TextAsset>("Text/unreadable"), eng::ResourceError);
        log.Clear();
        struct Case {
            const char* path;
            std::optional<std::string> text;
        } cases[] = {
            {"Text/note", "note"},
            {"Text/note.xml", "note"},
            {"Data.v2/whatever.xml", "before the dot"},
            {"Text/missing", std::nullopt},
            {"", std::nullopt},
            {".xml", std::nullopt},
            {"Text/unreadable.xml", std::nullopt},
        };
        // The function takes no engine, so the one in this scope has to be alive while it is
        // called. The path ".xml" is empty once cut and gives none, like the empty path.
        for (const Case& c : cases) EXPECT_EQ(eng::ReadTextResource(c.path), c.text) << c.path;
        EXPECT_TRUE(log.Lines().empty());
    }
    // Comes after the inner scope, when the engine using the folder is gone.
    fs::remove_all(assets);
}

TEST_F(ResourceLoading, LoadAllGivesEveryResourceOfAKindInAFolder) {
    auto all = res.LoadAll<eng::TextAsset>("Text");
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0]->Path(), "Text/greeting");
    // One bad file makes the whole call throw; the good sprites beside it are not returned.
    EXPECT_THROW(res.LoadAll<eng::Sprite>("Sprites"), eng::ResourceError);  // the broken file spoils the folder
}

// A sprite's size comes from the SVG's root tag alone, wherever that tag sits in the file.
TEST(SvgSpriteSize, ComesFromTheRootTag) {
    namespace fs = std::filesystem;
    fs::path dir = ProcessTestFolder("svg");
    fs::create_directories(dir / "Resources");
    // The first row would give 9 if an inner tag were read. The second hides a tag in a comment
    // and puts a '>' inside a quoted attribute; having no width or height, it takes 64 by 32 from
    // the last two numbers of its viewBox.
    struct Case {
        const char* svg;
        int width, height;  // 0: an error
    } cases[] = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="40"><rect width="9" height="9"/></svg>)", 120,
            40},
        {"<?xml version=\"1.0\"?>\n<!-- not <svg width=\"1\"> -->\n<svg viewBox=\"0 0 64 32\" data-x='a>b'/>", 64, 32},
        {R"(<svg width="0" height="5"></svg>)", 0, 0},  // no usable width, no viewBox
        {R"(<picture width="10" height="10"/>)", 0, 0},
        {"<svg width=\"10\" height=\"10\"", 0, 0},  // cut short
        {"", 0, 0},
    };
    TestEngine engine{TestEngine::CoreOnly{}, {.assetsDir = dir.string(), .dataDir = ""}};
    int n = 0;
    for (const Case& c : cases) {
        // Each row gets a file name of its own, so no load can be answered with an earlier row's
        // sprite. The braces around the stream close the file before it is loaded.
        std::string name = "case" + std::to_string(n++);
        { std::ofstream(dir / "Resources" / (name + ".svg")) << c.svg; }
        if (c.width == 0) {
            EXPECT_THROW(engine.GetResources().Load<eng::Sprite>(name), eng::ResourceError) << c.svg;
            continue;
        }
        auto s = engine.GetResources().Load<eng::Sprite>(name);
        ASSERT_TRUE(s) << c.svg;
        EXPECT_EQ(s->width, c.width) << c.svg;
        EXPECT_EQ(s->height, c.height) << c.svg;
    }
}
