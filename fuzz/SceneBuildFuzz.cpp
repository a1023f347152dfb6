// The scene builder on read descriptions: field values (numbers, vectors, colours,
// references, resources, lists) and template instances from the real assets. A scene
// either builds, runs a frame and is destroyed leaving nothing behind, or fails with a
// FileFormatError and leaves nothing built.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzCheck.h"
#include "engine/EngineModules.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneFile.h"

namespace {

eng::EngineConfig RealAssets() {
    eng::EngineConfig config;
    config.assetsDir = PASTELLE_ASSETS_DIR;
    return config;
}

eng::Engine& TheEngine() {
    static eng::EngineWithModules engine(RealAssets());
    return engine;
}

void DestroyAll(eng::Engine& engine) {
    std::vector<eng::SceneObject*> roots = engine.Roots();
    for (auto* r : roots) engine.DestroyImmediate(*r);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    eng::Log::SetEnabled(false);  // escaped errors are checked below, not printed
    TheEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    eng::Engine& engine = TheEngine();
    eng::SceneDesc desc;
    try {
        desc = eng::SceneFile::ReadScene(text, "fuzz.scene");
    } catch (const eng::FileFormatError&) { return 0; }
    bool built = true;
    try {
        eng::SceneFile::BuildScene(engine, desc);
    } catch (const eng::FileFormatError& e) {
        built = false;
        const std::string what = e.what();
        FUZZ_CHECK(what.starts_with("fuzz.scene:") || what.find(".prefab:") != std::string::npos,
            "the error names no file: %s", what.c_str());
    }
    FUZZ_CHECK(built || engine.ObjectCount() == 0, "a failed build left %zu objects", engine.ObjectCount());
    if (built) {
        engine.Step();
        // The engine's own components must run any file the reader accepted.
        for (const auto& e : engine.EscapedErrors())
            FUZZ_CHECK(false, "an error escaped %s: %s", e.where.c_str(), e.message.c_str());
    }
    DestroyAll(engine);
    engine.Step();
    FUZZ_CHECK(engine.ObjectCount() == 0, "%zu objects outlived their scene", engine.ObjectCount());
    engine.GetResources().UnloadUnused();
    return 0;
}
