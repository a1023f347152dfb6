#pragma once
// A component that writes its lifecycle into one shared journal, so tests can check the
// order in which the engine runs hooks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Resources.h"
#include "tests/support/TestEngine.h"

struct Probe : eng::Component {
    static std::vector<std::string>& Journal();
    static void Register();

    std::string label;
    eng::Ref<eng::SceneObject> target;
    eng::SpritePtr sprite;
    bool throwInUpdate = false;

    void Awake() override { Journal().push_back("awake " + label); }
    void Start() override { Journal().push_back("start " + label); }
    void Update() override {
        Journal().push_back("update " + label);
        if (throwInUpdate) throw std::runtime_error("boom in " + label);
    }
    void OnDestroy() override { Journal().push_back("destroy " + label); }
    void Receive(const std::string& text) { Journal().push_back("receive " + label + " " + text); }
    void Secret(const std::string& text) { Journal().push_back("secret " + text); }
};

inline eng::EngineConfig FixtureConfig() {
    eng::EngineConfig c;
    c.assetsDir = PASTELLE_TEST_FIXTURES "/engine";
    return c;
}

// A fresh engine on the fixture tree, with the probe registered and its journal empty.
class ProbeWorld : public ::testing::Test {
protected:
    void SetUp() override {
        Probe::Register();
        Probe::Journal().clear();
    }
    TestEngine engine{TestEngine::CoreOnly{}, FixtureConfig()};
    std::vector<std::string>& journal = Probe::Journal();
};
