#pragma once
// Player scripts: one command a line, run between frames. A name or text argument is the
// rest of the line, spaces included; blank lines and lines starting with "#" are skipped.
//
//   wait SECONDS | frames N | tap NAME | tapat X Y | dump | host OPERATION [TEXT]
//   size WxH | shot FILE.png | quit
//
// The whole script is read before the run starts, so a mistake in it (an unknown
// command, a bad number) stops the program before anything is played.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/ScreenSize.h"

namespace pastelle {

class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ScriptCommand {
    enum class Op { Wait, Frames, Tap, TapAt, Dump, Host, Size, Shot, Quit } op = Op::Quit;
    std::string where;     // "file:line", for messages
    double seconds = 0;    // wait
    long long frames = 0;  // frames
    std::string name;      // tap target, host operation, shot file
    std::string text;      // host text (may be empty)
    float x = 0, y = 0;    // tapat
    ScreenSize size;       // size
};

// Throws ScriptError naming the file, the line and what is wrong.
std::vector<ScriptCommand> ReadScript(std::string_view text, const std::string& fileName);
// Reads the file; throws ScriptError when it cannot be read or is wrong.
std::vector<ScriptCommand> ReadScriptFile(const std::string& file);

}  // namespace pastelle
