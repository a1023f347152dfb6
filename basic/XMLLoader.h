#pragma once
// The text loader of the Basic framework: data objects as XML, read from the packaged
// resources, the persistent data folder or (in the background) the packaged files
// folder, and written into the persistent data folder as UTF-8.
#include "basic/TextLoader.h"

namespace Vantrel::Basic_Tovarin {

class XMLLoader : public TextLoader {
public:
    using TextLoader::ReadFromPersistentPath;
    using TextLoader::ReadFromResourcesPath;
    using TextLoader::ReadFromSteamingAssetsPath;
    using TextLoader::WriteToPersistentPath;

    // Warns "ReadFromSteamingAssetsPath() is error! path=<path>" when there is no such file.
    void ReadFromSteamingAssetsPath(
        const std::string& path, const eng::XmlCodec& type, MyAction<std::shared_ptr<void>> action) override;
    // The path is cut at its first "." so that "Text/Data.xml" and "Text/Data" name the
    // same text resource. A missing or unreadable resource, or text that isn't XML of the
    // class, is none; nothing is logged.
    std::shared_ptr<void> ReadFromResourcesPath(const std::string& path, const eng::XmlCodec& type) override;
    // Warns "ReadFromPersistentPath is error! path=<full path>" when there is no such file.
    std::shared_ptr<void> ReadFromPersistentPath(const std::string& path, const eng::XmlCodec& type) override;
    // Warns "WriteToPersistentPath() is error! path=<full path>" for no object or no path.
    bool WriteToPersistentPath(const std::string& path, const eng::XmlCodec& type, const void* obj) override;
};

}  // namespace Vantrel::Basic_Tovarin
