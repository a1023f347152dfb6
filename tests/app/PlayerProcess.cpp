/*
 * Starts the player as a process of its own, waits for it to end and gathers what it wrote. The
 * script is on disk before the start, and the error and trace files are read only after the wait,
 * so they are complete. Both public functions take the same path and differ in the assets and the
 * start scene. The run's folder is left in place, since callers open the screenshots in it
 * afterwards.
 */
#include "PlayerProcess.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "tests/support/ProcessGroup.h"
#include "tests/support/TestCaseFolder.h"

#include <gtest/gtest.h>

namespace pastelle::test {
namespace {
namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, so a run that ended before writing its
// trace simply has no trace lines.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

std::vector<nlohmann::json> PlayerRun::Events(const std::string& ev) const {
    std::vector<nlohmann::json> out;
    // The check for an object comes first, because value() throws on other kinds of JSON. A line
    // without "ev" counts as having an empty one.
    for (auto& line : trace)
        if (line.is_object() && line.value("ev", std::string()) == ev) out.push_back(line);
    return out;
}

namespace {
// Runs the player headless on `assets` with `script`, its trace and shots in a fresh folder.
PlayerRun Run(const std::string& assets, const std::vector<std::string>& sceneArgs, const std::string& script,
    const std::vector<std::string>& extraArgs) {
    PlayerRun run;
    run.folder = TestCaseFolder("app");
    fs::path scriptFile = run.folder / "test.script", traceFile = run.folder / "trace.jsonl",
             errFile = run.folder / "stderr.txt";
    // The stream is a temporary, closed at the end of this statement, so the script is fully
    // written before the player starts.
    std::ofstream(scriptFile) << script;

    std::vector<std::string> args{PASTELLE_PLAYER, "--headless", "--assets", assets};
    args.insert(args.end(), sceneArgs.begin(), sceneArgs.end());
    args.insert(args.end(),
        {"--script", scriptFile.string(), "--trace", traceFile.string(), "--shot-dir", run.folder.string()});
    // These go last so that they can replace what stands before them, as when a test passes
    // --assets a second time.
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());
    ProcessGroup::Options options;
    options.standardError = errFile;
    run.exitStatus = ProcessGroup(args, options).Wait();

    run.errors = ReadAll(errFile);
    std::istringstream lines(ReadAll(traceFile));
    for (std::string line; std::getline(lines, line);) {
        run.traceLines.push_back(line);
        // Strict: no comments, nothing after the value, invalid UTF-8 refused.
        nlohmann::json v = nlohmann::json::parse(line, nullptr, false);
        // A line that does not parse is kept in traceLines only, so unequal sizes of the two lists
        // reveal it.
        if (!v.is_discarded()) run.trace.push_back(std::move(v));
    }
    return run;
}
}  // namespace

PlayerRun RunPlayer(const std::string& scene, const std::string& script, const std::vector<std::string>& extraArgs) {
    return Run(PASTELLE_TEST_FIXTURES "/app", {"--scene", scene}, script, extraArgs);
}

PlayerRun RunGame(const std::string& script, const std::vector<std::string>& extraArgs) {
    return Run(PASTELLE_ASSETS_DIR, {}, script, extraArgs);
}

}  // namespace pastelle::test
