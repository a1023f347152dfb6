#pragma once
// A strict reader of one JSON text, for checking trace lines: it rejects anything that
// is not valid JSON (RFC 8259), so a line that reads is a line any JSON tool reads.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pastelle::test {

struct JsonValue {
    enum class Type { Null, Bool, Number, String, Array, Object } type = Type::Null;
    bool boolean = false;
    double number = 0;
    std::string string;
    std::vector<JsonValue> array;
    std::map<std::string, JsonValue> object;

    bool Has(const std::string& key) const { return object.contains(key); }
    const JsonValue& operator[](const std::string& key) const;
    bool IsNull() const { return type == Type::Null; }
};

// nullopt when `text` is not exactly one JSON value.
std::optional<JsonValue> ParseJson(std::string_view text);

}  // namespace pastelle::test
