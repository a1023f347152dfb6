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

    virtual void ReadFromSteamingAssetsPathAsync(
        const std::string& path, const eng::XmlCodec& codec, DataCallback action) {}
    virtual std::shared_ptr<void> ReadFromResourcesPath(const std::string& path, const eng::XmlCodec& codec) {
        return nullptr;
    }
    virtual std::shared_ptr<void> ReadFromPersistentPath(const std::string& path, const eng::XmlCodec& codec) {
        return nullptr;
    }
    // `obj` may be null.
    virtual bool WriteToPersistentPath(const std::string& path, const void* obj, const eng::XmlCodec& codec) {
        return false;
    }

    // A task that copies one file of the packaged files folder into the persistent data
    // folder under the same relative path; the caller runs it on a component.
    static eng::Task CopyToPersistentDataPath(std::string path);

    // Typed faces of the four operations.
    template <eng::XmlData T>
    void ReadFromSteamingAssetsPathAsync(const std::string& path, std::function<void(std::optional<T>)> action) {
        DataCallback erased;
        if (action) erased = [action](std::shared_ptr<void> object) { action(DataAs<T>(object)); };
        ReadFromSteamingAssetsPathAsync(path, eng::XmlCodec::Of<T>(), std::move(erased));
    }
    template <eng::XmlData T> std::optional<T> ReadFromResourcesPath(const std::string& path) {
        return DataAs<T>(ReadFromResourcesPath(path, eng::XmlCodec::Of<T>()));
    }
    template <eng::XmlData T> std::optional<T> ReadFromPersistentPath(const std::string& path) {
        return DataAs<T>(ReadFromPersistentPath(path, eng::XmlCodec::Of<T>()));
    }
    template <eng::XmlData T> bool WriteToPersistentPath(const std::string& path, const T* obj) {
        return WriteToPersistentPath(path, obj, eng::XmlCodec::Of<T>());
    }
};

// Joins a folder and a relative path the platform way, refusing a relative path that
// would lead out of the folder (absolute, or with a ".." part): file names that reach
// the loaders must not choose where on the device they read or write.
std::optional<std::string> JoinInside(const std::string& folder, const std::string& relative);

}  // namespace Vantrel::Base_Pastelle
