#pragma once
// Packaged resources by path for the Basic framework: one at once, all at a path, one in
// the background with a callback, and the clean-up of what nothing references.
//
// T is a resource kind of the engine: eng::Sprite, eng::AudioClip, eng::TextAsset or
// eng::ObjectTemplate. A missing resource is none and is not logged; a broken file is
// logged at error level (two lines: what was asked, then the engine's message). The
// background tasks run on the Basic game manager and stop with it.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "basic/MyAction.h"
#include "engine/core/Resources.h"
#include "engine/core/Task.h"

namespace Vantrel::Basic_Tovarin {

class ResourceSystem {
public:
    ResourceSystem() = delete;

    template <class T> static std::shared_ptr<T> LoadAsset(const std::string& assetPath) {
        return std::static_pointer_cast<T>(LoadAsset(T::kKind, assetPath));
    }

    // Every resource of the kind at the path (a folder's in file-name order, subfolders
    // included); none after a failure, which differs from an empty answer.
    template <class T>
    static std::optional<std::vector<std::shared_ptr<T>>> LoadAllAssets(const std::string& assetPath) {
        auto all = LoadAllAssets(T::kKind, assetPath);
        if (!all) return std::nullopt;
        std::vector<std::shared_ptr<T>> out;
        out.reserve(all->size());
        for (auto& r : *all) out.push_back(std::static_pointer_cast<T>(r));
        return out;
    }

    // Calls `action` once, on a later frame, with the resource or none when it is missing.
    // A broken file is logged and `action` is not called.
    template <class T> static void LoadAssetAsync(const std::string& assetPath, MyAction<std::shared_ptr<T>> action) {
        LoadAssetAsync(T::kKind, assetPath, [action](std::shared_ptr<eng::Resource> r) {
            if (action) action(std::dynamic_pointer_cast<T>(r));
        });
    }

    // Two passes of unloading what nothing references, the second once the first is done.
    static void ClearAllUnsedData_Async();

    static std::shared_ptr<eng::Resource> LoadAsset(eng::ResourceKind kind, const std::string& assetPath);
    static std::optional<std::vector<std::shared_ptr<eng::Resource>>> LoadAllAssets(
        eng::ResourceKind kind, const std::string& assetPath);
    static void LoadAssetAsync(
        eng::ResourceKind kind, const std::string& assetPath, MyAction<std::shared_ptr<eng::Resource>> action);
};

}  // namespace Vantrel::Basic_Tovarin
