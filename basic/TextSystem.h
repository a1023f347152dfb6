#pragma once
// Plain data objects in XML text files for the Basic framework: read from the packaged
// resources, the persistent data folder or (in the background) the packaged files
// folder; written into the persistent data folder. The work is done by an XMLLoader
// that the service holds while started; every operation starts the service when needed.
#include <memory>
#include <string>

#include "basic/MyAction.h"
#include "basic/TextLoader.h"

namespace Vantrel::Basic_Tovarin {

class TextSystem {
public:
    TextSystem() = delete;

    static bool IsInit() { return m_init; }
    static void Init();
    static void Clear();

    // Calls `action` on a later frame with the object read (none when the text isn't XML
    // of T); never, after a warning, when the file is missing.
    template <eng::XmlData T>
    static void ReadFromSteamingAssetsPath(const std::string& path, MyAction<std::shared_ptr<T>> action) {
        Init();
        if (m_textLoader) m_textLoader->ReadFromSteamingAssetsPath<T>(path, std::move(action));
    }
    // Resource path with or without extension; an empty path is none without loading.
    template <eng::XmlData T> static std::shared_ptr<T> ReadFromResourcesPath(const std::string& path) {
        Init();
        if (!m_textLoader || path.empty()) return nullptr;
        return m_textLoader->ReadFromResourcesPath<T>(path);
    }
    template <eng::XmlData T> static std::shared_ptr<T> ReadFromPersistentPath(const std::string& path) {
        Init();
        return m_textLoader ? m_textLoader->ReadFromPersistentPath<T>(path) : nullptr;
    }
    template <eng::XmlData T> static bool WriteToPersistentPath(const std::string& path, const T* obj) {
        Init();
        return m_textLoader ? m_textLoader->WriteToPersistentPath<T>(path, obj) : false;
    }

private:
    static inline std::unique_ptr<TextLoader> m_textLoader;
    static inline bool m_init = false;
};

}  // namespace Vantrel::Basic_Tovarin
