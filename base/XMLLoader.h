#pragma once
// The text loader of plain data objects as XML: packaged text resources, files of the
// persistent data folder, and background reads of the packaged files folder.
#include "base/TextLoader.h"
#include "engine/core/Task.h"

namespace Vantrel::Base_Pastelle {

class XMLLoader : public TextLoader {
public:
    using TextLoader::ReadFromPersistentPath;
    using TextLoader::ReadFromResourcesPath;
    using TextLoader::ReadFromSteamingAssetsPathAsync;
    using TextLoader::WriteToPersistentPath;

    void ReadFromSteamingAssetsPathAsync(
        const std::string& path, const eng::XmlCodec& codec, DataCallback action) override;
    std::shared_ptr<void> ReadFromResourcesPath(const std::string& path, const eng::XmlCodec& codec) override;
    std::shared_ptr<void> ReadFromPersistentPath(const std::string& path, const eng::XmlCodec& codec) override;
    bool WriteToPersistentPath(const std::string& path, const void* obj, const eng::XmlCodec& codec) override;

private:
    static eng::Task ReadFileTask(std::string path, const eng::XmlCodec* codec, DataCallback action);
};

}  // namespace Vantrel::Base_Pastelle
