// The built-in tour through both games, played with motion and without: motion changes
// what is drawn and nothing the game does or a script sees, so the two traces, dumps of
// what lies where included, agree line for line apart from their times.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "PlayerProcess.h"

namespace pastelle::test {
namespace {

// The tour, with a `dump` of what lies where before each of its shots.
std::string TourScript() {
    std::ifstream in(std::filesystem::path(PASTELLE_ASSETS_DIR) / ".." / "app" / "tours" / "tour.script");
    std::string script, line;
    while (std::getline(in, line)) script += (line.rfind("shot ", 0) == 0 ? "dump\n" : "") + line + "\n";
    return script;
}

std::vector<std::string> Untimed(const PlayerRun& run) {
    static const std::regex time(R"(,"t":[-0-9.eE+]+)");
    std::vector<std::string> out;
    for (const std::string& line : run.traceLines) out.push_back(std::regex_replace(line, time, ""));
    return out;
}

PlayerRun Tour(std::vector<std::string> extra) {
    extra.insert(extra.end(), {"--assets", PASTELLE_ASSETS_DIR, "--scene", "Game-Pastelle", "--host", "sim"});
    return RunPlayer("Game-Pastelle", TourScript(), extra);
}

}  // namespace

TEST(TourTrace, MotionChangesNothingButTimes) {
    PlayerRun moving = Tour({}), still = Tour({"--no-motion"});
    ASSERT_EQ(moving.exitStatus, 0) << moving.errors;
    ASSERT_EQ(still.exitStatus, 0) << still.errors;
    std::vector<std::string> a = Untimed(moving), b = Untimed(still);
    ASSERT_GT(std::count_if(a.begin(), a.end(),
                  [](const std::string& l) { return l.find("\"ev\":\"ui\"") != std::string::npos; }),
        100);
    ASSERT_EQ(a.size(), b.size());
    for (size_t k = 0; k < a.size(); ++k) ASSERT_EQ(a[k], b[k]) << "line " << k + 1;
    std::filesystem::remove_all(moving.folder);
    std::filesystem::remove_all(still.folder);
}

}  // namespace pastelle::test
