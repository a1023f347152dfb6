/*
 * Turns a script's text into a list of ScriptCommand, checking the form of each line, so that the
 * first bad one throws and no list comes back. ReadScriptFile loads the file whole, ReadScript
 * cuts it into numbered lines, and ReadCommand picks the command by its first word and reads the
 * rest as its argument. Whether a tap's target exists or a shot can be written is not known here;
 * that comes out when ScriptRunner runs the command.
 */
#include "app/Script.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/core/TextParse.h"

namespace pastelle {
namespace {
constexpr double kLongestWait = 24 * 3600;
// The same day at 60 frames a second: 5,184,000 frames.
constexpr long long kMostFrames = 60LL * 24 * 3600;

// Splits off the first word; `rest` keeps the remainder without its leading blanks.
std::string_view FirstWord(std::string_view s, std::string_view& rest) {
    size_t end = s.find_first_of(" \t");
    std::string_view word = s.substr(0, end);
    // Without a blank, `end` is npos: the word is the whole text, and `rest` must be set apart,
    // since substr(npos) would throw.
    rest = end == std::string_view::npos ? std::string_view() : eng::TrimSpace(s.substr(end));
    return word;
}

ScriptCommand ReadCommand(std::string_view line, const std::string& where) {
    auto fail = [&](const std::string& what) -> ScriptError { return ScriptError(where + ": " + what); };
    std::string_view arg;
    std::string_view word = FirstWord(line, arg);
    ScriptCommand c;
    c.where = where;
    auto needArg = [&](const char* what) {
        if (arg.empty()) throw fail(std::string(word) + " needs " + what);
    };
    auto noArg = [&] {
        if (!arg.empty()) throw fail(std::string(word) + " takes nothing after it");
    };
    if (word == "wait") {
        c.op = ScriptCommand::Op::Wait;
        needArg("a number of seconds");
        // isfinite is needed beside the range: a NaN compares false with both bounds and would
        // pass them.
        if (!eng::ParseWholeNumber(arg, c.seconds) || !std::isfinite(c.seconds) || c.seconds < 0 ||
            c.seconds > kLongestWait)
            throw fail("wait needs a number of seconds from 0 to 86400, not '" + std::string(arg) + "'");
    } else if (word == "frames") {
        c.op = ScriptCommand::Op::Frames;
        needArg("a number of frames");
        if (!eng::ParseWholeNumber(arg, c.frames) || c.frames < 0 || c.frames > kMostFrames)
            throw fail("frames needs a whole number of frames, not '" + std::string(arg) + "'");
    } else if (word == "tap") {
        c.op = ScriptCommand::Op::Tap;
        needArg("the name of what to tap");
        c.name = arg;
    } else if (word == "tapat") {
        c.op = ScriptCommand::Op::TapAt;
        std::string_view yText;
        // Split a second time: "tapat 10 20" arrives as "10 20" and gives "10" and "20".
        std::string_view xText = FirstWord(arg, yText);
        if (!eng::ParseWholeNumber(xText, c.x) || !eng::ParseWholeNumber(yText, c.y) || !std::isfinite(c.x) ||
            !std::isfinite(c.y))
            throw fail("tapat needs two numbers, X and Y in pixels, not '" + std::string(arg) + "'");
    } else if (word == "dump") {
        c.op = ScriptCommand::Op::Dump;
        noArg();
    } else if (word == "host") {
        c.op = ScriptCommand::Op::Host;
        needArg("an operation");
        std::string_view text;
        // The operation is one word, and the text keeps its inner blanks. Both are copied into
        // strings, as the views point into the script's text, which ReadScriptFile drops when it
        // returns.
        c.name = FirstWord(arg, text);
        c.text = text;
    } else if (word == "size") {
        c.op = ScriptCommand::Op::Size;
        auto size = ParseScreenSize(arg);
        if (!size) throw fail("size needs WxH with sides from 1 to 8192, not '" + std::string(arg) + "'");
        c.size = *size;
    } else if (word == "shot") {
        c.op = ScriptCommand::Op::Shot;
        needArg("a file name");
        c.name = arg;
    } else if (word == "quit") {
        c.op = ScriptCommand::Op::Quit;
        noArg();
    } else {
        throw fail("unknown command '" + std::string(word) + "'");
    }
    return c;
}
}  // namespace

std::vector<ScriptCommand> ReadScript(std::string_view text, const std::string& fileName) {
    std::vector<ScriptCommand> commands;
    int number = 0;
    // An empty script still goes round once, as a single blank line, and gives an empty list. A
    // newline at the very end leaves nothing over, so no further line is read.
    while (!text.empty() || number == 0) {
        size_t end = text.find('\n');
        std::string_view line = eng::TrimSpace(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // Counted before the skip, so that blank and comment lines count too and messages give the
        // line's number in the file.
        ++number;
        if (line.empty() || line.front() == '#') continue;
        commands.push_back(ReadCommand(line, fileName + ":" + std::to_string(number)));
    }
    return commands;
}

std::vector<ScriptCommand> ReadScriptFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ScriptError("cannot read the script " + file);
    std::ostringstream text;
    text << in.rdbuf();
    return ReadScript(text.str(), file);
}

}  // namespace pastelle
