/*
 * Turns the command-line words into a PlayerOptions and works out the per-user folders used when
 * none is named. ParseOptions reads the words once, left to right, and throws UsageError at the
 * first one it cannot use, without looking at the disk. A field that was not given stays empty or
 * unset, so later code can still tell "not asked for" from a choice and put its own default in
 * place. The folder functions read the environment at each call and create nothing.
 */
#include "app/PlayerOptions.h"

#include <cstdlib>

namespace pastelle {

// Kept by hand: an option added to ParseOptions, or a script command added to ReadCommand, shows
// here only once it is written in too.
const char* const kUsage =
    "usage: pastelle [options]\n"
    "  --headless         no window and no sound device; frames at a fixed 1/60 s\n"
    "  --script FILE      run the commands of FILE between frames; the run ends with it\n"
    "  --trace FILE|-     write the event trace, one JSON object a line (- : standard output)\n"
    "  --stats FILE       write per-frame timings for the benchmarks when the run ends\n"
    "  --host HOST        who answers host calls: none, sim, or java (the Java host activity);\n"
    "                     default: sim in a window, none headless\n"
    "  --log              keep the engine log on\n"
    "  --no-motion        reduced motion: nothing moves (pressed buttons still show)\n"
    "  --assets DIR       packaged content (Resources/, Scenes/, StreamingAssets/)\n"
    "  --data-dir DIR     persistent data folder (default in a window: $XDG_DATA_HOME/pastelle\n"
    "                     or ~/.local/share/pastelle; headless: a temporary one)\n"
    "  --cache-dir DIR    where rasterized pictures are kept between runs (default:\n"
    "                     $XDG_CACHE_HOME/pastelle or ~/.cache/pastelle)\n"
    "  --size WxH         screen size in pixels (default 540x960)\n"
    "  --scene NAME       the scene to start in\n"
    "  --shot-dir DIR     where shots with relative file names go\n"
    "  --help             this text\n"
    "script commands: wait SECONDS, frames N, tap NAME, tapat X Y, dump,\n"
    "  host OPERATION [TEXT], size WxH, shot FILE.png, quit; # starts a comment line\n"
    "in a window: F11 or Alt+Enter switch full screen; Esc leaves full screen, else quits\n";

namespace {
// The user's folder of a kind: $<xdgVariable>/pastelle, else ~/<underHome>/pastelle.
std::string UserFolder(const char* xdgVariable, const char* underHome) {
    // A variable that is set but empty counts as unset; otherwise the result would be "/pastelle",
    // at the root of the file system.
    if (const char* xdg = std::getenv(xdgVariable); xdg && *xdg) return std::string(xdg) + "/pastelle";
    // With HOME=/home/u and ".cache" this gives /home/u/.cache/pastelle.
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/" + underHome + "/pastelle";
    // Empty means "no folder", not a path: Play tests for it before it appends "pictures" or makes
    // the data folder.
    return {};
}
}  // namespace

std::string DefaultCacheDir() { return UserFolder("XDG_CACHE_HOME", ".cache"); }
std::string DefaultDataDir() { return UserFolder("XDG_DATA_HOME", ".local/share"); }

std::string PlayerOptions::EffectiveDataDir() const {
    // Headless, an empty dataDir is handed on as it is, so such a run reaches the user's own
    // folder only when --data-dir names it.
    if (!dataDir.empty() || headless) return dataDir;
    return DefaultDataDir();
}

PlayerOptions ParseOptions(const std::vector<std::string>& args, std::string defaultAssetsDir) {
    PlayerOptions o;
    o.assetsDir = std::move(defaultAssetsDir);
    // An option given twice keeps its last value. --help only sets its flag, so a bad option after
    // it still throws.
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next word and moves i onto it, so that the loop does not read the value as an
        // option. The word is taken even when it starts with dashes: "--script --log" names a
        // script "--log". `a` was bound before the move and still names the option.
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size() || args[i + 1].empty()) throw UsageError(a + " needs a value");
            return args[++i];
        };
        if (a == "--headless") o.headless = true;
        else if (a == "--script") o.script = value();
        else if (a == "--trace") o.trace = value();
        else if (a == "--stats") o.stats = value();
        else if (a == "--log") o.log = true;
        else if (a == "--no-motion") o.noMotion = true;
        else if (a == "--assets") o.assetsDir = value();
        else if (a == "--data-dir") o.dataDir = value();
        else if (a == "--cache-dir") o.cacheDir = value();
        else if (a == "--scene") o.scene = value();
        else if (a == "--shot-dir") o.shotDir = value();
        else if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--host") {
            const std::string& v = value();
            if (v == "none") o.host = HostChoice::None;
            else if (v == "sim") o.host = HostChoice::Simulated;
            else if (v == "java") o.host = HostChoice::Java;
            else throw UsageError("--host takes none, sim or java, not '" + v + "'");
        } else if (a == "--size") {
            const std::string& v = value();
            o.size = ParseScreenSize(v);
            if (!o.size) throw UsageError("--size takes WxH with sides from 1 to 8192, not '" + v + "'");
        } else {
            throw UsageError("unknown option '" + a + "'");
        }
    }
    return o;
}

}  // namespace pastelle
