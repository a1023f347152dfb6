// The trace writer's escaping: any bytes become one valid JSON string literal whose value
// is the input with each invalid UTF-8 byte replaced by U+FFFD; and a whole trace
// line built from fuzzed keys, values and numbers is one valid JSON object. A JSON
// library of its own (nlohmann-json, strict: no comments, valid UTF-8 only) reads them.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "FuzzCheck.h"
#include "Utf8Check.h"
#include "engine/core/Trace.h"

namespace {

std::string g_lastLine;

void CheckLiteral(std::string_view text) {
    std::string out = "prefix";
    eng::AppendJsonString(out, text);
    FUZZ_CHECK(out.starts_with("prefix"), "the literal replaced what was there before it");
    std::string_view literal = std::string_view(out).substr(6);
    nlohmann::json value = nlohmann::json::parse(literal, nullptr, false);
    FUZZ_CHECK(!value.is_discarded() && value.is_string(), "not a valid JSON string literal: %s",
        std::string(literal).c_str());
    const std::string* decoded = value.get_ptr<const std::string*>();
    FUZZ_CHECK(fuzzcheck::IsValidUtf8(*decoded), "the decoded value is not valid UTF-8");
    // Each byte that starts no valid sequence becomes one U+FFFD; the rest is kept as is.
    FUZZ_CHECK(*decoded == fuzzcheck::RepairUtf8(text), "the value is not the input with invalid bytes replaced");
}

void CheckTraceLine(const uint8_t* data, size_t size) {
    // Split the input into an event name, a key, a value and the bits of a number.
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    auto take = [&rest]() {
        size_t cut = rest.find('\0');
        std::string_view part = rest.substr(0, cut);
        rest = cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 1);
        return part;
    };
    std::string_view ev = take(), key = take(), value = take();
    double number = 0;
    if (!rest.empty()) std::memcpy(&number, rest.data(), rest.size() < sizeof number ? rest.size() : sizeof number);

    g_lastLine.clear();
    { eng::TraceEvent(ev).Str(key, value).Num(value, number).Bool(ev, !value.empty()).Null(key); }
    nlohmann::json line = nlohmann::json::parse(g_lastLine, nullptr, false);
    FUZZ_CHECK(!line.is_discarded() && line.is_object(), "not a JSON object: %s", g_lastLine.c_str());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    eng::Trace::SetSink([](std::string_view line) { g_lastLine.assign(line); });
    eng::Trace::SetClock([] { return 7LL; }, [] { return 0.25; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CheckLiteral(std::string_view(reinterpret_cast<const char*>(data), size));
    CheckTraceLine(data, size);
    return 0;
}
