#include "engine/core/TextResource.h"

#include <exception>

#include "engine/core/Resources.h"

namespace eng {

std::optional<std::string> ReadTextResource(const std::string& path) {
    const std::string resourcePath = path.substr(0, path.find('.'));
    if (resourcePath.empty()) return std::nullopt;
    try {
        if (auto text = Resources::Current().Load<TextAsset>(resourcePath)) return text->text;
    } catch (const std::exception&) {
        // An unreadable file is no text, like a missing one.
    }
    return std::nullopt;
}

}  // namespace eng
