/*
 * A recursive-descent reader that answers yes or no for a document and decodes text only for
 * string literals. One parser walks the view with a single cursor that only moves forward; a value
 * or string that fails ends the whole parse, so nothing has to be rewound. Raw string contents go
 * through the same UTF-8 decoder as the validity check and the repair, so all three agree on which
 * bytes are valid.
 */
#include "JsonCheck.h"

#include <cstdint>

namespace fuzzcheck {
namespace {

// Appends code point `cp` as UTF-8.
void PutUtf8(std::string& out, std::uint32_t cp) {
    // The first byte's high bits give the length, and each later byte carries six bits. U+20AC
    // needs three bytes: 0xE0 | 2 = E2, 0x80 | 2 = 82, 0x80 | 0x2C = AC.
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Decodes one UTF-8 sequence at text[i] by value ranges; 0 when invalid.
size_t DecodeUtf8(std::string_view text, size_t i, std::uint32_t& cp) {
    // `i` must lie inside the text: the first byte is read before any length check.
    auto byte = [&](size_t k) { return static_cast<std::uint8_t>(text[i + k]); };
    std::uint8_t b0 = byte(0);
    size_t n;
    std::uint32_t min;
    if (b0 < 0x80) { cp = b0; return 1; }
    if (b0 >= 0xC0 && b0 < 0xE0) { n = 2; cp = b0 & 0x1F; min = 0x80; }
    else if (b0 >= 0xE0 && b0 < 0xF0) { n = 3; cp = b0 & 0x0F; min = 0x800; }
    else if (b0 >= 0xF0 && b0 < 0xF8) { n = 4; cp = b0 & 0x07; min = 0x10000; }
    else return 0;
    if (i + n > text.size()) return 0;
    for (size_t k = 1; k < n; ++k) {
        if ((byte(k) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (byte(k) & 0x3F);
    }
    // `min` is the smallest value that needs this many bytes. C0 AF would decode to 0x2F, which is
    // below 0x80 and so refused.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n;
}

class Parser {
public:
    explicit Parser(std::string_view text) : m_text(text) {}

    bool Document(bool objectOnly) {
        SkipSpace();
        if (objectOnly && Peek() != '{') return false;
        if (!Value(0)) return false;
        SkipSpace();
        return m_pos == m_text.size();
    }

    // A string literal at the current position; fills `out`.
    bool String(std::string& out) {
        if (Peek() != '"') return false;
        ++m_pos;
        while (m_pos < m_text.size()) {
            // Unsigned, because where char is signed the bytes from 0x80 up would be negative and
            // fail the control character test.
            auto c = static_cast<std::uint8_t>(m_text[m_pos]);
            if (c == '"') { ++m_pos; return true; }
            if (c < 0x20) return false;
            if (c == '\\') {
                if (!Escape(out)) return false;
                continue;
            }
            std::uint32_t cp;
            size_t n = DecodeUtf8(m_text, m_pos, cp);
            if (n == 0) return false;
            out.append(m_text.substr(m_pos, n));
            m_pos += n;
        }
        return false;
    }

    size_t Pos() const { return m_pos; }

private:
    // Past the end this gives a zero byte, which starts no JSON token, so callers need no end
    // check of their own. A real zero byte between tokens looks the same, but Document still
    // refuses it because the cursor has not reached the end.
    char Peek() const { return m_pos < m_text.size() ? m_text[m_pos] : '\0'; }
    void SkipSpace() {
        while (m_pos < m_text.size() && (Peek() == ' ' || Peek() == '\t' || Peek() == '\n' || Peek() == '\r')) ++m_pos;
    }
    // Leaves the cursor alone on a mismatch, so callers can try one token after another. Near the
    // end substr gives a shorter piece, which does not match.
    bool Literal(std::string_view word) {
        if (m_text.substr(m_pos, word.size()) != word) return false;
        m_pos += word.size();
        return true;
    }

    bool Hex4(std::uint32_t& v) {
        if (m_pos + 4 > m_text.size()) return false;
        v = 0;
        for (int k = 0; k < 4; ++k) {
            char c = m_text[m_pos++];
            v <<= 4;
            if (c >= '0' && c <= '9') v |= static_cast<std::uint32_t>(c - '0');
            else if (c >= 'a' && c <= 'f') v |= static_cast<std::uint32_t>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F') v |= static_cast<std::uint32_t>(c - 'A' + 10);
            else return false;
        }
        return true;
    }

    bool Escape(std::string& out) {
        ++m_pos;  // the backslash
        if (m_pos >= m_text.size()) return false;
        char c = m_text[m_pos++];
        switch (c) {
            case '"': out += '"'; return true;
            case '\\': out += '\\'; return true;
            case '/': out += '/'; return true;
            case 'b': out += '\b'; return true;
            case 'f': out += '\f'; return true;
            case 'n': out += '\n'; return true;
            case 'r': out += '\r'; return true;
            case 't': out += '\t'; return true;
            case 'u': break;
            default: return false;
        }
        std::uint32_t cp;
        if (!Hex4(cp)) return false;
        if (cp >= 0xDC00 && cp <= 0xDFFF) return false;  // a low half without a high one
        if (cp >= 0xD800 && cp <= 0xDBFF) {
            std::uint32_t low;
            if (!Literal("\\u") || !Hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
            // Each half carries ten bits. For D83D DE00 this is 0x10000 + (0x3D << 10) + 0x200 =
            // 0x1F600.
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
        }
        PutUtf8(out, cp);
        return true;
    }

    bool Number() {
        // The minus is optional, so the result is ignored.
        Literal("-");
        // No digit is taken after a leading zero: in 01 the cursor stops at the 1, which then
        // fails in the caller as neither a separator nor the end.
        if (Peek() == '0') ++m_pos;
        else if (!Digits()) return false;
        if (Peek() == '.') { ++m_pos; if (!Digits()) return false; }
        if (Peek() == 'e' || Peek() == 'E') {
            ++m_pos;
            if (Peek() == '+' || Peek() == '-') ++m_pos;
            if (!Digits()) return false;
        }
        return true;
    }
    bool Digits() {
        size_t start = m_pos;
        while (Peek() >= '0' && Peek() <= '9') ++m_pos;
        return m_pos > start;
    }

    bool Value(int depth) {
        // Bounds the recursion, so a long run of opening brackets cannot exhaust the stack. The
        // outermost value has depth 0, so 65 nested arrays still pass if the innermost is empty.
        if (depth > 64) return false;
        SkipSpace();
        char c = Peek();
        // The string is decoded only to check it; the result is dropped.
        std::string scratch;
        if (c == '"') return String(scratch);
        if (c == '{') return Members(depth);
        if (c == '[') return Items(depth);
        if (c == 't') return Literal("true");
        if (c == 'f') return Literal("false");
        if (c == 'n') return Literal("null");
        // Whatever is left must be a number; a stray character or the end of the text fails there
        // for lack of digits.
        return Number();
    }
    bool Members(int depth) {
        ++m_pos;
        SkipSpace();
        if (Peek() == '}') { ++m_pos; return true; }
        // The empty object is handled above, so a key must follow each comma and {"a":1,} fails in
        // String. Keys are not compared, so duplicates pass.
        for (;;) {
            SkipSpace();
            std::string key;
            if (!String(key)) return false;
            SkipSpace();
            if (!Literal(":") || !Value(depth + 1)) return false;
            SkipSpace();
            if (Literal("}")) return true;
            if (!Literal(",")) return false;
        }
    }
    bool Items(int depth) {
        ++m_pos;
        SkipSpace();
        if (Peek() == ']') { ++m_pos; return true; }
        for (;;) {
            if (!Value(depth + 1)) return false;
            SkipSpace();
            if (Literal("]")) return true;
            if (!Literal(",")) return false;
        }
    }

    // A view and not a copy: the text must outlive the parser.
    std::string_view m_text;
    size_t m_pos = 0;
};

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
            // Moves one byte and not the whole broken sequence, so a valid character right after
            // it is kept: E2 82 41 becomes two U+FFFD and then "A".
            ++i;
        } else {
            out.append(text.substr(i, n));
            i += n;
        }
    }
    return out;
}

std::optional<std::string> DecodeJsonString(std::string_view text) {
    Parser p(text);
    std::string out;
    // String stops just after the closing quote, so the position test refuses whatever follows,
    // even a space.
    if (!p.String(out) || p.Pos() != text.size()) return std::nullopt;
    return out;
}

bool IsJsonObject(std::string_view text) { return Parser(text).Document(true); }

}  // namespace fuzzcheck
