#pragma once
// Whole-file access for data files and copies of packaged files.
//
// Failures of the file system (a missing folder, no permission, no room) are the
// caller's to handle: the read and write operations throw std::runtime_error naming the
// path and the reason. Missing folders are never created.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Files {
public:
    // True for a file (or a link to one); false for a folder or nothing.
    static bool Exists(const std::string& path);

    // The whole file as UTF-8 text; see DecodeText for the byte-order marks.
    static std::string ReadAllText(const std::string& path);
    static std::vector<std::uint8_t> ReadAllBytes(const std::string& path);

    // Creates or replaces the file; text is written as UTF-8 without a byte-order mark.
    static void WriteAllText(const std::string& path, std::string_view text);
    static void WriteAllBytes(const std::string& path, std::span<const std::uint8_t> bytes);

    // Deletes a file. False when there was no file there (folders are left alone).
    static bool Delete(const std::string& path);

    // Text from file bytes: a UTF-8 byte-order mark is dropped; a UTF-16 little- or
    // big-endian mark makes the rest decode from UTF-16 (unpaired surrogates and a lone
    // final byte become U+FFFD); bytes without a mark are taken as UTF-8 as they are.
    static std::string DecodeText(std::span<const std::uint8_t> bytes);
};

}  // namespace eng
