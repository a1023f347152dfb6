// The ad component placed for a run that starts away from the hub: one where the start
// scene has none, and never a second beside one the scene brings, shown or hidden.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "ads/AdEmpty.h"
#include "app/AdComponentPlacement.h"
#include "app/GameWiring.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneFile.h"
#include "tests/support/TestEngine.h"

namespace {

eng::SceneObject& PlaceTemplate(TestEngine& engine, eng::SceneObject* parent) {
    auto ad = engine.GetResources().Load<eng::ObjectTemplate>("Ads/AdEmpty");
    if (!ad) throw std::runtime_error("no template Ads/AdEmpty");
    return eng::SceneFile::Instantiate(engine, *ad->root, parent);
}

TEST(AdComponentPlacement, PlacesOneOnlyWhereTheSceneHasNone) {
    pastelle::WireGame();
    eng::LogCapture log;
    // The ad component's first frame switches the log off, as the game does.
    struct LogBackOn {
        ~LogBackOn() { eng::Log::SetEnabled(true); }
    } logBackOn;
    struct Case {
        const char* name;
        std::function<void(TestEngine&)> scene;
        bool placed;
    } cases[] = {
        {"none: one is placed", [](TestEngine&) {}, true},
        {"one in the scene", [](TestEngine& e) { PlaceTemplate(e, nullptr); }, false},
        {"one on a hidden object",
            [](TestEngine& e) {
                auto& holder = e.CreateObject("Holder");
                holder.SetActive(false);
                PlaceTemplate(e, &holder);
            },
            false},
    };
    for (const Case& c : cases) {
        eng::EngineConfig config;
        config.assetsDir = PASTELLE_ASSETS_DIR;
        TestEngine engine(TestEngine::CoreOnly{}, config);
        c.scene(engine);
        const size_t before = engine.ObjectCount();
        pastelle::PlaceAdComponentIfMissing(engine);
        EXPECT_EQ(engine.ObjectCount() > before, c.placed) << c.name;
        const size_t after = engine.ObjectCount();
        pastelle::PlaceAdComponentIfMissing(engine);
        EXPECT_EQ(engine.ObjectCount(), after) << c.name << ": placed once only";
        engine.Step();
        auto all = engine.FindObjectsOfType<Vantrel::Ads::AdEmpty>(true);
        ASSERT_EQ(all.size(), 1u) << c.name;
        EXPECT_EQ(Vantrel::Ads::AdEmpty::Instance().TryGet(), all.front()) << c.name;
    }
}

}  // namespace
