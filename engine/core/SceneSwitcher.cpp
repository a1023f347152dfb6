#include "engine/core/SceneSwitcher.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/ErrorSink.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/SceneFile.h"
#include "engine/core/ScenePath.h"
#include "engine/core/Trace.h"

namespace eng {

SceneSwitcher::SceneSwitcher(
    std::filesystem::path assetsDir, Engine& engine, ObjectRegistry& objects, ErrorSink& errors)
    : m_assetsDir(std::move(assetsDir)), m_engine(engine), m_objects(objects), m_errors(errors) {}

std::filesystem::path SceneSwitcher::FileOf(const std::string& name) const { return SceneFilePath(m_assetsDir, name); }

void SceneSwitcher::Load(std::string name) { m_loads.push_back({std::move(name), nullptr, true}); }

AsyncOperationPtr SceneSwitcher::LoadAsync(std::string name) {
    auto op = std::make_shared<AsyncOperation>();
    // Our scene files are small: one that exists is ready to switch to at once, so the
    // progress stands at 0.9 from the first look until activation is allowed.
    std::error_code ec;
    bool exists = !name.empty() && std::filesystem::is_regular_file(FileOf(name), ec);
    if (exists) op->SetProgress(0.9f);
    m_loads.push_back({std::move(name), op, exists});
    return op;
}

void SceneSwitcher::AdvanceLoads() {
    // A load of a missing scene is let through to the switch, which reports it.
    for (auto& l : m_loads)
        if (l.op && !l.ready) {
            l.ready = true;
            l.op->SetProgress(0.9f);
        }
}

void SceneSwitcher::ApplyDueSwitch() {
    // The first load in the queue that may switch now does; later ones wait for later frames.
    for (size_t i = 0; i < m_loads.size(); ++i) {
        auto& l = m_loads[i];
        bool canSwitch = !l.op || (l.ready && l.op->AllowActivation() && l.op->Progress() >= 0.9f);
        if (!canSwitch) {
            if (l.op) continue;  // a background load waiting for activation lets others pass
            break;
        }
        SceneLoad load = std::move(l);
        m_loads.erase(m_loads.begin() + static_cast<std::ptrdiff_t>(i));
        SwitchNow(load.name);
        if (load.op) load.op->Complete();
        return;
    }
}

bool SceneSwitcher::SwitchDue() const {
    // Every background load is ready by the next frame's switch (AdvanceLoads), so the
    // first that may switch then is one not waiting for activation.
    return std::any_of(
        m_loads.begin(), m_loads.end(), [](const SceneLoad& l) { return !l.op || l.op->AllowActivation(); });
}

bool SceneSwitcher::SwitchNow(const std::string& name) {
    auto file = FileOf(name);
    std::string text;
    {
        std::error_code ec;
        if (name.empty() || !std::filesystem::is_regular_file(file, ec)) {
            m_errors.Report(
                "LoadScene", "Scene '" + name + "' couldn't be loaded: there is no scene file " + file.string());
            return false;
        }
        FILE* f = std::fopen(file.string().c_str(), "rb");
        if (!f) {
            m_errors.Report("LoadScene", "Scene '" + name + "' couldn't be read");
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
        m_errors.Report("LoadScene", e.what());
        return false;
    }
    m_objects.DestroyAllButSurvivors();
    m_sceneName = name;
    ++m_scenesOpened;
    try {
        SceneFile::BuildScene(m_engine, desc);
    } catch (const std::exception& e) { m_errors.Report("LoadScene", e.what()); }
    if (Trace::On()) TraceEvent("scene").Str("name", name);
    return true;
}

}  // namespace eng
