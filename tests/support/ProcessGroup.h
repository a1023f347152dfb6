#pragma once
// A program a test starts (an X server, a window manager, the player) in a process group of
// its own, so that it and whatever it starts end together when the object goes, whether the
// test passed or failed; and when the test process is interrupted (Ctrl+C, SIGTERM, SIGHUP)
// or dies, as its own group no longer gets the terminal's signals: the groups still running
// are killed before the test process ends by the signal, and the program gets SIGKILL when
// the test process dies by any other means.
#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace pastelle::test {

class ProcessGroup {
public:
    struct Options {
        std::optional<std::vector<std::string>> environment;  // "NAME=value"; none: this process's
        std::filesystem::path standardError = "/dev/null";    // where its standard error goes
        std::vector<int> closeInChild;                        // descriptors the program must not keep
    };

    // Starts `argv[0]` (looked up on PATH when it holds no "/"); throws std::runtime_error
    // when it cannot.
    ProcessGroup(const std::vector<std::string>& argv, const Options& options);
    // End().
    ~ProcessGroup();
    ProcessGroup(const ProcessGroup&) = delete;
    ProcessGroup& operator=(const ProcessGroup&) = delete;

    pid_t Pid() const { return m_pid; }
    // Whether the program has ended (then its status is known), without waiting.
    bool Exited();
    // Its exit status (128 + the signal for one killed), waiting for it to end.
    int Wait();
    // SIGTERM to the whole group, up to `graceSeconds` for the program to end, then SIGKILL
    // to whatever of the group is left; returns once the program has been reaped.
    void End(double graceSeconds = 5);

private:
    void Reaped(int status);

    pid_t m_pid = -1;
    std::optional<int> m_status;
};

}  // namespace pastelle::test
