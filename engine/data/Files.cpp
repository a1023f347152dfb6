/*
 * Reads, writes and deletes whole files and turns their bytes into UTF-8 text. ReadAllText passes
 * the bytes from ReadAllBytes to DecodeText, which chooses by byte-order mark between a plain copy
 * and DecodeUtf16. Both write functions share WriteFile, and file errors leave through Fail as
 * exceptions.
 */
#include "engine/data/Files.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <system_error>

namespace eng {
namespace {

[[noreturn]] void Fail(const char* what, const std::string& path, const std::string& reason) {
    throw std::runtime_error(std::string(what) + " '" + path + "': " + reason);
}

void WriteFile(const std::string& path, const char* data, std::size_t size) {
    // Opening with trunc empties an existing file before anything new is written.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) Fail("cannot create file", path, std::strerror(errno));
    out.write(data, static_cast<std::streamsize>(size));
    // Closing flushes the buffered bytes, so the check after it also catches an error that shows
    // only then, such as a full disk.
    out.close();
    if (!out) Fail("cannot write file", path, std::strerror(errno));
}

// Puts six bits in each continuation byte and the rest in the lead byte: U+20AC becomes E2 82 AC.
// Surrogates are not checked here; DecodeUtf16 replaces unpaired ones before calling.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string DecodeUtf16(std::span<const std::uint8_t> bytes, bool bigEndian) {
    constexpr char32_t replacement = 0xFFFD;
    // Reads two bytes, so i + 1 must be within the input.
    auto unit = [&](std::size_t i) -> char32_t {
        return bigEndian ? (bytes[i] << 8 | bytes[i + 1]) : (bytes[i + 1] << 8 | bytes[i]);
    };
    std::string out;
    std::size_t i = 0;
    for (; i + 1 < bytes.size(); i += 2) {
        const char32_t u = unit(i);
        if (u >= 0xD800 && u < 0xDC00) {
            // A high surrogate needs a whole second unit, bytes i + 2 and i + 3, before it can
            // form a pair.
            if (i + 3 < bytes.size()) {
                const char32_t low = unit(i + 2);
                if (low >= 0xDC00 && low < 0xE000) {
                    // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The extra step of
                    // 2 skips the low half, on top of the loop's own.
                    AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
                    i += 2;
                    continue;
                }
            }
            // Only the high unit is consumed, so the unit after it is still decoded in its own
            // right.
            AppendUtf8(out, replacement);
        } else if (u >= 0xDC00 && u < 0xE000) {
            AppendUtf8(out, replacement);
        } else {
            AppendUtf8(out, u);
        }
    }
    // The loop stops with i on the last byte when the length is odd.
    if (i < bytes.size()) AppendUtf8(out, replacement);
    return out;
}

}  // namespace

bool Files::Exists(const std::string& path) {
    std::error_code ec;
    // The error_code form makes a path that cannot be examined count as no file instead of
    // throwing.
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

std::vector<std::uint8_t> Files::ReadAllBytes(const std::string& path) {
    // Tested first because opening a folder as a stream can succeed on some platforms; here it is
    // reported as no such file.
    if (!Exists(path)) Fail("cannot read file", path, "no such file");
    std::ifstream in(path, std::ios::binary);
    if (!in) Fail("cannot read file", path, std::strerror(errno));
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) Fail("cannot read file", path, std::strerror(errno));
    return bytes;
}

std::string Files::ReadAllText(const std::string& path) { return DecodeText(ReadAllBytes(path)); }

void Files::WriteAllText(const std::string& path, std::string_view text) { WriteFile(path, text.data(), text.size()); }

void Files::WriteAllBytes(const std::string& path, std::span<const std::uint8_t> bytes) {
    WriteFile(path, reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

bool Files::Delete(const std::string& path) {
    if (!Exists(path)) return false;
    std::error_code ec;
    if (!std::filesystem::remove(path, ec)) Fail("cannot delete file", path, ec.message());
    return true;
}

std::string Files::DecodeText(std::span<const std::uint8_t> bytes) {
    // The size tests come before the indexing, so empty or one-byte input falls through to the
    // plain copy. FF FE 41 00 loses its mark and decodes as little-endian "A".
    if (bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF)
        return std::string(bytes.begin() + 3, bytes.end());
    if (bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE) return DecodeUtf16(bytes.subspan(2), false);
    if (bytes.size() >= 2 && bytes[0] == 0xFE && bytes[1] == 0xFF) return DecodeUtf16(bytes.subspan(2), true);
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace eng
