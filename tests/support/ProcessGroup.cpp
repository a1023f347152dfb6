#include "tests/support/ProcessGroup.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <mutex>
#include <stdexcept>

extern char** environ;

namespace pastelle::test {
namespace {

// The groups still running, for a signal handler to kill: plain slots it can read safely.
constexpr int kSlots = 64;
std::atomic<pid_t> g_groups[kSlots];
constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};
struct sigaction g_before[3];

void KillRunningGroups(int signal) {
    for (auto& group : g_groups)
        if (pid_t pgid = group.load(); pgid > 0) kill(-pgid, SIGKILL);
    // Then as the signal would have done without us: the handler that was there, or the default.
    for (int i = 0; i < 3; ++i)
        if (kSignals[i] == signal) sigaction(signal, &g_before[i], nullptr);
    raise(signal);
}

void InstallHandlers() {
    static std::once_flag once;
    std::call_once(once, [] {
        struct sigaction action {};
        action.sa_handler = &KillRunningGroups;
        sigemptyset(&action.sa_mask);
        for (int i = 0; i < 3; ++i) {
            sigaction(kSignals[i], nullptr, &g_before[i]);
            if (g_before[i].sa_handler == SIG_IGN) continue;  // e.g. SIGHUP under nohup
            sigaction(kSignals[i], &action, nullptr);
        }
    });
}

void Register(pid_t pgid) {
    for (auto& group : g_groups) {
        pid_t free = 0;
        if (group.compare_exchange_strong(free, pgid)) return;
    }
}

void Unregister(pid_t pgid) {
    for (auto& group : g_groups) {
        pid_t expected = pgid;
        if (group.compare_exchange_strong(expected, 0)) return;
    }
}

std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> out;
    for (auto& t : texts) out.push_back(t.data());
    out.push_back(nullptr);
    return out;
}

}  // namespace

ProcessGroup::ProcessGroup(const std::vector<std::string>& argvIn, const Options& options) {
    if (argvIn.empty()) throw std::runtime_error("no program to start");
    InstallHandlers();
    std::vector<std::string> args = argvIn;
    std::vector<std::string> env;
    if (options.environment) env = *options.environment;
    else
        for (char** e = environ; *e; ++e) env.emplace_back(*e);
    std::vector<char*> argv = Pointers(args), envp = Pointers(env);
    const std::string errorFile = options.standardError.string();
    const pid_t parent = getpid();

    // Between fork and exec only what is safe in a child of a threaded process.
    m_pid = fork();
    if (m_pid < 0) throw std::runtime_error("cannot start " + argvIn[0]);
    if (m_pid == 0) {
        setpgid(0, 0);
        // The test process dying in any way the handlers cannot see (a crash, SIGKILL) kills it.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent) _exit(127);
        int error = open(errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (error >= 0) dup2(error, STDERR_FILENO);
        for (int fd : options.closeInChild) close(fd);
        execvpe(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    setpgid(m_pid, m_pid);  // also here, so that it is its own group before anyone signals it
    Register(m_pid);
}

ProcessGroup::~ProcessGroup() { End(); }

void ProcessGroup::Reaped(int status) {
    m_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    Unregister(m_pid);
}

bool ProcessGroup::Exited() {
    if (m_status) return true;
    // Seen ended but not yet reaped, the group's id cannot be taken by another process
    // while what is left of the group is killed.
    siginfo_t info{};
    if (waitid(P_PID, id_t(m_pid), &info, WEXITED | WNOHANG | WNOWAIT) != 0 || info.si_pid == 0) return false;
    kill(-m_pid, SIGKILL);
    int status = 0;
    waitpid(m_pid, &status, 0);
    Reaped(status);
    return true;
}

int ProcessGroup::Wait() {
    if (!m_status) {
        siginfo_t info{};
        while (waitid(P_PID, id_t(m_pid), &info, WEXITED | WNOWAIT) != 0 && errno == EINTR) {}
        Exited();
    }
    return *m_status;
}

void ProcessGroup::End(double graceSeconds) {
    if (m_status) return;
    kill(-m_pid, SIGTERM);
    // Waits for its end itself (its descriptor becomes readable), for the grace at most.
    if (int end = int(syscall(SYS_pidfd_open, m_pid, 0)); end >= 0) {
        pollfd p{end, POLLIN, 0};
        while (poll(&p, 1, int(graceSeconds * 1000)) < 0 && errno == EINTR) {}
        close(end);
    }
    if (Exited()) return;
    kill(-m_pid, SIGKILL);
    Wait();
}

}  // namespace pastelle::test
