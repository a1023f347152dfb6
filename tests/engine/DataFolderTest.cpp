// An engine given no data folder has one of its own, gone with it: parallel test processes
// never share one and a suite run leaves none behind. One it is given is its caller's.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/ProcessTestFolder.h"
#include "tests/support/TestEngine.h"

namespace {
namespace fs = std::filesystem;

TEST(EngineDataFolder, OneOfItsOwnWhenGivenNoneGoneWithItAndAGivenOneKept) {
    fs::path first, second;
    const fs::path given = ProcessTestFolder("engine-data");
    fs::create_directories(given);
    {
        TestEngine a{TestEngine::CoreOnly{}, {.dataDir = ""}};
        first = eng::Application::PersistentDataPath();
        TestEngine b{TestEngine::CoreOnly{}, {.dataDir = ""}};
        second = eng::Application::PersistentDataPath();
        EXPECT_NE(first, second);
        EXPECT_TRUE(fs::is_directory(first));
        EXPECT_EQ(first.parent_path(), fs::temp_directory_path());
        std::ofstream(second / "save.xml") << "<kept while the engine runs/>";
        TestEngine c{TestEngine::CoreOnly{}, {.dataDir = given.string()}};
        EXPECT_EQ(fs::path(eng::Application::PersistentDataPath()), given);
    }
    EXPECT_FALSE(fs::exists(first));
    EXPECT_FALSE(fs::exists(second));
    EXPECT_TRUE(fs::is_directory(given));
}

}  // namespace
