/*
 * Times template copies by hand and counts scene objects, so that panel benchmarks can report a
 * cost per object. One recursive count serves both the size of a copy and the total over the
 * canvas trees.
 */
#include "bench/PanelTemplates.h"

#include <chrono>
#include <functional>

#include "engine/core/EngineParts.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneFile.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace pastelle::bench {
namespace {
std::size_t CountTree(const eng::SceneObject& o) {
    std::size_t n = 1;
    for (const eng::SceneObject* c : o.Children()) n += CountTree(*c);
    return n;
}
}  // namespace

void InstantiateTemplate(benchmark::State& state, eng::Engine& engine, const char* path, eng::SceneObject& parent) {
    using Clock = std::chrono::steady_clock;
    auto tmpl = eng::ResourcesOf(engine).Load<eng::ObjectTemplate>(path);
    if (!tmpl || !tmpl->root) {
        state.SkipWithError("the template cannot be loaded");
        return;
    }
    std::size_t objects = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        eng::SceneObject& copy = eng::SceneFile::Instantiate(engine, *tmpl->root, &parent);
        auto t1 = Clock::now();
        // Only the Instantiate call is reported, so a benchmark using this must be registered with
        // UseManualTime; counting and destroying the copy stay out of the figure.
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
        objects = CountTree(copy);
        // Destroyed within the iteration, so that copies don't pile up under the parent and slow
        // later ones.
        eng::ObjectsOf(engine).DestroyImmediate(copy);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(objects));
    state.counters["objects"] = static_cast<double>(objects);
}

std::size_t UIObjectCount(eng::Engine& engine) {
    std::size_t n = 0;
    for (eng::SceneObject* root : eng::ObjectsOf(engine).Roots())
        if (root->GetComponent<eng::Canvas>()) n += CountTree(*root);
    return n;
}

}  // namespace pastelle::bench
