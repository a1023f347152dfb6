#pragma once
// Base of the text loaders: four file operations for plain data objects, which do
// nothing here (reads give none, the write gives false, the background read never calls
// back), and the copy of a packaged file into the persistent data folder.
#include <functional>
#include <optional>
#include <string>

#include "base/DataCodec.h"
#include "engine/core/Task.h"

namespace Vantrel::Base_Pastelle {

class TextLoader {
public:
    virtual ~TextLoader() = default;

    virtual void ReadFromSteamingAssetsPathAsync(const std::string& path, const DataCodec& codec, DataCallback action) {
    }
    virtual std::optional<std::any> ReadFromResourcesPath(const std::string& path, const DataCodec& codec) {
        return std::nullopt;
    }
    virtual std::optional<std::any> ReadFromPersistentPath(const std::string& path, const DataCodec& codec) {
        return std::nullopt;
    }
    // `obj` may be null.
    virtual bool WriteToPersistentPath(const std::string& path, const std::any* obj, const DataCodec& codec) {
        return false;
    }

    // A task that copies one file of the packaged files folder into the persistent data
    // folder under the same relative path; the caller runs it on a component.
    static eng::Task CopyToPersistentDataPath(std::string path);

    // Typed faces of the four operations.
    template <eng::XmlData T>
    void ReadFromSteamingAssetsPathAsync(const std::string& path, std::function<void(std::optional<T>)> action) {
        DataCallback erased;
        if (action) erased = [action](std::optional<std::any> object) { action(DataAs<T>(std::move(object))); };
        ReadFromSteamingAssetsPathAsync(path, DataCodec::For<T>(), std::move(erased));
    }
    template <eng::XmlData T> std::optional<T> ReadFromResourcesPath(const std::string& path) {
        return DataAs<T>(ReadFromResourcesPath(path, DataCodec::For<T>()));
    }
    template <eng::XmlData T> std::optional<T> ReadFromPersistentPath(const std::string& path) {
        return DataAs<T>(ReadFromPersistentPath(path, DataCodec::For<T>()));
    }
    template <eng::XmlData T> bool WriteToPersistentPath(const std::string& path, const T* obj) {
        std::optional<std::any> erased;
        if (obj) erased = *obj;
        return WriteToPersistentPath(path, erased ? &*erased : nullptr, DataCodec::For<T>());
    }
};

// Joins a folder and a relative path the platform way, refusing a relative path that
// would lead out of the folder (absolute, or with a ".." part): file names that reach
// the loaders must not choose where on the device they read or write.
std::optional<std::string> JoinInside(const std::string& folder, const std::string& relative);

}  // namespace Vantrel::Base_Pastelle
