#include "basic/SaveSystem.h"

#include <algorithm>
#include <filesystem>

namespace Vantrel::Basic_Tovarin {

namespace {

// The saved file a path names: relative paths under the persistent data folder, full
// paths only when they lie inside it; empty when it names nothing there.
std::string SavedFile(const std::string& savePath) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::weakly_canonical(fs::path(eng::Application::PersistentDataPath()));
    const fs::path asked(savePath);
    if (!asked.is_absolute()) return eng::Path::StaysInside(savePath) ? (folder / asked).string() : std::string();
    const fs::path full = fs::weakly_canonical(asked);
    const auto [end, rest] = std::mismatch(folder.begin(), folder.end(), full.begin(), full.end());
    if (end != folder.end() || rest == full.end()) return {};
    return full.string();
}

}  // namespace

void SaveSystem::ClearData(const std::string& savePath) {
    if (savePath.empty()) return;
    const std::string file = SavedFile(savePath);
    if (!file.empty() && eng::Files::Exists(file)) eng::Files::Delete(file);
}

}  // namespace Vantrel::Basic_Tovarin
