#pragma once
// An engine with the real ad component template placed as the game places it and an
// event system for taps; the ad flag and the log start as in a fresh run. The bridge is
// not installed here: each test installs the parts it is about.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <thread>

#include "JavaProbe.h"
#include "ads/AdEmpty.h"
#include "ads/AdsComponents.h"
#include "engine/core/Host.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneFile.h"
#include "engine/ui/EventSystem.h"
#include "host_jni/JniHostActivity.h"
#include "tests/support/TestEngine.h"

class JavaHostScene : public ::testing::Test {
protected:
    JavaHostScene() : engine(Config()) {
        eng::Log::SetEnabled(true);
        Vantrel::Ads::AdEmpty::ShowRealAd = false;
        Vantrel::Ads::RegisterAdsComponents();
        auto& events = engine.CreateObject("EventSystem");
        events.AddComponent<eng::EventSystem>();
        events.AddComponent<eng::InputModule>();
        auto tmpl = engine.GetResources().Load<eng::ObjectTemplate>("Ads/AdEmpty");
        if (!tmpl) throw std::runtime_error("no template Ads/AdEmpty");
        eng::SceneFile::Instantiate(engine, *tmpl->root, nullptr);
        engine.Step();
    }
    ~JavaHostScene() override {
        eng::Host::Install(nullptr);
        probe::ClearRegistry();
        eng::Log::SetEnabled(true);
    }

    static eng::EngineConfig Config() {
        eng::EngineConfig c;
        c.assetsDir = PASTELLE_ASSETS_DIR;
        c.screenWidth = 1080;
        c.screenHeight = 1920;
        return c;
    }
    static void InstallBridge() { eng::Host::Install(std::make_shared<pastelle::jni::JniHostActivity>()); }

    Vantrel::Ads::AdEmpty& Ad() { return Vantrel::Ads::AdEmpty::Instance().Get(); }

    TestEngine engine;
};

// Counts how often an action ran, and on which thread it last did.
struct Counter {
    int runs = 0;
    std::thread::id thread;
    Vantrel::Ads::AdEmpty::Action Action() {
        return Vantrel::Ads::AdEmpty::Action([this] {
            ++runs;
            thread = std::this_thread::get_id();
        });
    }
};
