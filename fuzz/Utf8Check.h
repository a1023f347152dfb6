#pragma once
// UTF-8 judged by value ranges, written independently of the trace writer, so that the
// fuzz targets can check what the writer made of any bytes.
#include <string>
#include <string_view>

namespace fuzzcheck {

// Whether `text` is valid UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF).
bool IsValidUtf8(std::string_view text);

// `text` with each byte that does not start a valid UTF-8 sequence replaced by U+FFFD.
std::string RepairUtf8(std::string_view text);

}  // namespace fuzzcheck
