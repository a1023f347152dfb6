// Micro-benchmarks of the Basic framework in the real egg scene: the timer step, the
// typed event table, the panel stack, the egg game's panel templates and the loading of
// the part catalogue. Every figure is also given per item, so that growth shows as a line.
#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <vector>

#include "basic/EventSys.h"
#include "basic/GameManager.h"
#include "basic/TextSystem.h"
#include "basic/TimeSystem.h"
#include "basic/UISystem.h"
#include "bench/GameWorld.h"
#include "bench/PanelTemplates.h"
#include "egg/GLOBAL_BUSSINESS.h"
#include "egg/PartDataFile.h"
#include "engine/core/Resources.h"
#include "engine/ui/Canvas.h"

namespace pastelle::bench {
namespace {

namespace basic = Vantrel::Basic_Tovarin;
using Clock = std::chrono::steady_clock;
using GB = basic::GLOBAL_BUSSINESS;

GameWorld& Egg() { return GameWorld::Of("Game-Tovarin", 960, 540); }

double Seconds(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

// One frame's timer step, as the game manager's per-frame event runs it, with `n` timers
// counting down (none runs out during the benchmark).
void BasicTimerStep(benchmark::State& state) {
    Egg();
    const auto n = state.range(0);
    for (int64_t i = 0; i < n; ++i)
        basic::TimeSystem::AddCallback(
            1e9f, [] {}, false);
    basic::GameManager& gm = basic::GameManager::Instance();
    for (auto _ : state) gm.Update();
    state.SetItemsProcessed(state.iterations() * n);
    // Timers cannot be cancelled one by one; the egg scene has none of its own while idle.
    basic::TimeSystem::Clear();
    basic::TimeSystem::Init();
}
BENCHMARK(BasicTimerStep)->RangeMultiplier(10)->Range(10, 100000);

// EventSys<int>.CallEvent reaching `n` listeners.
void BasicCallEvent(benchmark::State& state) {
    Egg();
    const auto n = state.range(0);
    long long heard = 0;
    std::vector<basic::MyAction<int>> listeners;
    for (int64_t i = 0; i < n; ++i) {
        listeners.emplace_back([&heard](int v) { heard += v; });
        basic::EventSys<int>::AddEvent(basic::CEventType::STARTGAME, listeners.back());
    }
    for (auto _ : state) basic::EventSys<int>::CallEvent(basic::CEventType::STARTGAME, 1);
    benchmark::DoNotOptimize(heard);
    state.SetItemsProcessed(state.iterations() * n);
    for (auto it = listeners.rbegin(); it != listeners.rend(); ++it)
        basic::EventSys<int>::RemoveEvent(basic::CEventType::STARTGAME, *it);
}
BENCHMARK(BasicCallEvent)->RangeMultiplier(10)->Range(1, 1000);

// Opening the colour page over the egg's start panel (which closes it), closing it, and
// opening the start panel again; the first two are timed.
void BasicPushPop(benchmark::State& state, bool push) {
    Egg();
    for (auto _ : state) {
        auto t0 = Clock::now();
        basic::UISystem::PushUIPanel(GB::PREFAB_PANEL_GAME1);
        auto t1 = Clock::now();
        basic::UISystem::PopUIPanel(GB::PREFAB_PANEL_GAME1);
        auto t2 = Clock::now();
        basic::UISystem::PushUIPanel(GB::PREFAB_PANEL_START);
        state.SetIterationTime(push ? Seconds(t0, t1) : Seconds(t1, t2));
    }
    state.SetItemsProcessed(state.iterations());
}
void BasicPushUIPanel(benchmark::State& state) { BasicPushPop(state, true); }
void BasicPopUIPanel(benchmark::State& state) { BasicPushPop(state, false); }
BENCHMARK(BasicPushUIPanel)->UseManualTime();
BENCHMARK(BasicPopUIPanel)->UseManualTime();

// A copy of each of the egg game's panel templates under the UI root, per object of it.
void EggPanelTemplate(benchmark::State& state, const char* path) {
    eng::Canvas* root = basic::UISystem::Root();
    eng::SceneObject* bottom = root ? root->Owner().FindChild("BOTTOM") : nullptr;
    if (!bottom) {
        state.SkipWithError("the egg scene has no UI root");
        return;
    }
    InstantiateTemplate(state, Egg().Engine(), path, *bottom);
}
BENCHMARK_CAPTURE(EggPanelTemplate, Panel_Start, GB::PREFAB_PANEL_START)->UseManualTime();
BENCHMARK_CAPTURE(EggPanelTemplate, Panel_Game1, GB::PREFAB_PANEL_GAME1)->UseManualTime();
BENCHMARK_CAPTURE(EggPanelTemplate, Panel_Game2, GB::PREFAB_PANEL_GAME2)->UseManualTime();
BENCHMARK_CAPTURE(EggPanelTemplate, Panel_End, GB::PREFAB_PANEL_END)->UseManualTime();

// Reading the part catalogue and grouping its rows by kind of part, as the part manager
// does when the egg scene opens; per row. The file is read from disk each time.
void PartCatalogueLoad(benchmark::State& state) {
    eng::Engine& engine = Egg().Engine();
    size_t rows = 0;
    for (auto _ : state) {
        engine.GetResources().UnloadUnused();
        auto file = basic::TextSystem::ReadFromResourcesPath<basic::PartDataFile>(GB::TEXT_PARTDATAFILE);
        if (!file) {
            state.SkipWithError("the part catalogue cannot be read");
            return;
        }
        std::map<basic::PartType, std::vector<basic::PartData>> byKind;
        for (const basic::PartData& row : file->PartDataList) byKind[row.Type].push_back(row);
        rows = file->PartDataList.size();
        benchmark::DoNotOptimize(byKind);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(rows));
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(PartCatalogueLoad);

}  // namespace
}  // namespace pastelle::bench

BENCHMARK_MAIN();
