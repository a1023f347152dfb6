#pragma once
// Saving and loading data objects as XML files of the persistent data folder.
//
// Every path is relative to the persistent data folder and must stay inside it; the
// clear operation takes the same relative path as the save (or the saved file's full
// path) and never deletes a file outside that folder.
#include <memory>
#include <string>

#include "basic/TextSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/data/Files.h"
#include "engine/data/Path.h"

namespace Vantrel::Basic_Tovarin {

class SaveSystem {
public:
    SaveSystem() = delete;

    // Warns "SaveData is error! savePath=<path>" for no object or no path.
    template <eng::XmlData T> static void SaveData(const T* saveData, const std::string& savePath) {
        if (!saveData || savePath.empty()) {
            eng::Log::Warning("SaveData is error! savePath=" + savePath);
            return;
        }
        TextSystem::WriteToPersistentPath<T>(savePath, saveData);
    }

    // Warns "LoadData is error! loadPath=<path>" and gives none when there is no such file.
    template <eng::XmlData T> static std::shared_ptr<T> LoadData(const std::string& loadPath) {
        if (!loadPath.empty() && eng::Path::StaysInside(loadPath) &&
            eng::Files::Exists(eng::Path::PlainJoin(eng::Application::PersistentDataPath(), loadPath)))
            return TextSystem::ReadFromPersistentPath<T>(loadPath);
        eng::Log::Warning("LoadData is error! loadPath=" + loadPath);
        return nullptr;
    }

    // Deletes the saved file, if there is one; silent otherwise.
    static void ClearData(const std::string& savePath);
};

}  // namespace Vantrel::Basic_Tovarin
