#pragma once
// Plain data objects as XML text: read from a packaged text resource, from a file of the
// persistent data folder, or in the background from the packaged files folder; written
// into the persistent data folder. The work goes to one XMLLoader made on first use.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/XMLLoader.h"

namespace Vantrel::Base_Pastelle {

class TextSystem {
public:
    // `action` runs later, at most once, with the object or none.
    template <eng::XmlData T>
    static void ReadFromSteamingAssetsPathAsync(const std::string& path, std::function<void(std::optional<T>)> action) {
        Loader().template ReadFromSteamingAssetsPathAsync<T>(path, std::move(action));
    }
    // `path` may carry the file's extension. A missing or unreadable resource, or text
    // that isn't XML of the class, is none; nothing is logged.
    template <eng::XmlData T> static std::optional<T> ReadFromResourcesPath(const std::string& path) {
        return Loader().template ReadFromResourcesPath<T>(path);
    }
    template <eng::XmlData T> static std::optional<T> ReadFromPersistentPath(const std::string& path) {
        return Loader().template ReadFromPersistentPath<T>(path);
    }
    // False when nothing was written; file-system failures throw.
    template <eng::XmlData T> static bool WriteToPersistentPath(const std::string& path, const T* obj) {
        return Loader().template WriteToPersistentPath<T>(path, obj);
    }
    template <eng::XmlData T> static bool WriteToPersistentPath(const std::string& path, const T& obj) {
        return WriteToPersistentPath<T>(path, &obj);
    }

    // The loader once made, else null.
    static TextLoader* CurrentLoader() { return m_textLoader.get(); }

private:
    static TextLoader& Loader();

    static std::unique_ptr<TextLoader> m_textLoader;
    static bool m_init;
};

}  // namespace Vantrel::Base_Pastelle
