// Micro-benchmarks of the Base framework in the real hub scene: the timer step, the
// message bus, the panel stack, the hub's panel templates, a tap's ray cast on the
// busiest panel, and the engine's delegate. Every figure is also given per item, so that
// growth with the number of timers or listeners shows as a line.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "base/GameManager.h"
#include "base/MessageSystem.h"
#include "base/TimeSystem.h"
#include "base/UISystem.h"
#include "bench/GameWorld.h"
#include "bench/PanelTemplates.h"
#include "engine/core/Delegate.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "hub_sticker/GlobalBusiness.h"

namespace pastelle::bench {
namespace {

namespace base = Vantrel::Base_Pastelle;
using Clock = std::chrono::steady_clock;
using GB = base::GLOBAL_BUSINESS;

GameWorld& Hub() { return GameWorld::Of("Game-Pastelle", 540, 960); }

double Seconds(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

// One frame's timer step, as the game manager's per-frame event runs it, with `n` timers
// counting down (none runs out during the benchmark).
void BaseTimerStep(benchmark::State& state) {
    Hub();
    const auto n = state.range(0);
    std::vector<std::string> ids;
    for (int64_t i = 0; i < n; ++i)
        ids.push_back(*base::TimeSystem::AddTimeCallback(
            1e9f, [] {}, false, true));
    base::GameManager& gm = base::GameManager::Instance();
    for (auto _ : state) gm.Update();
    state.SetItemsProcessed(state.iterations() * n);
    // Newest first, so that each removal takes the end of the list.
    for (auto it = ids.rbegin(); it != ids.rend(); ++it) base::TimeSystem::RemoveTimeCallback(*it);
}
BENCHMARK(BaseTimerStep)->RangeMultiplier(10)->Range(10, 100000);

// MessageSystem.Call of a one-argument message reaching `n` listeners.
void BaseMessageCall(benchmark::State& state) {
    Hub();
    const auto n = state.range(0);
    const std::string msg = "BenchMessage" + std::to_string(n);
    long long heard = 0;
    for (int64_t i = 0; i < n; ++i) base::MessageSystem::Add(msg, base::MsgAc1<int>([&heard](int v) { heard += v; }));
    for (auto _ : state) base::MessageSystem::Call(msg, 1);
    benchmark::DoNotOptimize(heard);
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BaseMessageCall)->RangeMultiplier(10)->Range(1, 1000);

// Invoking the engine's delegate with `n` listeners.
void DelegateInvoke(benchmark::State& state) {
    const auto n = state.range(0);
    eng::Delegate<int> delegate;
    long long heard = 0;
    for (int64_t i = 0; i < n; ++i) delegate += [&heard](int v) { heard += v; };
    for (auto _ : state) delegate.Invoke(1);
    benchmark::DoNotOptimize(heard);
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(DelegateInvoke)->RangeMultiplier(10)->Range(1, 1000);

// Opening the settings panel over the start menu, and closing it again.
void BasePushPop(benchmark::State& state, bool push) {
    Hub();
    base::UISystem::PushUIPanel(GB::PANEL_START);
    for (auto _ : state) {
        auto t0 = Clock::now();
        base::UISystem::PushUIPanel(GB::PANEL_SETTING);
        auto t1 = Clock::now();
        base::UISystem::PopUIPanel(GB::PANEL_SETTING);
        auto t2 = Clock::now();
        state.SetIterationTime(push ? Seconds(t0, t1) : Seconds(t1, t2));
    }
    state.SetItemsProcessed(state.iterations());
}
void BasePushUIPanel(benchmark::State& state) { BasePushPop(state, true); }
void BasePopUIPanel(benchmark::State& state) { BasePushPop(state, false); }
BENCHMARK(BasePushUIPanel)->UseManualTime();
BENCHMARK(BasePopUIPanel)->UseManualTime();

// A copy of each of the hub's panel templates under the UI root, per object of it.
void HubPanelTemplate(benchmark::State& state, const char* path) {
    Hub();
    InstantiateTemplate(state, Hub().Engine(), path, *base::UISystem::Root()->Owner().FindChild("BOTTOM"));
}
BENCHMARK_CAPTURE(HubPanelTemplate, Panel_Start, GB::PANEL_START)->UseManualTime();
BENCHMARK_CAPTURE(HubPanelTemplate, Panel_Background, GB::PANEL_BACKGROUND)->UseManualTime();
BENCHMARK_CAPTURE(HubPanelTemplate, Panel_Sticker, GB::PANEL_STICKER)->UseManualTime();
BENCHMARK_CAPTURE(HubPanelTemplate, Panel_Setting, GB::PANEL_SETTING)->UseManualTime();
BENCHMARK_CAPTURE(HubPanelTemplate, Panel_End, GB::PANEL_END)->UseManualTime();

// The ray cast of a tap on a sticker of the sticker panel, the busiest panel, and the
// button it finds; per UI object in the scene's canvases.
void StickerPanelTapRaycast(benchmark::State& state) {
    eng::Engine& engine = Hub().Engine();
    base::UISystem::PushUIPanel(GB::PANEL_STICKER);
    Hub().Settle();
    eng::SceneObject* item = eng::FindVisibleUI(engine, "Item_Animal1");
    if (!item) {
        state.SkipWithError("the sticker panel shows no Item_Animal1");
        return;
    }
    const eng::Vec2 at = eng::ScreenRectOf(*item).Center();
    for (auto _ : state) {
        eng::RaycastHit hit = eng::RaycastUI(engine, at);
        benchmark::DoNotOptimize(eng::FindSelectableOf(hit.object));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(UIObjectCount(engine)));
    base::UISystem::PushUIPanel(GB::PANEL_START);
    Hub().Settle();
}
BENCHMARK(StickerPanelTapRaycast);

}  // namespace
}  // namespace pastelle::bench

BENCHMARK_MAIN();
