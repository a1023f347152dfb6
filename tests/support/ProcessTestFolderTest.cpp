// A test process's folders go when it ends, however its tests went; what a killed
// process leaves is removed by the next one.
#include "tests/support/ProcessTestFolder.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using process_test_folder_detail::FolderOf;

// Runs `body` in a child process and waits for it to end; the child's pid.
template <class F> pid_t InChild(F body) {
    std::fflush(nullptr);  // or the child would write what is buffered a second time
    const pid_t child = ::fork();
    if (child == 0) {
        body();
        std::_Exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

void MakeFolderWithAFile(const fs::path& folder) {
    fs::create_directories(folder / "inner");
    std::ofstream(folder / "inner" / "note.txt") << "kept until the process ends";
}

// Nothing in this test process may name a folder before the children have run: the
// first naming is what removes a dead process's folders.
TEST(ProcessTestFolder, GoesWithItsProcessAndWhatAKilledOneLeftGoesWithTheNext) {
    const pid_t failed = InChild([] {
        MakeFolderWithAFile(ProcessTestFolder("probe"));
        std::exit(1);  // as a test main whose tests failed
    });
    EXPECT_FALSE(fs::exists(FolderOf("probe", failed)));

    const pid_t killed = InChild([] {
        MakeFolderWithAFile(ProcessTestFolder("probe"));
        std::raise(SIGKILL);
    });
    ASSERT_TRUE(fs::exists(FolderOf("probe", killed))) << "a killed process cannot clean up";
    // A folder of a process that still runs stays, even without a registration.
    const fs::path running = FolderOf("probe", ::getppid());
    const bool runningExisted = fs::exists(running);
    fs::create_directories(running);

    const fs::path own = ProcessTestFolder("probe");
    EXPECT_EQ(own, FolderOf("probe", ::getpid()));
    EXPECT_FALSE(fs::exists(FolderOf("probe", killed)));
    EXPECT_TRUE(fs::exists(running));
    if (!runningExisted) fs::remove_all(running);

    // A child forked after the folders were named ends without taking them along.
    MakeFolderWithAFile(own);
    InChild([] { std::exit(0); });
    EXPECT_TRUE(fs::exists(own / "inner" / "note.txt"));
}

}  // namespace
