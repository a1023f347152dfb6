#include "base/XMLLoader.h"

#include "base/GameManager.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/TextResource.h"
#include "engine/data/Files.h"
#include "engine/data/Path.h"
#include "engine/data/WebRequest.h"

namespace Vantrel::Base_Pastelle {

std::shared_ptr<void> XMLLoader::ReadFromResourcesPath(const std::string& path, const eng::XmlCodec& codec) {
    auto text = eng::ReadTextResource(path);
    if (!text) return nullptr;
    return codec.read(*text);
}

std::shared_ptr<void> XMLLoader::ReadFromPersistentPath(const std::string& path, const eng::XmlCodec& codec) {
    if (path.empty()) return nullptr;
    auto fullPath = JoinInside(eng::Application::PersistentDataPath(), path);
    if (!fullPath || !eng::Files::Exists(*fullPath)) {
        eng::Log::Warning("ReadFromPersistentPath is error! path=" + fullPath.value_or(path));
        return nullptr;
    }
    return codec.read(eng::Files::ReadAllText(*fullPath));
}

bool XMLLoader::WriteToPersistentPath(const std::string& path, const void* obj, const eng::XmlCodec& codec) {
    if (path.empty() || !obj) return false;
    auto fullPath = JoinInside(eng::Application::PersistentDataPath(), path);
    if (!fullPath) {
        eng::Log::Warning("WriteToPersistentPath is error! path=" + path);
        return false;
    }
    eng::Files::WriteAllText(*fullPath, codec.write(obj));
    return true;
}

void XMLLoader::ReadFromSteamingAssetsPathAsync(
    const std::string& path, const eng::XmlCodec& codec, DataCallback action) {
    auto file = path.empty() ? std::nullopt : JoinInside(eng::Application::StreamingAssetsPath(), path);
    if (!file || !eng::Files::Exists(*file)) {
        eng::Log::Warning("ReadFromSteamingAssetsPath() is error! path=" + path);
        return;
    }
    GameManager::Instance().StartTask(ReadFileTask(path, &codec, std::move(action)));
}

eng::Task XMLLoader::ReadFileTask(std::string path, const eng::XmlCodec* codec, DataCallback action) {
    auto request = eng::WebRequest::Get(eng::Path::PlainJoin(eng::Application::StreamingAssetsPath(), path));
    co_await eng::WaitFor(request);
    // A failed request leaves an empty body, which reads as none.
    auto object = codec->read(request->Text());
    if (action) action(std::move(object));
}

}  // namespace Vantrel::Base_Pastelle
