#pragma once
// A strict reader of JSON text (RFC 8259), written independently of the trace writer so
// that the fuzz targets can check what the writer produced: no leniency, no extensions.
#include <optional>
#include <string>
#include <string_view>

namespace fuzzcheck {

// Whether `text` is valid UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF).
bool IsValidUtf8(std::string_view text);

// `text` with each byte that does not start a valid UTF-8 sequence replaced by U+FFFD.
std::string RepairUtf8(std::string_view text);

// The decoded value of a JSON string literal that makes up all of `text`, quotes
// included, or nothing when it is not exactly one valid literal (raw control characters,
// unknown escapes, lone surrogates, invalid UTF-8 all refuse).
std::optional<std::string> DecodeJsonString(std::string_view text);

// Whether `text` is exactly one JSON object, with nothing before or after it.
bool IsJsonObject(std::string_view text);

}  // namespace fuzzcheck
