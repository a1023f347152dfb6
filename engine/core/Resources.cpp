/*
 * Turns a kind and a path into a shared resource: finds the file, reads it whole, takes image
 * sizes or sound properties from its headers, and caches the result. Load asks the cache, then
 * FindFile, then LoadFile, while LoadAll hands a folder's files straight to LoadFile. Asynchronous
 * loads and unloads only queue up; AdvanceFrame does the work on its caller's thread, loads first,
 * so that the unload sweep sees the new assets as held by their requests.
 */
#include "engine/core/Resources.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

#include "engine/core/EngineParts.h"
#include "engine/core/SceneFile.h"

namespace fs = std::filesystem;

namespace eng {
namespace {

const std::vector<const char*>& Extensions(ResourceKind kind) {
    // The order is a preference: FindFile stops at the first extension that exists, so a .png
    // hides an .svg of the same path.
    static const std::vector<const char*> sprite{".png", ".svg"}, audio{".ogg", ".wav"}, text{".xml", ".txt", ".json"},
        templ{".prefab"};
    switch (kind) {
        case ResourceKind::Sprite: return sprite;
        case ResourceKind::AudioClip: return audio;
        case ResourceKind::Text: return text;
        case ResourceKind::ObjectTemplate: return templ;
    }
    return text;
}

std::string ReadBytes(const std::string& file) {
    // Plain stdio: a scene's start reads a hundred small files, and streams cost more
    // to set up than these reads take.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(file.c_str(), "rb"), &std::fclose);
    if (!f) throw ResourceError("cannot read " + file);
    std::string bytes;
    char buffer[16384];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, f.get())) > 0;) bytes.append(buffer, n);
    // fread returns 0 at the end of the file and on failure alike; only ferror tells a complete
    // read from a broken one.
    if (std::ferror(f.get())) throw ResourceError("cannot read " + file);
    return bytes;
}

// PNG stores numbers with the high byte first, WAV and Ogg with the low byte first. Putting them
// together byte by byte works for any machine order and alignment.
uint32_t Be32(const unsigned char* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}
uint32_t Le32(const unsigned char* p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}
uint16_t Le16(const unsigned char* p) { return uint16_t(p[0] | (p[1] << 8)); }

void ReadPngSize(const std::string& bytes, const std::string& file, Sprite& s) {
    auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    // The signature takes 8 bytes and the first chunk's length and type 4 each, so the width is at
    // 16 and the height at 20. The size test comes first to keep the compares inside the data.
    if (bytes.size() < 24 || std::memcmp(p, "\x89PNG\r\n\x1a\n", 8) != 0 || std::memcmp(p + 12, "IHDR", 4) != 0)
        throw ResourceError("not a PNG image: " + file);
    s.width = static_cast<int>(Be32(p + 16));
    s.height = static_cast<int>(Be32(p + 20));
}

// Parsing stops at the first character that is no part of a number, so "24px" gives 24. A missing
// length gives 0, which sends ReadSvgSize to the viewBox.
float SvgLength(const char* v) {
    if (!v || !*v) return 0;
    return std::strtof(v, nullptr);
}

// The first element's start tag, closed on itself ("<svg ...>" becomes "<svg .../>"), or
// empty. Its size is all a sprite needs at load; the picture is read when it is drawn.
std::string FirstStartTag(std::string_view bytes) {
    size_t at = 0;
    for (;;) {
        at = bytes.find('<', at);
        if (at == std::string_view::npos || at + 1 >= bytes.size()) return {};
        char next = bytes[at + 1];
        if (next == '?' || next == '!') {
            // A declaration, comment or doctype: skip past its end.
            std::string_view end = bytes.substr(at, 4) == "<!--" ? "-->" : ">";
            at = bytes.find(end, at + 2);
            if (at == std::string_view::npos) return {};
            continue;
        }
        break;
    }
    // A '>' inside an attribute value does not end the tag, so the open quote is remembered and
    // only the same character closes it.
    char quote = 0;
    for (size_t i = at + 1; i < bytes.size(); ++i) {
        char c = bytes[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            std::string tag(bytes.substr(at, i - at));
            // The copy stops before the '>', so "<svg/" already has its slash and "<svg" gains
            // one. Without it the parser would miss the end tag.
            if (tag.back() != '/') tag += '/';
            return tag + '>';
        }
    }
    return {};
}

void ReadSvgSize(const std::string& bytes, const std::string& file, Sprite& s) {
    pugi::xml_document doc;
    std::string root = FirstStartTag(bytes);
    // When no start tag was found the buffer is empty, the document has no svg child, and the file
    // is refused below.
    auto r = doc.load_buffer(root.data(), root.size());
    auto svg = doc.child("svg");
    if (!r || !svg) throw ResourceError("not an SVG image: " + file + (r ? "" : std::string(": ") + r.description()));
    float w = SvgLength(svg.attribute("width").value());
    float h = SvgLength(svg.attribute("height").value());
    // If either length is unusable, both come from the viewBox, so the proportions stay
    // consistent: "0 0 64 32" gives 64 by 32. All four numbers must be read for it to count.
    if (w <= 0 || h <= 0) {
        float x, y, vw = 0, vh = 0;
        if (std::sscanf(svg.attribute("viewBox").value(), "%f %f %f %f", &x, &y, &vw, &vh) == 4) {
            w = vw;
            h = vh;
        }
    }
    if (w <= 0 || h <= 0) throw ResourceError("SVG image without a size: " + file);
    // Adding a half before the cast rounds to the nearest pixel: 23.6 becomes 24, not 23.
    s.width = static_cast<int>(w + 0.5f);
    s.height = static_cast<int>(h + 0.5f);
}

void ReadWavInfo(const std::string& bytes, const std::string& file, AudioClip& c) {
    auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    if (bytes.size() < 12 || std::memcmp(p, "RIFF", 4) != 0 || std::memcmp(p + 8, "WAVE", 4) != 0)
        throw ResourceError("not a WAV file: " + file);
    size_t pos = 12;
    uint32_t rate = 0, byteRate = 0, dataSize = 0;
    uint16_t channels = 0;
    while (pos + 8 <= bytes.size()) {
        uint32_t size = Le32(p + pos + 4);
        // Offsets count from the chunk's start, whose name and size take 8 bytes: channels are 2
        // bytes into the body, the sample rate 4 and the byte rate 8.
        if (std::memcmp(p + pos, "fmt ", 4) == 0 && pos + 24 <= bytes.size()) {
            channels = Le16(p + pos + 10);
            rate = Le32(p + pos + 12);
            byteRate = Le32(p + pos + 16);
        } else if (std::memcmp(p + pos, "data", 4) == 0) {
            // A stated size beyond the end of the file is cut to the bytes present, so a truncated
            // recording gets the length of what is there.
            dataSize = static_cast<uint32_t>(std::min<size_t>(size, bytes.size() - pos - 8));
        }
        pos += 8 + size + (size & 1);
    }
    // The byte rate is the divisor below and must not be zero. A file without a data chunk passes,
    // with length 0.
    if (rate == 0 || byteRate == 0) throw ResourceError("WAV file without a format: " + file);
    c.frequency = static_cast<int>(rate);
    c.channels = channels;
    // For example, 352800 data bytes at 176400 bytes per second last 2 seconds.
    c.length = static_cast<float>(dataSize) / static_cast<float>(byteRate);
}

void ReadOggInfo(const std::string& bytes, const std::string& file, AudioClip& c) {
    auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    // First page holds the Vorbis identification header: "\x01vorbis", version, channels, rate.
    if (bytes.size() < 58 || std::memcmp(p, "OggS", 4) != 0) throw ResourceError("not an Ogg file: " + file);
    // Byte 26 counts the entries of the segment table, which follows the 27 fixed bytes. With one
    // entry the packet starts at 28.
    size_t segs = p[26];
    size_t head = 27 + segs;
    if (head + 16 > bytes.size() || std::memcmp(p + head, "\x01vorbis", 7) != 0)
        throw ResourceError("not an Ogg Vorbis file: " + file);
    c.channels = p[head + 11];
    c.frequency = static_cast<int>(Le32(p + head + 12));
    // A rate too large for int turns negative in the cast and is refused here too; the length
    // below divides by it.
    if (c.frequency <= 0) throw ResourceError("Ogg Vorbis file without a rate: " + file);
    // The last page's granule position is the number of samples.
    for (size_t i = bytes.size() - 14; i-- > 0;) {
        // The scan runs backwards, so the first match is the last page. Its start leaves room to
        // read offsets 6 to 13 of a match.
        if (std::memcmp(p + i, "OggS", 4) == 0) {
            uint64_t granule = 0;
            // The lowest byte is stored first, so the loop starts at the highest. A result of
            // 441000 at 44100 Hz means 10 seconds.
            for (int k = 7; k >= 0; --k) granule = (granule << 8) | p[i + 6 + static_cast<size_t>(k)];
            c.length = static_cast<float>(static_cast<double>(granule) / c.frequency);
            break;
        }
    }
}

}  // namespace

Resources::Resources(std::string resourcesDir) : m_root(std::move(resourcesDir)) {}

Resources& Resources::Current() { return ResourcesOf(CurrentEngine()); }

std::string Resources::FindFile(ResourceKind kind, std::string_view path) const {
    // These paths are treated like missing files. An absolute path would replace m_root when
    // joined with it instead of extending it.
    if (path.empty() || path.find("..") != std::string_view::npos || path.front() == '/') return "";
    for (const char* ext : Extensions(kind)) {
        // The extension is appended, not replaced, so a resource named "a.b" is looked for as
        // "a.b.png".
        fs::path f = fs::path(m_root) / (std::string(path) + ext);
        std::error_code ec;
        // With the error code argument, a failed query counts as no file instead of throwing.
        if (fs::is_regular_file(f, ec)) return f.string();
    }
    return "";
}

std::shared_ptr<Resource> Resources::LoadFile(ResourceKind kind, const std::string& path, const std::string& file) {
    auto key = std::make_pair(static_cast<int>(kind), path);
    // LoadAll arrives here without asking the cache, so this check keeps it from making a second
    // copy. The kind is part of the key because a sprite and a clip may share a path.
    if (auto it = m_cache.find(key); it != m_cache.end()) return it->second;

    std::string bytes = ReadBytes(file);
    std::string ext = fs::path(file).extension().string();
    std::shared_ptr<Resource> res;
    switch (kind) {
        case ResourceKind::Sprite: {
            auto s = std::make_shared<Sprite>();
            if (ext == ".png") ReadPngSize(bytes, file, *s);
            else ReadSvgSize(bytes, file, *s);
            res = s;
            break;
        }
        case ResourceKind::AudioClip: {
            auto c = std::make_shared<AudioClip>();
            if (ext == ".wav") ReadWavInfo(bytes, file, *c);
            else ReadOggInfo(bytes, file, *c);
            res = c;
            break;
        }
        case ResourceKind::Text: {
            auto t = std::make_shared<TextAsset>();
            t->text = std::move(bytes);
            res = t;
            break;
        }
        case ResourceKind::ObjectTemplate: {
            auto t = std::make_shared<ObjectTemplate>();
            // Format errors are rethrown as ResourceError, the type that the other broken files
            // raise, so callers need one handler.
            try {
                t->root = std::make_shared<ObjectDesc>(SceneFile::ReadTemplate(bytes, file));
            } catch (const FileFormatError& e) { throw ResourceError(e.what()); }
            res = t;
            break;
        }
    }
    res->m_path = path;
    res->m_name = fs::path(file).stem().string();
    res->m_file = file;
    // Caching comes last: a file that throws leaves no entry, and the next Load reads it again.
    m_cache.emplace(key, res);
    return res;
}

std::shared_ptr<Resource> Resources::Load(ResourceKind kind, std::string_view path) {
    // Loaded before: given again without looking for its file, which takes a call to the
    // system for each extension of the kind (a panel names the same sprites many times).
    if (auto it = m_cache.find(std::make_pair(static_cast<int>(kind), std::string(path))); it != m_cache.end())
        return it->second;
    std::string file = FindFile(kind, path);
    // A miss is not remembered, so a file that appears later will be found.
    if (file.empty()) return nullptr;
    return LoadFile(kind, std::string(path), file);
}

std::vector<std::shared_ptr<Resource>> Resources::LoadAll(ResourceKind kind, std::string_view path) {
    std::vector<std::shared_ptr<Resource>> out;
    // A file wins over a folder of the same path. An empty path names no file and so goes on to
    // list the whole root.
    if (auto one = Load(kind, path)) {
        out.push_back(one);
        return out;
    }
    if (path.find("..") != std::string_view::npos) return out;
    fs::path dir = fs::path(m_root) / std::string(path);
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return out;
    std::vector<fs::path> files;
    for (auto& e : fs::recursive_directory_iterator(dir, ec))
        if (e.is_regular_file()) files.push_back(e.path());
    // Directory iteration has no fixed order; sorting makes the result repeatable.
    std::sort(files.begin(), files.end());
    const auto& exts = Extensions(kind);
    for (auto& f : files) {
        if (std::find(exts.begin(), exts.end(), f.extension().string()) == exts.end()) continue;
        // Rebuilds the path that Load would be given, "UI/a" for UI/a.png under the root, so that
        // both ways share one cache entry.
        std::string rel = fs::relative(f, m_root).replace_extension().generic_string();
        out.push_back(LoadFile(kind, rel, f.string()));
    }
    return out;
}

ResourceRequestPtr Resources::LoadAsync(ResourceKind kind, std::string_view path) {
    auto req = std::make_shared<ResourceRequest>();
    // A resource already in the cache waits for AdvanceFrame as well, so the request is never
    // completed before the caller has it.
    m_pending.push_back({req, kind, std::string(path)});
    return req;
}

AsyncOperationPtr Resources::UnloadUnused() {
    auto op = std::make_shared<AsyncOperation>();
    m_pendingUnloads.push_back(op);
    return op;
}

void Resources::AdvanceFrame() {
    // Taking the queue over first leaves any request added during the loop for the next call, and
    // keeps the loop off a vector that may grow.
    auto pending = std::move(m_pending);
    m_pending.clear();
    for (auto& p : pending) {
        // A broken file fails only its own request, which still completes, with a null asset and
        // the message; the rest go on.
        try {
            p.request->asset = Load(p.kind, p.path);
        } catch (const std::exception& e) { p.request->error = e.what(); }
        p.request->Complete();
    }
    if (!m_pendingUnloads.empty()) {
        // Dropping one resource can free another (a template holds nothing, but be thorough).
        for (bool again = true; again;) {
            again = false;
            for (auto it = m_cache.begin(); it != m_cache.end();) {
                // A count of one means that the cache is the sole owner. Assets loaded above count
                // two or more, since the local list still holds their requests.
                if (it->second.use_count() == 1) {
                    it = m_cache.erase(it);
                    again = true;
                } else {
                    ++it;
                }
            }
        }
        for (auto& op : m_pendingUnloads) op->Complete();
        m_pendingUnloads.clear();
    }
}

}  // namespace eng
