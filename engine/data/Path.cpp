/*
 * Joins paths purely as text: the disk is not consulted, and ".." or doubled separators stay as
 * given.
 */
#include "engine/data/Path.h"

namespace eng {

std::string Path::Combine(std::string_view folder, std::string_view relative) {
    if (relative.empty()) return std::string(folder);
    if (folder.empty() || relative.front() == '/') return std::string(relative);
    std::string joined(folder);
    // The empty folder returned above, so back() has a character.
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

}  // namespace eng
