#pragma once
// Where a scene's file lies: `Scenes/<name>.scene` under the assets folder.
#include <filesystem>
#include <string>

namespace eng {

inline std::filesystem::path SceneFilePath(const std::filesystem::path& assetsDir, const std::string& name) {
    return assetsDir / "Scenes" / (name + ".scene");
}

}  // namespace eng
