/*
 * Joins relative paths to a folder without letting them leave it, and copies one packaged file to
 * persistent storage on that basis. The copy task checks both paths, fetches the bytes through a
 * web request and writes them last, so an early exit leaves the target untouched.
 */
#include "base/TextLoader.h"

#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/data/Files.h"
#include "engine/data/Path.h"
#include "engine/data/WebRequest.h"

namespace Vantrel::Base_Pastelle {

std::optional<std::string> JoinInside(const std::string& folder, const std::string& relative) {
    if (!eng::Path::StaysInside(relative)) return std::nullopt;
    return eng::Path::Combine(folder, relative);
}

namespace {
// The plain join, with the same refusal as JoinInside.
std::optional<std::string> PlainJoinInside(const std::string& folder, const std::string& relative) {
    // Called only for its refusal; the joined path it returns is dropped.
    if (!JoinInside(folder, relative)) return std::nullopt;
    return eng::Path::PlainJoin(folder, relative);
}
}  // namespace

eng::Task TextLoader::CopyToPersistentDataPath(std::string path) {
    if (path.empty()) co_return;
    auto source = PlainJoinInside(eng::Application::StreamingAssetsPath(), path);
    auto target = PlainJoinInside(eng::Application::PersistentDataPath(), path);
    if (!source || !target || !eng::Files::Exists(*source)) co_return;
    auto request = eng::WebRequest::Get(*source);
    co_await eng::WaitFor(request);
    if (!request->Error().empty()) {
        eng::Log::Error(request->Error());
        co_return;
    }
    const auto& bytes = request->Bytes();
    // An empty source is not copied, so a target file that already exists keeps its content.
    if (bytes.empty()) co_return;
    eng::Files::WriteAllBytes(*target, bytes);
}

}  // namespace Vantrel::Base_Pastelle
