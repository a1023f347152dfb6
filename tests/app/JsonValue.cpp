/*
 * Turns JSON text into a tree of JsonValue by recursive descent, with one character of lookahead
 * and no separate token pass. ParseJson runs a Reader over the text; Document reads one value and
 * insists that nothing but blanks follows it, while Value calls itself for nested arrays and
 * objects. The parsing methods share one position that only moves forward, and a mismatch at any
 * depth throws Bad, which ParseJson turns into nullopt, so a partly read tree never gets out.
 */
#include "JsonValue.h"

#include <cstdlib>
#include <stdexcept>

namespace pastelle::test {
namespace {

struct Bad {};

class Reader {
public:
    explicit Reader(std::string_view s) : m_s(s) {}

    JsonValue Document() {
        JsonValue v = Value();
        Blanks();
        if (m_i != m_s.size()) throw Bad{};
        return v;
    }

private:
    // At the end this gives '\0', which matches no token, so callers can test the next character
    // without a bounds check; Take is what fails there.
    char Peek() const { return m_i < m_s.size() ? m_s[m_i] : '\0'; }
    char Take() {
        if (m_i >= m_s.size()) throw Bad{};
        return m_s[m_i++];
    }
    void Expect(char c) {
        if (Take() != c) throw Bad{};
    }
    void Blanks() {
        while (m_i < m_s.size() && (m_s[m_i] == ' ' || m_s[m_i] == '\t' || m_s[m_i] == '\n' || m_s[m_i] == '\r')) ++m_i;
    }
    // Near the end substr yields fewer characters than w, so a cut-off word such as "tru" compares
    // unequal and fails.
    void Word(std::string_view w) {
        if (m_s.substr(m_i, w.size()) != w) throw Bad{};
        m_i += w.size();
    }

    JsonValue Value() {
        Blanks();
        JsonValue v;
        char c = Peek();
        if (c == '{') {
            v.type = JsonValue::Type::Object;
            Take();
            Blanks();
            if (Peek() == '}') { Take(); return v; }
            for (;;) {
                Blanks();
                std::string key = String();
                Blanks();
                Expect(':');
                // A repeated key overwrites the earlier value, so the last one wins.
                v.object[key] = Value();
                Blanks();
                if (Peek() == ',') { Take(); continue; }
                Expect('}');
                return v;
            }
        }
        if (c == '[') {
            v.type = JsonValue::Type::Array;
            Take();
            Blanks();
            if (Peek() == ']') { Take(); return v; }
            for (;;) {
                // After a comma another value is required: in "[1,]" the ']' reaches Number, which
                // finds no digit and throws.
                v.array.push_back(Value());
                Blanks();
                if (Peek() == ',') { Take(); continue; }
                Expect(']');
                return v;
            }
        }
        if (c == '"') {
            v.type = JsonValue::Type::String;
            v.string = String();
            return v;
        }
        if (c == 't') { Word("true"); v.type = JsonValue::Type::Bool; v.boolean = true; return v; }
        if (c == 'f') { Word("false"); v.type = JsonValue::Type::Bool; return v; }
        if (c == 'n') { Word("null"); return v; }
        // Whatever starts no other kind of value is tried as a number, so stray characters and
        // empty input fail in Digits.
        v.type = JsonValue::Type::Number;
        v.number = Number();
        return v;
    }

    double Number() {
        size_t start = m_i;
        if (Peek() == '-') Take();
        // A leading zero stands alone: "01" reads as 0 and leaves the '1', which the caller then
        // rejects.
        if (Peek() == '0') Take();
        else Digits();
        if (Peek() == '.') { Take(); Digits(); }
        if (Peek() == 'e' || Peek() == 'E') {
            Take();
            if (Peek() == '+' || Peek() == '-') Take();
            Digits();
        }
        // The view need not end in a null, which strtod relies on, so the checked characters are
        // copied first.
        return std::strtod(std::string(m_s.substr(start, m_i - start)).c_str(), nullptr);
    }
    void Digits() {
        if (Peek() < '0' || Peek() > '9') throw Bad{};
        while (Peek() >= '0' && Peek() <= '9') Take();
    }

    unsigned Hex4() {
        unsigned v = 0;
        for (int k = 0; k < 4; ++k) {
            char c = Take();
            v <<= 4;
            if (c >= '0' && c <= '9') v |= unsigned(c - '0');
            else if (c >= 'a' && c <= 'f') v |= unsigned(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F') v |= unsigned(c - 'A' + 10);
            else throw Bad{};
        }
        return v;
    }
    static void AppendUtf8(std::string& out, unsigned cp) {
        if (cp < 0x80) out += char(cp);
        else if (cp < 0x800) { out += char(0xC0 | (cp >> 6)); out += char(0x80 | (cp & 0x3F)); }
        else if (cp < 0x10000) { out += char(0xE0 | (cp >> 12)); out += char(0x80 | ((cp >> 6) & 0x3F)); out += char(0x80 | (cp & 0x3F)); }
        else { out += char(0xF0 | (cp >> 18)); out += char(0x80 | ((cp >> 12) & 0x3F)); out += char(0x80 | ((cp >> 6) & 0x3F)); out += char(0x80 | (cp & 0x3F)); }
    }

    std::string String() {
        Expect('"');
        std::string out;
        for (;;) {
            // Unsigned, so that bytes from 0x80 up pass the control character test below and are
            // copied unchanged.
            unsigned char c = static_cast<unsigned char>(Take());
            if (c == '"') return out;
            if (c < 0x20) throw Bad{};  // control characters must be escaped
            if (c != '\\') { out += char(c); continue; }
            switch (Take()) {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case '/': out += '/'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'u': {
                    unsigned cp = Hex4();
                    if (cp >= 0xD800 && cp < 0xDC00) {
                        Expect('\\');
                        Expect('u');
                        unsigned low = Hex4();
                        if (low < 0xDC00 || low >= 0xE000) throw Bad{};
                        // Joins a surrogate pair: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
                        // 0x1F600. A half without its partner is rejected.
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                    } else if (cp >= 0xDC00 && cp < 0xE000) {
                        throw Bad{};
                    }
                    AppendUtf8(out, cp);
                    break;
                }
                default: throw Bad{};
            }
        }
    }

    // Not owned: the text must outlive the Reader.
    std::string_view m_s;
    size_t m_i = 0;
};
}  // namespace

// Throws for a missing key instead of inserting one; a value that is not an object has an empty
// map, so every key is missing.
const JsonValue& JsonValue::operator[](const std::string& key) const {
    auto it = object.find(key);
    if (it == object.end()) throw std::out_of_range("no field '" + key + "'");
    return it->second;
}

std::optional<JsonValue> ParseJson(std::string_view text) {
    try {
        return Reader(text).Document();
    } catch (const Bad&) {
        return std::nullopt;
    }
}

}  // namespace pastelle::test
