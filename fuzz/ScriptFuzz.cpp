// The desktop player's script reader: any bytes either read into commands whose values
// are inside their limits, or fail with a ScriptError naming the file and a line of it.
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "app/Script.h"

namespace {

const std::string kFile = "fuzz.txt";

// Counts one more than the newlines, so an empty text has 1 line and "a\n" has 2; an error
// reported just after a final newline is still in range.
int LineCount(std::string_view text) {
    int lines = 1;
    for (char c : text) lines += c == '\n';
    return lines;
}

// The line number of "fuzz.txt:<line>..." or -1.
int LineOf(const std::string& where) {
    // A missing prefix gives -1 and a prefix without digits gives 0. Both fail the callers'
    // checks, which need at least 1.
    if (!where.starts_with(kFile + ":")) return -1;
    int line = 0;
    // The bound on `line` stops the loop before int can overflow: the last step starts below
    // 16777216 and so ends below 167772160.
    for (size_t i = kFile.size() + 1; i < where.size() && where[i] >= '0' && where[i] <= '9' && line < 1 << 24; ++i)
        line = line * 10 + (where[i] - '0');
    return line;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using Op = pastelle::ScriptCommand::Op;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    const int lines = LineCount(text);
    // Only ScriptError is caught, so an exception of another type leaves the target and counts as
    // a failure.
    try {
        int previous = 0;
        for (const auto& c : pastelle::ReadScript(text, kFile)) {
            int line = LineOf(c.where);
            // Strictly greater than the previous line: commands come in file order, at most one to
            // a line. Starting `previous` at 0 also refuses a `where` without a number.
            FUZZ_CHECK(line > previous && line <= lines, "command at '%s' after line %d", c.where.c_str(), previous);
            previous = line;
            switch (c.op) {
                case Op::Wait: FUZZ_CHECK(std::isfinite(c.seconds) && c.seconds >= 0 && c.seconds <= 86400); break;
                case Op::Frames: FUZZ_CHECK(c.frames >= 0); break;
                case Op::TapAt: FUZZ_CHECK(std::isfinite(c.x) && std::isfinite(c.y)); break;
                case Op::Size:
                    FUZZ_CHECK(
                        c.size.width >= 1 && c.size.width <= 8192 && c.size.height >= 1 && c.size.height <= 8192);
                    break;
                case Op::Tap:
                case Op::Host:
                case Op::Shot: FUZZ_CHECK(!c.name.empty(), "%s without a name", c.where.c_str()); break;
                case Op::Dump:
                case Op::Quit: break;
            }
        }
    } catch (const pastelle::ScriptError& e) {
        const std::string what = e.what();
        int line = LineOf(what);
        FUZZ_CHECK(line >= 1 && line <= lines, "the error does not name a line of the script: %s", what.c_str());
    }
    return 0;
}
