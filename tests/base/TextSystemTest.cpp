// Plain data objects as XML text: packaged resources, the persistent data folder and the
// packaged files folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "BaseWorld.h"
#include "base/GameManager.h"
#include "base/TextSystem.h"
#include "engine/core/Platform.h"
#include "engine/data/Files.h"

namespace base_tests {
namespace {

namespace fs = std::filesystem;
using base::TextSystem;

// Sends a small data object through the routes of TextSystem: packaged resources, the persistent
// data folder, the packaged files folder read in the background, and the task that copies from the
// latter into the data folder. The object's XML table drives both reading and writing, and its
// equality operator judges the result. A read that fails gives nullopt and a refused write gives
// false; whether a warning is logged as well differs by route, so the tests check the log too.
// Background work needs frames to be stepped before its result can be seen.
struct Sample {
    std::string Name;
    std::int32_t Count = 0;
    std::optional<std::string> Note;
    std::vector<std::string> Tags;
    // Built once, on the first call, and shared from then on. Name is stored as an attribute and
    // the other fields as child elements. A new field needs an entry here as well, or it is left
    // out of the text and a round trip loses it.
    static const eng::XmlClass<Sample>& XmlTable() {
        static const auto table = eng::XmlClass<Sample>("Sample")
                                      .Attribute("Name", &Sample::Name)
                                      .Element("Count", &Sample::Count)
                                      .Element("Note", &Sample::Note)
                                      .Element("Tags", &Sample::Tags);
        return table;
    }
    // Compares each field, so the round-trip checks also cover fields added later.
    friend bool operator==(const Sample&, const Sample&) = default;
};

// Note stays unset and Tags empty, which fits the short files that hold little more than a name.
Sample Named(std::string name, std::int32_t count = 0) {
    Sample s;
    s.Name = std::move(name);
    s.Count = count;
    return s;
}

class TextSystemTest : public ::testing::Test {
protected:
    // A plain join without any check of the name, so a test can look at the file itself and not
    // through TextSystem.
    std::string DataFile(const std::string& name) { return eng::Application::PersistentDataPath() + "/" + name; }
    // Gives the warnings in the order logged. Tests compare the whole list, so one warning too
    // many fails as surely as one missing.
    std::vector<std::string> Warnings() {
        std::vector<std::string> out;
        for (auto& l : world.log.Lines())
            if (l.level == eng::LogLevel::Warning) out.push_back(l.text);
        return out;
    }
    BaseWorld world;
};

TEST_F(TextSystemTest, TheFirstCallMakesTheLoaderAndLaterCallsKeepIt) {
    base::TextLoader* before = TextSystem::CurrentLoader();
    TextSystem::ReadFromResourcesPath<Sample>("Tests/Text/Sample");
    base::TextLoader* made = TextSystem::CurrentLoader();
    ASSERT_TRUE(made);
    EXPECT_TRUE(dynamic_cast<base::XMLLoader*>(made));
    // The loader is shared state that may already exist from an earlier test in the same run.
    // Alone, this test sees null here; after others, it must find the same loader kept.
    if (before) { EXPECT_EQ(before, made); }
    TextSystem::ReadFromPersistentPath<Sample>("");
    EXPECT_EQ(TextSystem::CurrentLoader(), made);
}

TEST_F(TextSystemTest, ReadsPackagedTextResourcesNamedWithOrWithoutTheirExtension) {
    const Sample card{"card", 3, std::nullopt, {"pink", "star"}};
    // The path is cut at its first dot, not its last. "Tests/Data.old/Sample.xml" thus becomes
    // "Tests/Data", which holds the object named outer, and ".xml" becomes the empty path.
    struct Case {
        std::string path;
        std::optional<Sample> expected;
    } cases[] = {
        {"Tests/Text/Sample", card},
        {"Tests/Text/Sample.xml", card},
        {"Tests/Data.old/Sample.xml", Named("outer")},  // cut at the folder's "."
        {"Tests/Text/Missing", std::nullopt},
        {"Tests/Text/Words", std::nullopt},  // not XML of the class
        {"", std::nullopt},
        {".xml", std::nullopt},
    };
    for (auto& c : cases) EXPECT_EQ(TextSystem::ReadFromResourcesPath<Sample>(c.path), c.expected) << c.path;
    // This route is silent: neither a missing resource nor text that is not XML of the class
    // leaves a log line.
    EXPECT_TRUE(world.log.Lines().empty());
}

TEST_F(TextSystemTest, WritesAndReadsBackTheSameObjectReplacingTheWholeFile) {
    Sample first{"first", 12, std::string("a note"), {"x", "y", "z"}};
    ASSERT_TRUE(TextSystem::WriteToPersistentPath("card.xml", first));
    EXPECT_EQ(TextSystem::ReadFromPersistentPath<Sample>("card.xml"), first);
    std::string text = eng::Files::ReadAllText(DataFile("card.xml"));
    // Searching backwards from position 0 can only match at the very start, so this asks whether
    // the text begins with the XML declaration.
    EXPECT_EQ(text.rfind("<?xml", 0), 0u) << text;

    // Shorter than the first object on purpose: a write that did not truncate the file would leave
    // the old tail behind.
    Sample shorter = Named("b");
    ASSERT_TRUE(TextSystem::WriteToPersistentPath("card.xml", shorter));
    EXPECT_EQ(TextSystem::ReadFromPersistentPath<Sample>("card.xml"), shorter);
    EXPECT_EQ(eng::Files::ReadAllText(DataFile("card.xml")).find("a note"), std::string::npos);
}

TEST_F(TextSystemTest, NothingIsWrittenForAnEmptyPathOrNoObject) {
    EXPECT_FALSE(TextSystem::WriteToPersistentPath("", Named("x")));
    // The type is spelled out because nullptr gives the compiler nothing to deduce it from.
    EXPECT_FALSE(TextSystem::WriteToPersistentPath<Sample>("none.xml", nullptr));
    EXPECT_FALSE(eng::Files::Exists(DataFile("none.xml")));
    // An empty path is turned away silently, while a named file that is missing is reported, as
    // the next test shows.
    EXPECT_EQ(TextSystem::ReadFromPersistentPath<Sample>(""), std::nullopt);
    EXPECT_TRUE(world.log.Lines().empty());
}

TEST_F(TextSystemTest, AMissingPersistentFileIsReportedWithItsFullPath) {
    EXPECT_EQ(TextSystem::ReadFromPersistentPath<Sample>("missing.xml"), std::nullopt);
    EXPECT_EQ(Warnings(), std::vector<std::string>{"ReadFromPersistentPath is error! path=" + DataFile("missing.xml")});
}

TEST_F(TextSystemTest, PathsLeadingOutOfTheDataFolderAreRefused) {
    // A file beside the data folder, tried below in two spellings: a relative path that climbs out
    // and the full absolute path.
    const std::string outside =
        (fs::path(eng::Application::PersistentDataPath()).parent_path() / "escaped.xml").string();
    // A file left by an earlier run would spoil the check that nothing was written.
    fs::remove(outside);
    EXPECT_FALSE(TextSystem::WriteToPersistentPath("../escaped.xml", Named("x")));
    EXPECT_FALSE(TextSystem::WriteToPersistentPath(outside, Named("x")));
    EXPECT_FALSE(fs::exists(outside));
    // Now a readable file with a valid object is there, so the nullopt results below come from the
    // refusal and not from a missing file.
    eng::Files::WriteAllText(outside, "<Sample Name=\"outside\"/>");
    EXPECT_EQ(TextSystem::ReadFromPersistentPath<Sample>("../escaped.xml"), std::nullopt);
    EXPECT_EQ(TextSystem::ReadFromPersistentPath<Sample>(outside), std::nullopt);
    fs::remove(outside);
    EXPECT_EQ(Warnings(),
        (std::vector<std::string>{"WriteToPersistentPath is error! path=../escaped.xml",
            "WriteToPersistentPath is error! path=" + outside, "ReadFromPersistentPath is error! path=../escaped.xml",
            "ReadFromPersistentPath is error! path=" + outside}));
    // A sub-folder name that merely starts with dots stays inside.
    fs::create_directories(DataFile("..saves"));
    EXPECT_TRUE(TextSystem::WriteToPersistentPath("..saves/card.xml", Named("kept")));
    EXPECT_EQ(TextSystem::ReadFromPersistentPath<Sample>("..saves/card.xml"), Named("kept"));
}

TEST_F(TextSystemTest, ReadsThePackagedFilesFolderInTheBackground) {
    // Collects each call, so the size checks that the callback ran exactly once and the entry
    // checks what it was given.
    std::vector<std::optional<Sample>> got;
    TextSystem::ReadFromSteamingAssetsPathAsync<Sample>(
        "Data/Sample.xml", [&](std::optional<Sample> s) { got.push_back(s); });
    EXPECT_TRUE(got.empty()) << "the file arrives on a later frame";
    world.engine.StepFrames(3);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], (Named("streamed", 7)));
    EXPECT_TRUE(Warnings().empty());

    // Without a callback it still reads and calls nothing.
    TextSystem::ReadFromSteamingAssetsPathAsync<Sample>("Data/Sample.xml", nullptr);
    world.engine.StepFrames(3);
    EXPECT_EQ(world.engine.RunningTaskCount(), 0u);
}

TEST_F(TextSystemTest, TheBackgroundReadReportsAnEmptyOrMissingPathAndNeverCallsBack) {
    int calls = 0;
    for (const std::string path : {"", "Data/Missing.xml", "../Resources/Tests/Data.xml"})
        TextSystem::ReadFromSteamingAssetsPathAsync<Sample>(path, [&](std::optional<Sample>) { ++calls; });
    world.engine.StepFrames(3);
    EXPECT_EQ(calls, 0);
    // One warning for each path, in the order of the calls. The path is logged as the caller gave
    // it, not as a full path as in ReadFromPersistentPath.
    EXPECT_EQ(Warnings(),
        (std::vector<std::string>{"ReadFromSteamingAssetsPath() is error! path=",
            "ReadFromSteamingAssetsPath() is error! path=Data/Missing.xml",
            "ReadFromSteamingAssetsPath() is error! path=../Resources/Tests/Data.xml"}));
}

TEST_F(TextSystemTest, TheCopyTaskCopiesAPackagedFileIntoTheDataFolder) {
    // The sub-folder is made up front, so this test does not show whether the copy would create
    // it.
    fs::create_directories(DataFile("Data"));
    auto& host = base::GameManager::Instance();
    // StartTask runs the task up to its first wait within the call. That is why the task counts as
    // running here, while the bad paths below are already done when the call returns.
    host.StartTask(base::TextLoader::CopyToPersistentDataPath("Data/Sample.xml"));
    EXPECT_EQ(world.engine.RunningTaskCount(), 1u) << "waits for its request";
    world.engine.StepFrames(2);
    EXPECT_EQ(world.engine.RunningTaskCount(), 0u);
    EXPECT_EQ(TextSystem::ReadFromPersistentPath<Sample>("Data/Sample.xml"), (Named("streamed", 7)));

    // An empty path or a missing source ends the task in its first step; an empty body writes nothing.
    for (const std::string path : {"", "Data/Missing.xml", "../Resources/Tests/Data.xml"}) {
        host.StartTask(base::TextLoader::CopyToPersistentDataPath(path));
        EXPECT_EQ(world.engine.RunningTaskCount(), 0u) << path;
    }
    host.StartTask(base::TextLoader::CopyToPersistentDataPath("Empty.xml"));
    world.engine.StepFrames(2);
    EXPECT_FALSE(eng::Files::Exists(DataFile("Empty.xml")));
    // The copy task raises no warning for the same three paths that the background read reports.
    // Info lines are allowed.
    for (auto& line : world.log.Lines()) EXPECT_EQ(line.level, eng::LogLevel::Info) << line.text;
}

}  // namespace
}  // namespace base_tests
