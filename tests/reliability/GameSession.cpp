/*
 * Puts a test in control of the game: AssetsCopy gives it an assets folder it can damage, and
 * GameSession runs the game on such a folder. A session wires the game, builds the engine and only
 * then installs the host; StartHub comes next, and the other calls act on the scene that is open.
 * Tap, WaitForScene and EnterEggGame move the engine forward, while Shows, Errors and Tappable
 * just read its state.
 */
#include "GameSession.h"

#include <pugixml.hpp>

#include <stdexcept>

#include "app/GameWiring.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectables.h"
#include "tests/support/ProcessTestFolder.h"
#include "tests/support/Tap.h"

namespace fs = std::filesystem;

namespace reliability {
namespace {

eng::EngineConfig Config(const std::string& assetsDir, const std::string& dataDir) {
    pastelle::WireGame();  // before the engine, as the player does
    eng::EngineConfig config;
    config.assetsDir = assetsDir;
    config.dataDir = dataDir;
    config.screenWidth = 540;
    config.screenHeight = 960;
    return config;
}

// Depth first, in document order: a child is tested before its own descendants, and those before
// its next sibling. An empty node, which tests as false, means nothing matched.
pugi::xml_node FindObject(pugi::xml_node node, const std::string& name) {
    for (pugi::xml_node child : node.children()) {
        if (std::string_view(child.name()) == "object" && child.attribute("name").value() == name) return child;
        if (pugi::xml_node found = FindObject(child, name)) return found;
    }
    return {};
}

}  // namespace

AssetsCopy::AssetsCopy() {
    // Counts the copies made in this process, so two that live at once get separate folders, "1"
    // and "2".
    static int copies = 0;
    m_dir = ProcessTestFolder("assets") / std::to_string(++copies);
    fs::create_directories(m_dir.parent_path());
    fs::copy(PASTELLE_ASSETS_DIR, m_dir, fs::copy_options::recursive);
}

AssetsCopy::~AssetsCopy() {
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    fs::remove_all(m_dir, ec);
}

void AssetsCopy::RemoveObject(const std::string& relativeFile, const std::string& objectName) const {
    const std::string file = (m_dir / relativeFile).string();
    pugi::xml_document doc;
    // The default parse drops comments, and saving would then strip them from the file.
    if (!doc.load_file(file.c_str(), pugi::parse_default | pugi::parse_comments))
        throw std::runtime_error("cannot read " + file);
    pugi::xml_node object = FindObject(doc, objectName);
    if (!object) throw std::runtime_error("no object " + objectName + " in " + file);
    object.parent().remove_child(object);
    if (!doc.save_file(file.c_str())) throw std::runtime_error("cannot write " + file);
}

GameSession::GameSession(
    const std::string& assetsDir, const std::string& dataDir, std::shared_ptr<eng::HostActivity> host)
    : engine(Config(assetsDir, dataDir)) {
    eng::Host::Install(std::move(host));
}

// Runs before the members are destroyed, so the engine is torn down with no host installed.
GameSession::~GameSession() { eng::Host::Install(nullptr); }

bool GameSession::StartHub() {
    if (!engine.SwitchSceneNow("Game-Pastelle")) return false;
    engine.Step();
    return true;
}

bool GameSession::Tap(std::string_view name) { return TapUI(engine, name); }

bool GameSession::Shows(std::string_view name) { return eng::FindVisibleUI(engine, name) != nullptr; }

bool GameSession::WaitForScene(const std::string& name, double seconds) {
    // Counts unscaled time, so a stopped time scale does not hold up the wait. A frame with no
    // delta counts as 1/60 s, so the loop still ends: 10 seconds of such frames is about 600
    // steps.
    for (double waited = 0;
         waited<seconds; waited += engine.UnscaledDeltaTime()> 0 ? engine.UnscaledDeltaTime() : 1.0 / 60) {
        if (engine.ActiveSceneName() == name) return true;
        engine.Step();
    }
    return engine.ActiveSceneName() == name;
}

bool GameSession::EnterEggGame() {
    if (!Tap("Button_Egg") || !WaitForScene("Game-Tovarin")) return false;
    engine.StepFrames(3);
    return true;
}

std::vector<std::string> GameSession::Errors() const {
    std::vector<std::string> out;
    for (const auto& e : engine.EscapedErrors()) out.push_back(e.message);
    return out;
}

std::vector<std::string> GameSession::Tappable() {
    std::vector<std::string> out;
    for (eng::Selectable* s : engine.FindObjectsOfType<eng::Selectable>())
        if (s->IsInteractable() && eng::CombinedGroupState(s->Owner()).alpha > 0) out.push_back(s->Owner().Name());
    return out;
}

}  // namespace reliability
