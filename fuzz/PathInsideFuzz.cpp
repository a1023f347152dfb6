// The check that keeps a file name from the game's data inside its folder: whatever it
// lets through, joined to a folder either way and read lexically ("." and ".." taken
// away), still names the folder or a place under it.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "engine/data/Path.h"

namespace {

bool Inside(const std::string& joined, const std::filesystem::path& folder) {
    auto rel = std::filesystem::path(joined).lexically_normal().lexically_relative(folder);
    return !rel.empty() && *rel.begin() != "..";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view relative(reinterpret_cast<const char*>(data), size);
    if (relative.find('\0') != std::string_view::npos || !eng::Path::StaysInside(relative)) return 0;
    const std::filesystem::path folder("/data/folder");
    for (const char* given : {"/data/folder", "/data/folder/"}) {
        std::string combined = eng::Path::Combine(given, relative);
        std::string plain = eng::Path::PlainJoin(given, relative);
        FUZZ_CHECK(Inside(combined, folder), "Combine left the folder: %s", combined.c_str());
        FUZZ_CHECK(Inside(plain, folder), "PlainJoin left the folder: %s", plain.c_str());
    }
    return 0;
}
