#pragma once
// An engine with the real ad component template placed as the game places it, an event
// system for taps, and a recording host; the flag and the log start as in a fresh run.
#include <gtest/gtest.h>

#include "RecordingHost.h"
#include "ads/AdEmpty.h"
#include "ads/AdsComponents.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneFile.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Widgets.h"
#include "tests/support/Tap.h"
#include "tests/support/TestEngine.h"

inline eng::EngineConfig RealAssets(int width = 1080, int height = 1920) {
    eng::EngineConfig c;
    c.assetsDir = PASTELLE_ASSETS_DIR;
    c.screenWidth = width;
    c.screenHeight = height;
    return c;
}

// Counts how often an action ran.
struct Counter {
    int runs = 0;
    Vantrel::Ads::AdEmpty::Action Action() {
        return Vantrel::Ads::AdEmpty::Action([this] { ++runs; });
    }
};

class AdScene : public ::testing::Test {
protected:
    AdScene() : AdScene(RealAssets()) {}
    explicit AdScene(eng::EngineConfig config) : engine(config) {
        eng::Log::SetEnabled(true);
        Vantrel::Ads::AdEmpty::ShowRealAd = false;
        Vantrel::Ads::RegisterAdsComponents();
        auto& events = engine.CreateObject("EventSystem");
        events.AddComponent<eng::EventSystem>();
        events.AddComponent<eng::InputModule>();
    }
    ~AdScene() override { eng::Log::SetEnabled(true); }

    // Places the template and runs its first frame, as the first scene would.
    eng::SceneObject& PlaceAdEmpty(std::string_view templatePath = "Ads/AdEmpty") {
        auto tmpl = engine.GetResources().Load<eng::ObjectTemplate>(templatePath);
        if (!tmpl) throw std::runtime_error("no template " + std::string(templatePath));
        auto& root = eng::SceneFile::Instantiate(engine, *tmpl->root, nullptr);
        engine.Step();
        return root;
    }

    Vantrel::Ads::AdEmpty& Ad() { return Vantrel::Ads::AdEmpty::Instance().Get(); }
    eng::SceneObject* Dialog() { return Ad().Owner().FindDescendant("CustomCanvas/Panel/RewardDialog"); }
    bool DialogShows() { return eng::FindVisibleUI(engine, "Panel/RewardDialog") != nullptr; }
    std::string DialogQuestion() {
        auto* text = Ad().Owner().FindDescendant("CustomCanvas/Panel/RewardDialog/Text_Dialog");
        return text ? text->GetComponent<eng::Text>()->GetText() : "";
    }
    void Answer(const std::string& text) {
        engine.PostHostMessage("AdEmpty", "ReceiveRewardFromAndroid", text);
        engine.Step();
    }
    std::vector<std::string> HostMethods() const {
        std::vector<std::string> out;
        for (auto& c : host->calls) out.push_back(c.method);
        return out;
    }

    InstalledHost host;
    TestEngine engine;
};
