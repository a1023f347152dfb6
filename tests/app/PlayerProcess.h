#pragma once
// Runs the real `pastelle` program headless in a fresh folder of its own and collects
// what it left: exit status, standard error, trace lines, screenshots.
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace pastelle::test {

struct PlayerRun {
    int exitStatus = -1;
    std::string errors;  // standard error
    std::vector<std::string> traceLines;
    std::vector<nlohmann::json> trace;  // the lines that are valid JSON, read by a JSON library of its own
    std::filesystem::path folder;       // shots are written here

    // The trace lines of one kind, in order.
    std::vector<nlohmann::json> Events(const std::string& ev) const;
};

// Plays the fixture assets' scene `scene` headless with `script`; `extraArgs` go after.
PlayerRun RunPlayer(
    const std::string& scene, const std::string& script, const std::vector<std::string>& extraArgs = {});
// Plays the game itself, on the packaged assets from the first scene, headless with `script`.
PlayerRun RunGame(const std::string& script, const std::vector<std::string>& extraArgs = {});

}  // namespace pastelle::test
