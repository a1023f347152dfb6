#pragma once
// Access to the packaged resources by path: at once, all at a path, or in the background
// with a callback; and the two-pass clean-up of resources that nothing references.
// Load failures are caught here and written to the log; a missing resource is none.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/GameManager.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Task.h"

namespace Vantrel::Base_Pastelle {

class ResourceSystem {
public:
    template <class T> using LoadedCallback = std::function<void(std::shared_ptr<T>)>;

    template <class T> static std::shared_ptr<T> LoadAsset(const std::string& assetPath) {
        try {
            return eng::Resources::Current().Load<T>(assetPath);
        } catch (const std::exception& e) {
            LogFailure("LoadAsset() is error! assetPath = ", assetPath, e);
            return nullptr;
        }
    }

    // None after a failure, which is not the same as an empty answer.
    template <class T>
    static std::optional<std::vector<std::shared_ptr<T>>> LoadAllAssets(const std::string& assetPath) {
        try {
            return eng::Resources::Current().LoadAll<T>(assetPath);
        } catch (const std::exception& e) {
            LogFailure("LoadAllAssets() is error! assetPath = ", assetPath, e);
            return std::nullopt;
        }
    }

    // The callback runs once, on a later frame, with the resource or none.
    template <class T> static void LoadAssetAsync(const std::string& assetPath, LoadedCallback<T> action) {
        GameManager::Instance().StartTask(LoadAsync<T>(assetPath, std::move(action)));
    }

    static void ClearAllUnsedDataAsync();

private:
    static void LogFailure(const char* prefix, const std::string& path, const std::exception& e);

    template <class T> static eng::Task LoadAsync(std::string assetPath, LoadedCallback<T> action) {
        eng::ResourceRequestPtr request;
        try {
            request = eng::Resources::Current().LoadAsync(T::kKind, assetPath);
        } catch (const std::exception& e) {
            LogFailure("LoadAssetAsync() is error! assetPath=", assetPath, e);
            co_return;
        }
        co_await eng::WaitFor(request);
        if (!request->error.empty()) {
            // The engine reports a broken file when the request completes, not when it starts.
            eng::Log::Error("LoadAssetAsync() is error! assetPath=" + assetPath);
            eng::Log::Error(request->error);
            co_return;
        }
        if (request->IsDone() && action) action(std::dynamic_pointer_cast<T>(request->asset));
    }

    static eng::Task CleanUp();
};

}  // namespace Vantrel::Base_Pastelle
