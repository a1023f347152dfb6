#pragma once
// A handle of one loaded scene: its name, and which of the engine's scene loads made it,
// so that a handle taken before a switch tells that scene apart from the one open now,
// even when the same scene file was loaded again.
#include <string>
#include <utility>

namespace eng {

class Scene {
public:
    Scene() = default;  // no scene
    Scene(std::string name, unsigned long long load) : m_name(std::move(name)), m_load(load) {}

    const std::string& Name() const { return m_name; }
    // Whether the handle names a scene at all (none before the first load).
    bool IsValid() const { return m_load != 0; }
    // Whether it is still the scene open in the current engine.
    bool IsLoaded() const;

    friend bool operator==(const Scene&, const Scene&) = default;

private:
    std::string m_name;
    unsigned long long m_load = 0;
};

}  // namespace eng
