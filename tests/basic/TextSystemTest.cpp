/*
 * Checks how TextSystem reads and writes CardData as XML in packaged resources, in the persistent
 * data folder and in the streaming assets. Resource and persistent reads return at once, with null
 * for a failure, while a streaming read hands its result to a callback on a later frame, so those
 * tests step the engine before they look. Expected failures are compared with the log lines that
 * BasicWorld collects. The last two tests run the copy task through GameManager and show that a
 * plain TextLoader yields nothing.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "BasicWorld.h"
#include "CardData.h"
#include "Probes.h"
#include "basic/GameManager.h"
#include "basic/TextLoader.h"
#include "basic/TextSystem.h"
#include "engine/core/Platform.h"
#include "engine/data/Files.h"

namespace basic_tests {
namespace {

using namespace Vantrel::Basic_Tovarin;
namespace fs = std::filesystem;

class TextSystemTest : public ::testing::Test {
protected:
    // Members are built before this body runs, so the module is registered while world already
    // exists.
    TextSystemTest() { RegisterStandardModule(); }
    BasicWorld world;
    std::string Persistent(const std::string& rel) const { return eng::Application::PersistentDataPath() + "/" + rel; }
};

TEST_F(TextSystemTest, PackagedTextIsFoundWithOrWithoutItsExtensionCutAtTheFirstDot) {
    // No service runs yet; the read on the next line is what starts it.
    EXPECT_FALSE(TextSystem::IsInit());
    auto card = TextSystem::ReadFromResourcesPath<CardData>("Tests/Text/Card.xml");
    EXPECT_TRUE(TextSystem::IsInit());
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->Title, "Sunny card");
    EXPECT_EQ(card->Stickers, 3);
    EXPECT_EQ(TextSystem::ReadFromResourcesPath<CardData>("Tests/Text/Card")->Title, "Sunny card");
    // The cut is at the first dot of the whole path, not at the extension:
    // "Tests/Text/Dotted.v2/Card.xml" becomes "Tests/Text/Dotted", whose card is titled "before
    // the dot".
    EXPECT_EQ(TextSystem::ReadFromResourcesPath<CardData>("Tests/Text/Dotted.v2/Card.xml")->Title, "before the dot");

    // Nothing to read: none, and nothing logged.
    EXPECT_EQ(TextSystem::ReadFromResourcesPath<CardData>(""), nullptr);
    EXPECT_EQ(TextSystem::ReadFromResourcesPath<CardData>("Tests/Text/Nothing"), nullptr);
    EXPECT_EQ(TextSystem::ReadFromResourcesPath<CardData>("Tests/Text/NotACard"), nullptr);
    // The log was never cleared in this test, so this covers the successful reads as well as the
    // three that gave null.
    EXPECT_TRUE(world.log.Lines().empty());
}

TEST_F(TextSystemTest, TheServiceStartsOnFirstUseAndAgainAfterClear) {
    TextSystem::ReadFromResourcesPath<CardData>("Tests/Text/Card");
    GameManager::Instance();
    // The game manager starts in this frame and finds the text service already running; it must
    // leave it so.
    world.engine.Step();
    EXPECT_TRUE(TextSystem::IsInit());
    TextSystem::Clear();
    EXPECT_FALSE(TextSystem::IsInit());
    EXPECT_NE(TextSystem::ReadFromResourcesPath<CardData>("Tests/Text/Card"), nullptr);
    EXPECT_TRUE(TextSystem::IsInit());
}

TEST_F(TextSystemTest, AWrittenObjectReadsBackAndAWriteReplacesTheWholeFile) {
    CardData card{"A long title that is longer than the next one", 7};
    ASSERT_TRUE(TextSystem::WriteToPersistentPath("card.xml", &card));
    const std::string text = eng::Files::ReadAllText(Persistent("card.xml"));
    // rfind with position 0 can match only at the start, so this asks whether the text begins with
    // the XML declaration.
    EXPECT_EQ(text.rfind("<?xml", 0), 0u);
    EXPECT_NE(text.find("xmlns:xsi="), std::string::npos);

    // This title is 40 characters shorter than the first (5 against 45). A write that did not
    // truncate would leave the end of the old text behind the new, and one that appended would
    // keep the old word "longer".
    CardData shorter{"Short", 1};
    ASSERT_TRUE(TextSystem::WriteToPersistentPath("card.xml", &shorter));
    auto back = TextSystem::ReadFromPersistentPath<CardData>("card.xml");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Title, "Short");
    EXPECT_EQ(back->Stickers, 1);
    EXPECT_EQ(eng::Files::ReadAllText(Persistent("card.xml")).find("longer"), std::string::npos);
}

TEST_F(TextSystemTest, PersistentFailuresWarnWithTheFullPath) {
    const std::string folder = eng::Application::PersistentDataPath();
    // Where a write that escaped the data folder would land: clear before, and after.
    const fs::path outside[] = {fs::path(folder).parent_path() / "escape.xml", "/tmp/pastelle-escape.xml"};
    const auto removeOutside = [&outside] {
        // remove returns false for a path that does not exist instead of throwing, so this can run
        // when there is nothing to clear.
        for (const fs::path& f : outside) fs::remove(f);
    };
    removeOutside();
    CardData card{"x", 1};
    struct Case {
        std::string what;
        std::function<bool()> call;
        std::string warning;
    };
    // Each call gives false on failure; the reads turn a null result into false. The warnings show
    // how the path is built: a relative one is joined to the folder with "/", an empty one leaves
    // the folder alone with no slash, an absolute one stands as given, and ".." is printed
    // unresolved.
    std::vector<Case> cases{
        {"no object", [] { return TextSystem::WriteToPersistentPath<CardData>("none.xml", nullptr); },
            "WriteToPersistentPath() is error! path=" + folder + "/none.xml"},
        {"no path", [&] { return TextSystem::WriteToPersistentPath("", &card); },
            "WriteToPersistentPath() is error! path=" + folder},
        {"outside the folder", [&] { return TextSystem::WriteToPersistentPath("../escape.xml", &card); },
            "WriteToPersistentPath() is error! path=" + folder + "/../escape.xml"},
        {"absolute", [&] { return TextSystem::WriteToPersistentPath("/tmp/pastelle-escape.xml", &card); },
            "WriteToPersistentPath() is error! path=/tmp/pastelle-escape.xml"},
        {"missing subfolder", [&] { return TextSystem::WriteToPersistentPath("no/such/folder.xml", &card); },
            "WriteToPersistentPath() is error! path=" + folder + "/no/such/folder.xml"},
        {"missing file", [] { return TextSystem::ReadFromPersistentPath<CardData>("missing.xml") != nullptr; },
            "ReadFromPersistentPath is error! path=" + folder + "/missing.xml"},
        {"reading outside", [] { return TextSystem::ReadFromPersistentPath<CardData>("../card.xml") != nullptr; },
            "ReadFromPersistentPath is error! path=" + folder + "/../card.xml"},
    };
    for (auto& c : cases) {
        world.log.Clear();
        EXPECT_FALSE(c.call()) << c.what;
        ASSERT_FALSE(world.log.Lines().empty()) << c.what;
        EXPECT_EQ(world.log.Lines()[0], (eng::LogLine{eng::LogLevel::Warning, c.warning})) << c.what;
    }
    // The null object must be refused before a file is created for it.
    EXPECT_FALSE(fs::exists(folder + "/none.xml"));
    for (const fs::path& f : outside) EXPECT_FALSE(fs::exists(f)) << f;
    removeOutside();
}

TEST_F(TextSystemTest, PackagedFilesAreReadOnALaterFrame) {
    GameManager::Instance();
    world.engine.Step();
    // The loop below compares log lines, so logging has to be on by then.
    eng::Log::SetEnabled(true);
    std::vector<std::string> got;
    auto note = [&got](std::shared_ptr<CardData> c) { got.push_back(c ? c->Title.value_or("?") : "none"); };
    TextSystem::ReadFromSteamingAssetsPath<CardData>("Data/Card.xml", note);
    TextSystem::ReadFromSteamingAssetsPath<CardData>("Data/Bad.xml", note);
    // Neither read may call back from inside the call itself, even though both files exist.
    EXPECT_TRUE(got.empty());
    world.engine.StepFrames(2);
    // A file that cannot be parsed still calls back, with null, and the results come in the order
    // of the requests.
    EXPECT_EQ(got, (std::vector<std::string>{"Sunny card", "none"}));

    for (std::string path : {"Data/Missing.xml", "", "../basic/Scenes/Tests-Start.scene"}) {
        world.log.Clear();
        TextSystem::ReadFromSteamingAssetsPath<CardData>(path, note);
        // A missing file, an empty path and a path leading out of the folder are reported during
        // the call, before any frame is stepped.
        EXPECT_EQ(world.log.Texts(), std::vector<std::string>{"ReadFromSteamingAssetsPath() is error! path=" + path});
    }
    world.engine.StepFrames(2);
    // Still the two results from above: a read refused at once never reaches its callback.
    EXPECT_EQ(got.size(), 2u);
}

TEST_F(TextSystemTest, TheCopyTaskCopiesAPackagedFileAndSkipsAnEmptyOne) {
    GameManager& gm = GameManager::Instance();
    // The target folder is made here, so the test does not depend on the task creating it.
    fs::create_directories(Persistent("Data"));
    gm.StartTask(TextLoader::CopyToPersistentDataPath("Data/Card.xml"));
    gm.StartTask(TextLoader::CopyToPersistentDataPath("Data/Empty.xml"));
    gm.StartTask(TextLoader::CopyToPersistentDataPath("Data/Missing.xml"));
    world.engine.StepFrames(2);
    EXPECT_EQ(eng::Files::ReadAllText(Persistent("Data/Card.xml")),
        eng::Files::ReadAllText(FixtureAssets() + "/StreamingAssets/Data/Card.xml"));
    EXPECT_FALSE(fs::exists(Persistent("Data/Empty.xml")));
    EXPECT_FALSE(fs::exists(Persistent("Data/Missing.xml")));
    // An empty or missing source ends its task quietly: no file is left and no error gets out of
    // the engine's step.
    EXPECT_TRUE(world.engine.EscapedErrors().empty());
}

TEST(TextLoaderBase, TheBaseLoaderDoesNothing) {
    BasicWorld world;
    TextLoader loader;
    CardData card;
    bool called = false;
    loader.ReadFromSteamingAssetsPath<CardData>("Data/Card.xml", [&](std::shared_ptr<CardData>) { called = true; });
    EXPECT_EQ(loader.ReadFromResourcesPath<CardData>("Tests/Text/Card"), nullptr);
    EXPECT_EQ(loader.ReadFromPersistentPath<CardData>("card.xml"), nullptr);
    EXPECT_FALSE(loader.WriteToPersistentPath("card.xml", &card));
    // A streaming read calls back on a later frame, so called proves something only after some
    // frames have passed.
    world.engine.StepFrames(2);
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace basic_tests
