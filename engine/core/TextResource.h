#pragma once
// The text of a packaged text resource named with or without its file extension, for the
// readers of data files: everything from the path's first "." on is dropped, wherever it
// stands (in a folder name too).
#include <optional>
#include <string>

namespace eng {

// None, without a log line, when the cut path is empty, names no text resource, or its
// file cannot be read: a reader of a data file gets none for every file it cannot use.
std::optional<std::string> ReadTextResource(const std::string& path);

}  // namespace eng
