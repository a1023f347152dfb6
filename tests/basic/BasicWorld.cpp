/*
 * Builds and takes down the world that the Basic tests run in, and supplies their asset folders,
 * journal and code module. The journal and the folder counter are static and outlive a single
 * world, so the constructor empties the journal.
 */
#include "BasicWorld.h"

#include <memory>

#include "basic/BasicComponents.h"
#include "basic/GLOBAL_SYSTEM.h"
#include "basic/GameManager.h"
#include "basic/UISystem.h"
#include "tests/support/ProcessTestFolder.h"

namespace basic_tests {

using namespace Vantrel::Basic_Tovarin;

std::string FixtureAssets() { return std::string(PASTELLE_TEST_FIXTURES) + "/basic"; }

std::string MakeTempAssets(const std::vector<std::string>& files) {
    namespace fs = std::filesystem;
    // Numbers the folders 1, 2, 3 and so on, so that calls within one process do not share a
    // folder.
    static int count = 0;
    const fs::path dir = ProcessTestFolder("basic-assets") / std::to_string(++count);
    fs::remove_all(dir);
    fs::create_directories(dir / "Resources");
    fs::create_directories(dir / "Scenes");
    for (const auto& f : files) {
        fs::create_directories((dir / f).parent_path());
        fs::copy_file(fs::path(FixtureAssets()) / f, dir / f, fs::copy_options::overwrite_existing);
    }
    return dir.string();
}

std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

void RegisterGameModule(std::vector<eng::TypeInfo> types) {
    eng::Reflection::RegisterModule(std::make_shared<eng::Module>(GLOBAL_SYSTEM::GAME_MODULE_NAME, std::move(types)));
}

BasicWorld::BasicWorld(int width, int height, std::string assetsDir)
    : engine(Config(width, height, std::move(assetsDir))) {
    // The game manager's start-up switches the log off, so an earlier test may have left it that
    // way.
    eng::Log::SetEnabled(true);
    eng::Log::SetEchoToStderr(false);
    RegisterBasicComponents();
    Journal().clear();
}

BasicWorld::~BasicWorld() {
    // Services stop here while the engine still exists; the members are destroyed only after this
    // body.
    ClearServices();
    eng::Log::SetEnabled(true);
}

void BasicWorld::ClearServices() { GameManager::ClearServices(); }

eng::EngineConfig BasicWorld::Config(int width, int height, std::string assetsDir) {
    eng::EngineConfig c;
    c.assetsDir = std::move(assetsDir);
    c.screenWidth = width;
    c.screenHeight = height;
    // A fresh persistent data folder per test process.
    auto dir = ProcessTestFolder("basic");
    // Emptied for each world, so files saved by one test do not reach the next.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    c.dataDir = dir.string();
    return c;
}

}  // namespace basic_tests
