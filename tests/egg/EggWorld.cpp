/*
 * Builds and tears down the world that the egg tests run in. The members are made first, the
 * engine among them with the settings from Config(); the constructor body then sets up the log and
 * the mixer and registers the component kinds and the code module that scenes draw on. Much of
 * this is static state shared by the whole process, so the destructor stops the services and
 * resets the switches for the next test.
 */
#include "EggWorld.h"

#include <filesystem>

#include "ads/AdEmpty.h"
#include "ads/AdsComponents.h"
#include "basic/AudioSystem2D.h"
#include "basic/BasicComponents.h"
#include "basic/EventSys.h"
#include "basic/GLOBAL_SYSTEM.h"
#include "basic/GameManager.h"
#include "basic/ManagerBase.h"
#include "basic/PrefabSystem.h"
#include "basic/RecyclePoolSystem.h"
#include "basic/TextSystem.h"
#include "basic/TimeSystem.h"
#include "basic/UIPanel.h"
#include "basic/UISystem.h"
#include "egg/EggModuleRows.h"
#include "tests/support/ProcessTestFolder.h"

namespace egg_tests {

using namespace Vantrel::Basic_Tovarin;

std::string RealAssets() { return PASTELLE_ASSETS_DIR; }
std::string Fixture(std::string_view name) { return std::string(PASTELLE_TEST_FIXTURES) + "/egg/" + std::string(name); }

std::vector<eng::TypeInfo> EggModuleTypes() {
    std::vector<eng::TypeInfo> rows{
        eng::ClassEntry<ManagerBase>("Vantrel.Basic_Tovarin.ManagerBase", "ManagerBase")
            .Derives<eng::ReflectedObject>(),
        eng::ClassEntry<UIPanel>("Vantrel.Basic_Tovarin.UIPanel", "UIPanel").Derives<eng::ReflectedObject>(),
    };
    for (auto& row : EggTypeRows()) rows.push_back(std::move(row));
    return rows;
}

void RegisterEggModule() {
    eng::Reflection::RegisterModule(std::make_shared<eng::Module>(GLOBAL_SYSTEM::GAME_MODULE_NAME, EggModuleTypes()));
}

EggWorld::EggWorld(std::string assetsDir, int width, int height) : engine(Config(std::move(assetsDir), width, height)) {
    // Forcing the log on is what keeps lines coming after the game has switched it off; SetEnabled
    // alone would be undone by the game.
    eng::Log::ForceEnabled(true);
    eng::Log::SetEnabled(true);
    eng::Log::SetEchoToStderr(false);
    eng::AudioMixer::Install(mixer);
    Vantrel::Ads::AdEmpty::ShowRealAd = false;
    RegisterBasicComponents();
    Vantrel::Ads::RegisterAdsComponents();
    RegisterEggComponents();
    RegisterEggModule();
}

EggWorld::~EggWorld() {
    // The Basic services are static: stop them so that nothing leaks into the next test.
    GameManager::ClearServices();
    // The members outlive this body, so the mixer is uninstalled while it and the engine still
    // exist.
    eng::AudioMixer::Install(nullptr);
    eng::Log::ForceEnabled(false);
    eng::Log::SetEnabled(true);
    Vantrel::Ads::AdEmpty::ShowRealAd = false;
}

int EggWorld::Starts(std::string_view clipName, bool looping) const {
    // The leading space and the loop mark pin down the whole clip name: a search for " Click
    // loop=1" does not count a start of "BigClick".
    const std::string needle = " " + std::string(clipName) + (looping ? " loop=1" : " loop=0");
    int n = 0;
    for (const auto& call : mixer->calls)
        if (call.starts_with("start ") && call.find(needle) != std::string::npos) ++n;
    return n;
}

std::vector<std::string> EggWorld::HostMethods() const {
    std::vector<std::string> out;
    for (const auto& c : host->calls) out.push_back(c.method);
    return out;
}

// Static because it runs while the engine member is being initialised, before the constructor
// body.
eng::EngineConfig EggWorld::Config(std::string assetsDir, int width, int height) {
    eng::EngineConfig c;
    c.assetsDir = std::move(assetsDir);
    c.screenWidth = width;
    c.screenHeight = height;
    auto dir = ProcessTestFolder("egg");
    // Emptying the folder first keeps data saved by an earlier world out of this one.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    c.dataDir = dir.string();
    return c;
}

}  // namespace egg_tests
