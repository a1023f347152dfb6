#pragma once
// A fresh folder of its own in the system's temporary folder, made at once and removed with
// what it holds when the object goes: the data folder of an engine given none, so that
// engines of parallel processes never share one and none leaves a folder behind.
#include <string>
#include <string_view>

namespace eng {

class TemporaryFolder {
public:
    // Named `prefix` and six random characters; throws std::runtime_error when it cannot be made.
    explicit TemporaryFolder(std::string_view prefix);
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

}  // namespace eng
