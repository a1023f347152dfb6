/*
 * Joins folders and relative paths as text, and tests without touching the disk whether a relative
 * path could climb out.
 */
#include "engine/data/Path.h"

#include <filesystem>

namespace eng {

std::string Path::Combine(std::string_view folder, std::string_view relative) {
    if (relative.empty()) return std::string(folder);
    // With an empty folder, "a.txt" stays relative instead of becoming "/a.txt", and back() below
    // never sees an empty string.
    if (folder.empty() || relative.front() == '/') return std::string(relative);
    std::string joined(folder);
    if (joined.back() != '/') joined += '/';
    joined += relative;
    return joined;
}

std::string Path::PlainJoin(std::string_view folder, std::string_view relative) {
    std::string joined(folder);
    joined += '/';
    joined += relative;
    return joined;
}

bool Path::StaysInside(std::string_view relative) {
    const std::filesystem::path p(relative);
    if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
    // Parts are compared whole: "a..b" passes, while "a/../b" is refused although it would end up
    // inside.
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

}  // namespace eng
