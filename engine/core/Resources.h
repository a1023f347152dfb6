#pragma once
// Packaged resources by path. A resource path without extension names one file under
// <assets>/Resources with an extension of the asked kind: sprite .png or .svg, audio
// clip .ogg or .wav, text .xml, .txt or .json, object template .prefab.
//
// Missing gives nullptr; a broken file throws ResourceError with a message. Loaded
// resources are shared; UnloadUnused frees what nothing else holds.
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Math.h"

namespace eng {

struct ObjectDesc;

class ResourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class ResourceKind { Sprite, AudioClip, Text, ObjectTemplate };

class Resource {
public:
    virtual ~Resource() = default;
    const std::string& Path() const { return m_path; }      // resource path, e.g. "Pastelle/UI/Panel_Start"
    const std::string& Name() const { return m_name; }      // file name without extension
    const std::string& FilePath() const { return m_file; }  // file on disk
    virtual ResourceKind Kind() const = 0;

private:
    friend class Resources;
    std::string m_path, m_name, m_file;
};

class Sprite : public Resource {
public:
    static constexpr ResourceKind kKind = ResourceKind::Sprite;
    ResourceKind Kind() const override { return kKind; }
    int width = 0, height = 0;  // pixels
    Vec2 pivot{0.5f, 0.5f};     // normalised
    float pixelsPerUnit = 100.0f;
    Vec2 WorldSize() const { return {width / pixelsPerUnit, height / pixelsPerUnit}; }
};

class AudioClip : public Resource {
public:
    static constexpr ResourceKind kKind = ResourceKind::AudioClip;
    ResourceKind Kind() const override { return kKind; }
    float length = 0;  // seconds
    int frequency = 0;
    int channels = 0;
};

class TextAsset : public Resource {
public:
    static constexpr ResourceKind kKind = ResourceKind::Text;
    ResourceKind Kind() const override { return kKind; }
    std::string text;
};

// An object template: a tree of scene objects read from a .prefab file.
class ObjectTemplate : public Resource {
public:
    static constexpr ResourceKind kKind = ResourceKind::ObjectTemplate;
    ResourceKind Kind() const override { return kKind; }
    std::shared_ptr<const ObjectDesc> root;
};

using SpritePtr = std::shared_ptr<Sprite>;
using AudioClipPtr = std::shared_ptr<AudioClip>;
using TextAssetPtr = std::shared_ptr<TextAsset>;
using ObjectTemplatePtr = std::shared_ptr<ObjectTemplate>;

class ResourceRequest : public AsyncOperation {
public:
    std::shared_ptr<Resource> asset;  // once done; nullptr when missing or broken
    std::string error;                // message when the file was broken
};
using ResourceRequestPtr = std::shared_ptr<ResourceRequest>;

class Resources {
public:
    explicit Resources(std::string resourcesDir);

    std::shared_ptr<Resource> Load(ResourceKind kind, std::string_view path);
    std::vector<std::shared_ptr<Resource>> LoadAll(ResourceKind kind, std::string_view path);
    // Completes on a later frame.
    ResourceRequestPtr LoadAsync(ResourceKind kind, std::string_view path);
    // Frees every cached resource that nothing else holds; completes on a later frame.
    AsyncOperationPtr UnloadUnused();

    template <class T> std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(Load(T::kKind, path));
    }
    template <class T> std::vector<std::shared_ptr<T>> LoadAll(std::string_view path) {
        std::vector<std::shared_ptr<T>> out;
        for (auto& r : LoadAll(T::kKind, path)) out.push_back(std::static_pointer_cast<T>(r));
        return out;
    }

    size_t CachedCount() const { return m_cache.size(); }
    // File of a kind at a path, or "" when there is none.
    std::string FindFile(ResourceKind kind, std::string_view path) const;
    const std::string& Root() const { return m_root; }

    // The engine calls this once at the start of each frame: completes requests of earlier frames.
    void AdvanceFrame();

    // The current engine's resources.
    static Resources& Current();

private:
    std::shared_ptr<Resource> LoadFile(ResourceKind kind, const std::string& path, const std::string& file);

    std::string m_root;
    std::map<std::pair<int, std::string>, std::shared_ptr<Resource>, std::less<>> m_cache;
    struct Pending {
        ResourceRequestPtr request;
        ResourceKind kind;
        std::string path;
    };
    std::vector<Pending> m_pending;
    std::vector<AsyncOperationPtr> m_pendingUnloads;
};

}  // namespace eng
