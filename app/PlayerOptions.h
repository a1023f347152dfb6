#pragma once
// The player's command line.
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/ScreenSize.h"

namespace pastelle {

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Who answers the game's calls to the phone's host activity.
enum class HostChoice {
    None,       // every call fails, as on a platform without the bridge
    Simulated,  // accepts every call, shows the host's views over the game, answers rewards
    Java,       // the Java host activity, in a Java virtual machine the player starts
};

struct PlayerOptions {
    bool headless = false;
    std::string script;              // empty: none
    std::string trace;               // empty: none; "-": standard output
    std::string stats;               // empty: none; per-frame figures for the benchmarks (app/FrameStats.h)
    std::optional<HostChoice> host;  // unset: simulated in a window, none headless
    bool log = false;
    bool noMotion = false;  // reduced motion: nothing moves, pressed tints stay
    std::string assetsDir;
    std::string dataDir;             // empty: EffectiveDataDir()
    std::string cacheDir;            // rasterized pictures kept across runs; empty: DefaultCacheDir()
    std::optional<ScreenSize> size;  // unset: 540x960 portrait
    std::string scene;               // empty: the hub when there is one, else the demo
    std::string shotDir;             // folder for shots with relative names; empty: the current folder
    bool help = false;

    HostChoice EffectiveHost() const { return host.value_or(headless ? HostChoice::None : HostChoice::Simulated); }
    // Where the game keeps what it saves: in a window, the player's own folder (DefaultDataDir()),
    // so a saved card is there the next time; headless, the engine's own temporary folder unless
    // one is named, so that every headless run starts the same and leaves nothing behind.
    std::string EffectiveDataDir() const;
};

// $XDG_CACHE_HOME/pastelle, else ~/.cache/pastelle; empty when neither is known.
std::string DefaultCacheDir();
// $XDG_DATA_HOME/pastelle, else ~/.local/share/pastelle; empty when neither is known.
std::string DefaultDataDir();

// `args` without the program name. Throws UsageError naming the bad option.
PlayerOptions ParseOptions(const std::vector<std::string>& args, std::string defaultAssetsDir);

extern const char* const kUsage;

}  // namespace pastelle
