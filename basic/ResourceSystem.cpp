/*
 * Wraps the engine's resource loading so that a broken file ends in log lines instead of an
 * exception. The direct loads catch it on the spot and give an empty answer. The background load
 * and the clean-up are coroutines handed to the game manager, and each waits on an engine request
 * before going on.
 */
#include "basic/ResourceSystem.h"

#include <exception>

#include "basic/GameManager.h"
#include "engine/core/Log.h"

namespace Vantrel::Basic_Tovarin {

namespace {

void LogFailure(const std::string& what, const std::exception& e) {
    eng::Log::Error(what);
    eng::Log::Error(e.what());
}

// The path and action are taken by value because the coroutine outlives the call that starts it,
// and references could dangle after the first wait.
eng::Task LoadInBackground(
    eng::ResourceKind kind, std::string assetPath, MyAction<std::shared_ptr<eng::Resource>> action) {
    eng::ResourceRequestPtr request;
    try {
        request = eng::Resources::Current().LoadAsync(kind, assetPath);
    } catch (const std::exception& e) {
        LogFailure("LoadAssetAsync() is error! assetPath=" + assetPath, e);
        co_return;
    }
    co_await eng::WaitFor(request);
    if (!request->error.empty()) {
        // The engine reports a broken file when the request completes, not when it starts.
        eng::Log::Error("LoadAssetAsync() is error! assetPath=" + assetPath);
        eng::Log::Error(request->error);
        co_return;
    }
    if (request->IsDone() && action) {
        // A missing resource or one of another kind still reaches the action, as null, so a
        // waiting caller learns the outcome.
        auto asset = request->asset && request->asset->Kind() == kind ? request->asset : nullptr;
        action(asset);
    }
}

// There is no garbage collector to force: dropping the last reference frees at once, so
// each pass is the unload of what the cache alone still holds.
eng::Task CleanUp() {
    auto unload = eng::Resources::Current().UnloadUnused();
    co_await eng::WaitFor(unload);
    // Without a finished first pass the second is not started.
    if (!unload || !unload->IsDone()) co_return;
    auto second = eng::Resources::Current().UnloadUnused();
    co_await eng::WaitFor(second);
}

}  // namespace

std::shared_ptr<eng::Resource> ResourceSystem::LoadAsset(eng::ResourceKind kind, const std::string& assetPath) {
    try {
        return eng::Resources::Current().Load(kind, assetPath);
    } catch (const std::exception& e) {
        LogFailure("LoadAsset() is error! assetPath = " + assetPath, e);
        // A missing resource is null too, so only the log tells the two cases apart.
        return nullptr;
    }
}

std::optional<std::vector<std::shared_ptr<eng::Resource>>> ResourceSystem::LoadAllAssets(
    eng::ResourceKind kind, const std::string& assetPath) {
    try {
        return eng::Resources::Current().LoadAll(kind, assetPath);
    } catch (const std::exception& e) {
        LogFailure("LoadAllAssets() is error! assetPath = " + assetPath, e);
        return std::nullopt;
    }
}

void ResourceSystem::LoadAssetAsync(
    eng::ResourceKind kind, const std::string& assetPath, MyAction<std::shared_ptr<eng::Resource>> action) {
    GameManager::Instance().StartTask(LoadInBackground(kind, assetPath, std::move(action)));
}

void ResourceSystem::ClearAllUnsedData_Async() { GameManager::Instance().StartTask(CleanUp()); }

}  // namespace Vantrel::Basic_Tovarin
