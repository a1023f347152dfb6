/*
 * Copies one packaged file into the persistent data folder through a web request, as a coroutine
 * that waits for the download. Each check that fails ends the task before the write, so a file
 * already at the target stays as it was.
 */
#include "basic/TextLoader.h"

#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/data/Files.h"
#include "engine/data/Path.h"
#include "engine/data/WebRequest.h"

namespace Vantrel::Basic_Tovarin {

eng::Task TextLoader::CopyToPersistentDataPath(std::string path) {
    if (!eng::Path::StaysInside(path)) co_return;
    const std::string source = eng::Path::PlainJoin(eng::Application::StreamingAssetsPath(), path);
    if (!eng::Files::Exists(source)) co_return;
    auto request = eng::WebRequest::Get(source);
    co_await eng::WaitFor(request);
    if (!request->Error().empty()) {
        eng::Log::Error(request->Error());
        co_return;
    }
    // An empty download writes nothing, so an empty packaged file gets no copy.
    if (request->Bytes().empty()) co_return;
    eng::Files::WriteAllBytes(eng::Path::PlainJoin(eng::Application::PersistentDataPath(), path), request->Bytes());
}

}  // namespace Vantrel::Basic_Tovarin
