/*
 * Loads the real hub scene into a test world and drives it by taps, host messages and stepped
 * frames. The constructor registers component kinds and the joined code module before the scene
 * loads, and the destructor clears the framework's services again. Actions run the frames that
 * handle them, so the readings that follow see their result.
 */
#include "EggPlay.h"

#include <memory>
#include <vector>

#include "EggCharacter.h"
#include "HubGameModule.h"
#include "ads/AdEmpty.h"
#include "base/AudioSystem2D.h"
#include "base/BaseComponents.h"
#include "base/GameManager.h"
#include "base/GlobalSystem.h"
#include "base/UISystem.h"
#include "basic/AudioSystem2D.h"
#include "engine/graphics/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Widgets.h"
#include "hub_sticker/HubStickerComponents.h"
#include "tests/support/Tap.h"

namespace egg_play {
namespace {

namespace base = Vantrel::Base_Pastelle;

// The hub's rows and the egg game's rows in one module, as the game ships them.
void RegisterWholeGameModule() {
    hub_play::RegisterHubGameModule();
    // The hub's registration has to come first, because its rows are read back from the registered
    // module. The joined list is then registered under the same name, which is the one the lookup
    // uses.
    std::vector<eng::TypeInfo> rows = eng::Reflection::FindModule(base::GLOBAL_SYSTEM::GAME_MODULE_NAME)->Types();
    for (auto& row : egg_tests::EggModuleTypes()) rows.push_back(std::move(row));
    eng::Reflection::RegisterModule(
        std::make_shared<eng::Module>(base::GLOBAL_SYSTEM::GAME_MODULE_NAME, std::move(rows)));
}

}  // namespace

EggPlay::EggPlay() : world(egg_tests::RealAssets(), 540, 960) {
    base::RegisterBaseComponents();
    base::RegisterHubStickerComponents();
    RegisterWholeGameModule();
    // Throwing here fails the test at once, before its body can tap in a scene that is not there.
    if (!world.engine.SwitchSceneNow("Game-Pastelle")) throw std::runtime_error("the hub scene did not load");
    world.engine.Step();
}

EggPlay::~EggPlay() { base::GameManager::ClearServices(); }

void EggPlay::EnterFromTheHub() {
    Tap("Button_Egg");
    world.engine.StepFrames(2);
}

void EggPlay::Tap(std::string_view name) {
    if (!TapUI(world.engine, name)) ADD_FAILURE() << "nothing visible is named " << name;
}

void EggPlay::Answer(const std::string& text) {
    world.engine.PostHostMessage("AdEmpty", "ReceiveRewardFromAndroid", text);
    world.engine.Step();
}

bool EggPlay::Shows(std::string_view name) { return eng::FindVisibleUI(world.engine, name) != nullptr; }

std::string EggPlay::Title() {
    auto* title = eng::FindVisibleUI(world.engine, "Text-Title");
    return title ? title->GetComponent<eng::Text>()->GetText() : "<no title>";
}

std::optional<std::string> EggPlay::Part(std::string_view name) const {
    auto* egg = world.engine.Find("Egg");
    // A missing Egg object must not look like a bare part, which is reported as an empty optional.
    if (!egg) return "<no egg>";
    return egg_tests::ShownSprite(*egg, name);
}

bool EggPlay::MainCameraOn() const {
    auto* camera = world.engine.Find("Main Camera");
    return camera && camera->GetComponent<eng::Camera>()->Enabled();
}

std::string EggPlay::Music() const {
    auto* source = Vantrel::Basic_Tovarin::AudioSystem2D::BackgroundSource();
    // A source that is absent, not playing or without a clip counts as silence. The order of the
    // tests keeps a null source or clip from being followed.
    return source && source->IsPlaying() && source->Clip() ? source->Clip()->Path() : "";
}

}  // namespace egg_play
