/*
 * Reads and writes data objects by passing file text through the XmlCodec of their class. Resource
 * and persistent files are handled within the call, while packaged files are fetched by a
 * coroutine that runs on the game manager and delivers its result through the callback. File
 * failures in the persistent folder end as a warning and a none or false result, not as an
 * exception.
 */
#include "basic/XMLLoader.h"

#include <exception>

#include "basic/GameManager.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/TextResource.h"
#include "engine/data/Files.h"
#include "engine/data/Path.h"
#include "engine/data/WebRequest.h"

namespace Vantrel::Basic_Tovarin {

namespace {

// Only builds the path, also for the warnings. Callers must check StaysInside before they touch
// the file.
std::string PersistentFile(const std::string& path) {
    return eng::Path::Combine(eng::Application::PersistentDataPath(), path);
}

// The codec is held by pointer and used after the download, so it must outlive the task; path and
// callback are the task's own copies.
eng::Task ReadPackagedFile(std::string path, const eng::XmlCodec* type, MyAction<std::shared_ptr<void>> action) {
    auto request = eng::WebRequest::Get(eng::Path::PlainJoin(eng::Application::StreamingAssetsPath(), path));
    co_await eng::WaitFor(request);
    // A failed request has an empty body, which reads as none.
    std::shared_ptr<void> object = type->read(request->Text());
    if (action) action(object);
}

}  // namespace

void XMLLoader::ReadFromSteamingAssetsPath(
    const std::string& path, const eng::XmlCodec& type, MyAction<std::shared_ptr<void>> action) {
    // Checked before the task starts, so a refused path costs no request and its callback is not
    // called.
    if (path.empty() || !eng::Path::StaysInside(path) ||
        !eng::Files::Exists(eng::Path::Combine(eng::Application::StreamingAssetsPath(), path))) {
        eng::Log::Warning("ReadFromSteamingAssetsPath() is error! path=" + path);
        return;
    }
    GameManager::Instance().StartTask(ReadPackagedFile(path, &type, std::move(action)));
}

std::shared_ptr<void> XMLLoader::ReadFromResourcesPath(const std::string& path, const eng::XmlCodec& type) {
    auto text = eng::ReadTextResource(path);
    if (!text) return nullptr;
    return type.read(*text);
}

std::shared_ptr<void> XMLLoader::ReadFromPersistentPath(const std::string& path, const eng::XmlCodec& type) {
    const std::string fullPath = PersistentFile(path);
    // The order matters: a path that leaves the folder is refused before the disk is asked about
    // it.
    if (!eng::Path::StaysInside(path) || !eng::Files::Exists(fullPath)) {
        eng::Log::Warning("ReadFromPersistentPath is error! path=" + fullPath);
        return nullptr;
    }
    try {
        return type.read(eng::Files::ReadAllText(fullPath));
    } catch (const std::exception& e) {
        eng::Log::Warning("ReadFromPersistentPath is error! path=" + fullPath);
        eng::Log::Warning(e.what());
        return nullptr;
    }
}

// The object arrives untyped, so the codec must be the one of its real class; the template in
// TextLoader pairs them by T.
bool XMLLoader::WriteToPersistentPath(const std::string& path, const eng::XmlCodec& type, const void* obj) {
    const std::string fullPath = PersistentFile(path);
    if (!obj || path.empty() || !eng::Path::StaysInside(path)) {
        eng::Log::Warning("WriteToPersistentPath() is error! path=" + fullPath);
        return false;
    }
    try {
        // The XML text is complete before the file is opened, so an exception while converting the
        // object leaves an existing file unchanged.
        eng::Files::WriteAllText(fullPath, type.write(obj));
        return true;
    } catch (const std::exception& e) {
        // No room, no permission or a missing subfolder: reported, never taken for success.
        eng::Log::Warning("WriteToPersistentPath() is error! path=" + fullPath);
        eng::Log::Warning(e.what());
        return false;
    }
}

}  // namespace Vantrel::Basic_Tovarin
