#pragma once
// A test world for the level manager: an engine on the fixture card (a background and
// five sticker slots) and the fixture pictures.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "hub_sticker/HubStickerComponents.h"
#include "hub_sticker/LevelMgr.h"
#include "tests/support/TestEngine.h"

namespace hub_tests {

namespace hub = Vantrel::Base_Pastelle;

inline eng::EngineConfig FixtureConfig() {
    eng::EngineConfig c;
    c.assetsDir = std::string(PASTELLE_TEST_FIXTURES) + "/hub_sticker";
    return c;
}

class CardWorld : public ::testing::Test {
protected:
    CardWorld() : engine(FixtureConfig()) {
        hub::RegisterHubStickerComponents();
        if (!engine.SwitchSceneNow("Card")) throw std::runtime_error("no fixture card");
        engine.Step();
    }

    eng::SpritePtr Picture(const std::string& name) {
        auto sp = engine.GetResources().Load<eng::Sprite>("Pictures/" + name);
        if (!sp) throw std::runtime_error("no fixture picture " + name);
        return sp;
    }
    hub::LevelMgr& Mgr() { return hub::LevelMgr::Instance().Get(); }
    // What slot k (counted from 1) shows: the picture's name, or "" when it is empty.
    std::string Slot(int k) {
        const auto& sp = Mgr().m_splitRenderers.at(static_cast<size_t>(k - 1))->GetSprite();
        return sp ? sp->Name() : "";
    }
    std::string Background() {
        const auto& sp = Mgr().m_spriteBackground->GetSprite();
        return sp ? sp->Name() : "";
    }
    void Stick(hub::StickerPartType slot, const std::string& picture) {
        Mgr().ClickItem(hub::ChangeType::STICKER, slot, Picture(picture));
    }

    eng::LogCapture log;
    TestEngine engine;
};

}  // namespace hub_tests
