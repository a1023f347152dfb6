// The engine's scene switching: single-mode loads at the start of the next frame, and
// background loads that wait for activation.
#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/SceneFile.h"
#include "engine/core/Trace.h"

namespace eng {

void Engine::LoadScene(std::string name) { m_sceneLoads.push_back({std::move(name), nullptr, true}); }

AsyncOperationPtr Engine::LoadSceneAsync(std::string name) {
    auto op = std::make_shared<AsyncOperation>();
    // Our scene files are small: one that exists is ready to switch to at once, so the
    // progress stands at 0.9 from the first look until activation is allowed.
    std::error_code ec;
    bool exists = !name.empty() && std::filesystem::is_regular_file(SceneFilePath(name), ec);
    if (exists) op->SetProgress(0.9f);
    m_sceneLoads.push_back({std::move(name), op, exists});
    return op;
}

std::filesystem::path Engine::SceneFilePath(const std::string& name) const {
    return std::filesystem::path(m_config.assetsDir) / "Scenes" / (name + ".scene");
}

void Engine::AdvanceSceneLoads() {
    // A load of a missing scene is let through to the switch, which reports it.
    for (auto& l : m_sceneLoads)
        if (l.op && !l.ready) {
            l.ready = true;
            l.op->SetProgress(0.9f);
        }
}

void Engine::ApplySceneSwitch() {
    // The first load in the queue that may switch now does; later ones wait for later frames.
    for (size_t i = 0; i < m_sceneLoads.size(); ++i) {
        auto& l = m_sceneLoads[i];
        bool canSwitch = !l.op || (l.ready && l.op->AllowActivation() && l.op->Progress() >= 0.9f);
        if (!canSwitch) {
            if (l.op) continue;  // a background load waiting for activation lets others pass
            break;
        }
        SceneLoad load = std::move(l);
        m_sceneLoads.erase(m_sceneLoads.begin() + static_cast<std::ptrdiff_t>(i));
        SwitchSceneNow(load.name);
        if (load.op) load.op->Complete();
        return;
    }
}

bool Engine::SceneSwitchDue() const {
    // Every background load is ready by the next frame's switch (AdvanceSceneLoads), so
    // the first that may switch then is one not waiting for activation.
    return std::any_of(
        m_sceneLoads.begin(), m_sceneLoads.end(), [](const SceneLoad& l) { return !l.op || l.op->AllowActivation(); });
}

bool Engine::SwitchSceneNow(const std::string& name) {
    auto file = SceneFilePath(name);
    std::string text;
    {
        std::error_code ec;
        if (name.empty() || !std::filesystem::is_regular_file(file, ec)) {
            ReportEscapedError(
                "LoadScene", "Scene '" + name + "' couldn't be loaded: there is no scene file " + file.string());
            return false;
        }
        FILE* f = std::fopen(file.string().c_str(), "rb");
        if (!f) {
            ReportEscapedError("LoadScene", "Scene '" + name + "' couldn't be read");
            return false;
        }
        char buf[65536];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
        std::fclose(f);
    }
    SceneDesc desc;
    try {
        desc = SceneFile::ReadScene(text, file.string());
    } catch (const std::exception& e) {
        ReportEscapedError("LoadScene", e.what());
        return false;
    }
    // Every object of the open scene goes, but the ones kept across loads.
    std::vector<SceneObject*> doomed;
    for (auto* r : m_roots)
        if (!r->m_survives) doomed.push_back(r);
    for (auto it = doomed.rbegin(); it != doomed.rend(); ++it) DestroyTree(**it);
    m_sceneName = name;
    ++m_scenesOpened;
    try {
        SceneFile::BuildScene(*this, desc);
    } catch (const std::exception& e) { ReportEscapedError("LoadScene", e.what()); }
    if (Trace::On()) TraceEvent("scene").Str("name", name);
    return true;
}

bool Scene::IsLoaded() const { return IsValid() && Engine::Current().ActiveScene() == *this; }

}  // namespace eng
