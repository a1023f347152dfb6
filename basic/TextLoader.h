#pragma once
// Base of the text loaders that turn files into plain data objects and back. The four
// file operations do nothing here (the reads give none, the write false, the callback of
// the packaged-files read is never called); XMLLoader implements them.
//
// T is a data class with an XML property table (eng::XmlData). Objects come back shared:
// none means nothing was read.
//
// Paths of the persistent data folder and of the packaged files folder are relative
// paths that stay inside their folder: an absolute path or a ".." step is refused like
// a missing file, so outside input cannot reach other files.
#include <memory>
#include <string>

#include "basic/MyAction.h"
#include "engine/data/XmlCodec.h"
#include "engine/core/Task.h"

namespace Vantrel::Basic_Tovarin {

class TextLoader {
public:
    virtual ~TextLoader() = default;

    template <eng::XmlData T>
    void ReadFromSteamingAssetsPath(const std::string& path, MyAction<std::shared_ptr<T>> action) {
        ReadFromSteamingAssetsPath(path, eng::XmlCodec::Of<T>(), [action](std::shared_ptr<void> object) {
            if (action) action(std::static_pointer_cast<T>(object));
        });
    }
    template <eng::XmlData T> std::shared_ptr<T> ReadFromResourcesPath(const std::string& path) {
        return std::static_pointer_cast<T>(ReadFromResourcesPath(path, eng::XmlCodec::Of<T>()));
    }
    template <eng::XmlData T> std::shared_ptr<T> ReadFromPersistentPath(const std::string& path) {
        return std::static_pointer_cast<T>(ReadFromPersistentPath(path, eng::XmlCodec::Of<T>()));
    }
    template <eng::XmlData T> bool WriteToPersistentPath(const std::string& path, const T* obj) {
        return WriteToPersistentPath(path, eng::XmlCodec::Of<T>(), obj);
    }

    // The same operations for a data class given at run time.
    virtual void ReadFromSteamingAssetsPath(
        const std::string& path, const eng::XmlCodec& type, MyAction<std::shared_ptr<void>> action) {}
    virtual std::shared_ptr<void> ReadFromResourcesPath(const std::string& path, const eng::XmlCodec& type) {
        return nullptr;
    }
    virtual std::shared_ptr<void> ReadFromPersistentPath(const std::string& path, const eng::XmlCodec& type) {
        return nullptr;
    }
    virtual bool WriteToPersistentPath(const std::string& path, const eng::XmlCodec& type, const void* obj) {
        return false;
    }

    // A task (not yet started: run it on a component) that copies one file of the
    // packaged files folder into the persistent data folder under the same relative path.
    static eng::Task CopyToPersistentDataPath(std::string path);
};

}  // namespace Vantrel::Basic_Tovarin
