#pragma once
// The desktop player: plays the game in a window (or headless), runs a script, writes a
// trace. Exit status: 0 when the game or the script ended, 1 when the script failed
// (a missing tap target, a shot that cannot be written), 2 for a usage error (a bad
// option, a script that cannot be read, a scene that is not there).
#include <string>
#include <vector>

#include "app/PlayerOptions.h"

namespace pastelle {

inline constexpr int kExitOk = 0;
inline constexpr int kExitScriptFailed = 1;
inline constexpr int kExitUsage = 2;

// The start scene when none is asked for: the hub when the assets have it, else the demo.
std::string DefaultStartScene(const std::string& assetsDir);

// Messages go to standard error.
int RunPlayer(const PlayerOptions& options);

}  // namespace pastelle
