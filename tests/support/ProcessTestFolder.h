#pragma once
// Folders a test process keeps in the temporary folder, "pastelle-<what>-tests-<pid>".
// Each test runs in a process of its own, so without clean-up every run of the suite
// would leave thousands behind. The folders named here are removed when the process
// ends, whether its tests passed or failed. A process that cannot clean up (killed on a
// timeout, crashed, stopped by a sanitizer) leaves its folders to the next test process,
// which removes those whose process no longer runs.
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace process_test_folder_detail {

namespace fs = std::filesystem;

constexpr std::string_view kPrefix = "pastelle-", kMark = "-tests-";

inline fs::path FolderOf(std::string_view what, long long pid) {
    return fs::temp_directory_path() /
        (std::string(kPrefix) + std::string(what) + std::string(kMark) + std::to_string(pid));
}

// The process that named `entry`, or 0 when it is not one of these folders.
inline long long OwnerOf(const std::string& entry) {
    if (!entry.starts_with(kPrefix)) return 0;
    const size_t mark = entry.rfind(kMark);
    if (mark == std::string::npos) return 0;
    const char* first = entry.data() + mark + kMark.size();
    const char* last = entry.data() + entry.size();
    long long pid = 0;
    auto [end, ec] = std::from_chars(first, last, pid);
    return ec == std::errc() && end == last && first != last ? pid : 0;
}

inline bool ProcessRuns(long long pid) { return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM; }

class Registry {
public:
    static Registry& Get() {
        static Registry registry;
        return registry;
    }

    fs::path Name(std::string_view what) {
        fs::path folder = FolderOf(what, m_owner);
        std::lock_guard lock(m_mutex);
        for (const auto& f : m_folders)
            if (f == folder) return folder;
        m_folders.push_back(folder);
        return folder;
    }

    ~Registry() {
        // A child forked by a test ends with a copy of this list: the folders are not its own.
        if (::getpid() != m_owner) return;
        std::error_code ec;
        for (const auto& f : m_folders) fs::remove_all(f, ec);
    }

private:
    Registry() : m_owner(::getpid()) { RemoveLeftOvers(); }

    void RemoveLeftOvers() const {
        std::error_code ec;
        for (fs::directory_iterator it(fs::temp_directory_path(), ec), end; !ec && it != end; it.increment(ec)) {
            const long long pid = OwnerOf(it->path().filename().string());
            if (pid <= 0 || pid == m_owner || ProcessRuns(pid)) continue;
            std::error_code ignored;
            fs::remove_all(it->path(), ignored);
        }
    }

    const long long m_owner;
    std::mutex m_mutex;
    std::vector<fs::path> m_folders;
};

}  // namespace process_test_folder_detail

// The path of this process's folder for `what` (a short name without "/"), removed when
// the process ends. The folder is not made: each caller makes it as it needs it.
inline std::filesystem::path ProcessTestFolder(std::string_view what) {
    return process_test_folder_detail::Registry::Get().Name(what);
}
