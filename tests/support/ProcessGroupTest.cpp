// What a test starts ends with it, whole: at the end of its object, when the test process is
// interrupted, and when it dies.
#include "tests/support/ProcessGroup.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "tests/support/ProcessTestFolder.h"

namespace pastelle::test {
namespace {
namespace fs = std::filesystem;

// A program that ignores SIGTERM and has started a helper of its own, which writes its pid
// to `pidFile` and lives long after any test.
std::vector<std::string> Stubborn(const fs::path& pidFile) {
    return {"sh", "-c", "trap '' TERM; sleep 600 & echo $! > '" + pidFile.string() + "'; wait"};
}

// The pid written to `file`, once there is one.
pid_t PidIn(const fs::path& file) {
    for (int i = 0; i < 2000; ++i) {  // a stand-in's output is due within milliseconds; 20 s at most
        pid_t pid = 0;
        if (std::ifstream(file) >> pid && pid > 0) return pid;
        usleep(10000);
    }
    return 0;
}

// Gone, or a zombie no one has reaped (where the first process does not reap orphans).
bool Runs(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    if (text.empty()) return false;
    char state = text[text.rfind(')') + 2];
    return state != 'Z' && state != 'X';
}

// Gone within a while: a killed process is taken down by the kernel, not at once.
bool Ends(pid_t pid) {
    for (int i = 0; i < 500 && Runs(pid); ++i) usleep(10000);
    return !Runs(pid);
}

TEST(ProcessGroup, EndsTheProgramAndWhatItStartedEvenWhenItIgnoresSigterm) {
    const fs::path folder = ProcessTestFolder("process-group");
    fs::create_directories(folder);
    const fs::path pidFile = folder / "helper.pid";
    pid_t leader = 0, helper = 0;
    {
        ProcessGroup group(Stubborn(pidFile), {});
        leader = group.Pid();
        helper = PidIn(pidFile);
        ASSERT_GT(helper, 0);
        EXPECT_EQ(getpgid(helper), leader) << "the helper is in the program's group";
        EXPECT_NE(getpgid(leader), getpgid(0)) << "a group of its own, not the test's";
        group.End(0.2);
        EXPECT_TRUE(group.Exited());
        EXPECT_EQ(group.Wait(), 128 + SIGKILL);
    }
    EXPECT_TRUE(Ends(helper));

    ProcessGroup quick({"sh", "-c", "exit 3"}, {});
    EXPECT_EQ(quick.Wait(), 3);
}

TEST(ProcessGroup, AnInterruptedOrDeadTestProcessTakesItsProgramsWithIt) {
    const fs::path folder = ProcessTestFolder("process-group");
    fs::create_directories(folder);
    for (int signal : {SIGINT, SIGTERM, SIGKILL}) {
        const fs::path pidFile = folder / ("helper-" + std::to_string(signal) + ".pid");
        const fs::path leaderFile = folder / ("leader-" + std::to_string(signal) + ".pid");
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child == 0) {
            ProcessGroup group({"sleep", "600"}, {});
            std::ofstream(leaderFile) << group.Pid();
            ProcessGroup stubborn(Stubborn(pidFile), {});
            PidIn(pidFile);
            raise(signal);
            _exit(0);
        }
        const pid_t helper = PidIn(pidFile), leader = PidIn(leaderFile);
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << "ended by the signal " << signal;
        EXPECT_TRUE(Ends(leader)) << signal;
        if (signal != SIGKILL) { EXPECT_TRUE(Ends(helper)) << "the whole group, at signal " << signal; }
        if (Runs(helper)) kill(helper, SIGKILL);
    }
}

}  // namespace
}  // namespace pastelle::test
