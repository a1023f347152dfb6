/*
 * Walks text one sequence at a time through a shared decoder that returns the sequence's length,
 * or 0 when it is invalid. The validity check stops at the first 0, while the repair writes a
 * replacement and carries on. Neither keeps state between calls.
 */
#include "Utf8Check.h"

#include <cstdint>

namespace fuzzcheck {
namespace {

// Decodes one UTF-8 sequence at text[i] by value ranges; 0 when invalid.
size_t DecodeUtf8(std::string_view text, size_t i, std::uint32_t& cp) {
    auto byte = [&](size_t k) { return static_cast<std::uint8_t>(text[i + k]); };
    std::uint8_t b0 = byte(0);
    size_t n;
    std::uint32_t min;
    if (b0 < 0x80) {
        cp = b0;
        return 1;
    }
    if (b0 >= 0xC0 && b0 < 0xE0) {
        n = 2;
        cp = b0 & 0x1F;
        min = 0x80;
    } else if (b0 >= 0xE0 && b0 < 0xF0) {
        n = 3;
        cp = b0 & 0x0F;
        min = 0x800;
    } else if (b0 >= 0xF0 && b0 < 0xF8) {
        n = 4;
        cp = b0 & 0x07;
        min = 0x10000;
    } else return 0;
    // Must come before the loop, which would otherwise read past the end of a cut-off sequence.
    if (i + n > text.size()) return 0;
    for (size_t k = 1; k < n; ++k) {
        if ((byte(k) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (byte(k) & 0x3F);
    }
    // `min` catches overlong forms: C0 80 decodes to 0, below 0x80, and is refused.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n;
}

}  // namespace

bool IsValidUtf8(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        std::uint32_t cp;
        size_t n = DecodeUtf8(text, i, cp);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

std::string RepairUtf8(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size();) {
        std::uint32_t cp;
        size_t n = DecodeUtf8(text, i, cp);
        if (n == 0) {
            out += "\xEF\xBF\xBD";
            // Moves on by a single byte, so a cut-off E2 82 becomes two replacements, not one.
            ++i;
        } else {
            out.append(text.substr(i, n));
            i += n;
        }
    }
    return out;
}

}  // namespace fuzzcheck
