#pragma once
// Shared pieces of the panel benchmarks of both frameworks.
#include <benchmark/benchmark.h>

#include <cstddef>

namespace eng {
class Engine;
class SceneObject;
}  // namespace eng

namespace pastelle::bench {

// Times copies of the object template at `path` placed under `parent` (each taken away
// again, untimed, before the next); one item per object of the template.
void InstantiateTemplate(benchmark::State& state, eng::Engine& engine, const char* path, eng::SceneObject& parent);

// Scene objects under every canvas of the open scene, inactive ones included.
std::size_t UIObjectCount(eng::Engine& engine);

}  // namespace pastelle::bench
