// The scene and template reader: any bytes either read into a description or fail with a
// FileFormatError that names the file and a line of it. Nothing else may escape.
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "engine/EngineComponents.h"
#include "engine/core/SceneFile.h"

namespace {

const std::string kFile = "fuzz.scene";

int LineCount(std::string_view text) {
    int lines = 1;
    for (char c : text) lines += c == '\n';
    return lines;
}

// "fuzz.scene:<line>: <what>" with the line inside the text.
void CheckMessage(const std::string& what, std::string_view text) {
    FUZZ_CHECK(what.starts_with(kFile + ":"), "the message does not name the file: %s", what.c_str());
    size_t pos = kFile.size() + 1;
    int line = 0;
    while (pos < what.size() && what[pos] >= '0' && what[pos] <= '9' && line < 1 << 24)
        line = line * 10 + (what[pos++] - '0');
    FUZZ_CHECK(pos < what.size() && what[pos] == ':', "no line number: %s", what.c_str());
    FUZZ_CHECK(line >= 1 && line <= LineCount(text), "line %d outside the text: %s", line, what.c_str());
}

void CheckObject(const eng::ObjectDesc& o, std::string_view text) {
    FUZZ_CHECK(o.line >= 1 && o.line <= LineCount(text), "object line %d outside the text", o.line);
    FUZZ_CHECK(o.file == kFile);
    for (const auto& c : o.components) FUZZ_CHECK(c.kind != nullptr, "a component without a kind");
    for (const auto& child : o.children) CheckObject(child, text);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    eng::RegisterEngineComponents();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        for (const auto& root : eng::SceneFile::ReadScene(text, kFile).roots) CheckObject(root, text);
    } catch (const eng::FileFormatError& e) { CheckMessage(e.what(), text); }
    try {
        CheckObject(eng::SceneFile::ReadTemplate(text, kFile), text);
    } catch (const eng::FileFormatError& e) { CheckMessage(e.what(), text); }
    return 0;
}
