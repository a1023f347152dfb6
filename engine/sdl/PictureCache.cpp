#include "engine/sdl/PictureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace eng::sdl {
namespace {
namespace fs = std::filesystem;

constexpr char kMagic[8] = {'P', 'S', 'T', 'L', 'R', 'G', 'B', 'A'};
struct Header {
    char magic[8];
    std::uint32_t width, height;
};
// Bumped whenever our way of rasterizing changes the pixels, so that pictures kept by an
// older one are not taken for the same: 2, large pictures drawn in bands of rows.
constexpr int kRasterRevision = 2;

std::uint64_t Fnv1a(std::string_view bytes, std::uint64_t h = 14695981039346656037ull) {
    for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
    return h;
}

struct Closer {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, Closer>;

// An entry's picture at the size its header gives, or nullptr.
SDL_Surface* ReadEntry(const std::string& file) {
    File f(std::fopen(file.c_str(), "rb"));
    if (!f) return nullptr;
    Header h{};
    constexpr std::uint32_t kMaxSide = 16384;
    if (std::fread(&h, sizeof h, 1, f.get()) != 1 || std::memcmp(h.magic, kMagic, sizeof kMagic) != 0 || h.width == 0 ||
        h.height == 0 || h.width > kMaxSide || h.height > kMaxSide)
        return nullptr;
    // Read straight into pixels of our own: a new surface's would first be cleared.
    size_t bytes = size_t(h.width) * size_t(h.height) * 4;
    void* pixels = SDL_malloc(bytes);
    if (!pixels) return nullptr;
    SDL_Surface* s = std::fread(pixels, 1, bytes, f.get()) == bytes
                         ? SDL_CreateRGBSurfaceWithFormatFrom(pixels, int(h.width), int(h.height), 32, int(h.width) * 4,
                                                              SDL_PIXELFORMAT_RGBA32)
                         : nullptr;  // cut short (a full disk, say): rasterize again
    if (!s) {
        SDL_free(pixels);
        return nullptr;
    }
    s->flags &= ~Uint32(SDL_PREALLOC);  // so that SDL_FreeSurface frees the pixels with SDL_free
    return s;
}

// Only names the cache itself makes: a list edited by hand cannot point elsewhere.
bool IsEntryName(const std::string& name) {
    if (name.empty() || name.size() > 96) return false;
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '.') return false;
    return name.find("..") == std::string::npos;
}

// Writes `file` with `write(FILE*)` through a temporary file renamed into place, so that
// no reader ever sees half of it; false if it failed.
template <class Write>
bool WriteWhole(const std::string& file, Write write) {
    // Unique among this process's threads and the other processes writing the same file.
    std::string part = file + "." + std::to_string(std::hash<std::thread::id>{}(std::this_thread::get_id())) + "." +
                       std::to_string(SDL_GetPerformanceCounter()) + ".part";
    bool written = false;
    if (File f{std::fopen(part.c_str(), "wb")}) {
        written = write(f.get());
        written = std::fclose(f.release()) == 0 && written;
    }
    std::error_code ec;
    if (written) fs::rename(part, file, ec);
    if (!written || ec) fs::remove(part, ec);
    return written && !ec;
}
}  // namespace

// The pictures read ahead, and the names asked for until the first frame is drawn.
class PictureCache::ReadAhead {
public:
    explicit ReadAhead(std::string folder) : m_folder(std::move(folder)), m_thread([this] { ReadListed(); }) {}
    ~ReadAhead() {
        m_thread.join();
        for (auto& [name, surface] : m_pictures) SDL_FreeSurface(surface);
    }

    // The picture read ahead under `name` (taken), or nullptr; notes the name.
    SDL_Surface* Take(const std::string& name) {
        std::unique_lock lock(m_mutex);
        m_done.wait(lock, [this] { return m_read; });
        if (m_noting) m_asked.push_back(name);
        auto it = m_pictures.find(name);
        if (it == m_pictures.end()) return nullptr;
        SDL_Surface* s = it->second;
        m_pictures.erase(it);
        return s;
    }
    void Note(const std::string& name) {
        std::lock_guard lock(m_mutex);
        if (m_noting) m_asked.push_back(name);
    }
    void FirstFrameDrawn() {
        std::unique_lock lock(m_mutex);
        m_done.wait(lock, [this] { return m_read; });
        if (!m_noting) return;
        m_noting = false;
        for (auto& [name, surface] : m_pictures) SDL_FreeSurface(surface);
        m_pictures.clear();
        std::sort(m_asked.begin(), m_asked.end());
        m_asked.erase(std::unique(m_asked.begin(), m_asked.end()), m_asked.end());
        if (m_asked.empty() || m_asked == m_listed) return;
        std::error_code ec;
        fs::create_directories(m_folder, ec);
        WriteWhole((fs::path(m_folder) / kFirstFrameList).string(), [&](std::FILE* f) {
            for (const std::string& name : m_asked)
                if (std::fprintf(f, "%s\n", name.c_str()) < 0) return false;
            return true;
        });
    }

private:
    void ReadListed() {
        std::vector<std::string> listed;
        std::map<std::string, SDL_Surface*> pictures;
        std::ifstream list(fs::path(m_folder) / kFirstFrameList);
        for (std::string name; std::getline(list, name);) {
            if (!IsEntryName(name)) continue;
            listed.push_back(name);
            if (SDL_Surface* s = ReadEntry((fs::path(m_folder) / name).string())) pictures.emplace(name, s);
        }
        std::sort(listed.begin(), listed.end());
        std::lock_guard lock(m_mutex);
        m_listed = std::move(listed);
        m_pictures = std::move(pictures);
        m_read = true;
        m_done.notify_all();
    }

    std::string m_folder;
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_read = false, m_noting = true;
    std::map<std::string, SDL_Surface*> m_pictures;
    std::vector<std::string> m_listed, m_asked;
    std::thread m_thread;  // last: started once everything it uses is made
};

PictureCache::PictureCache(std::string folder)
    : m_folder(std::move(folder)), m_ahead(m_folder.empty() ? nullptr : std::make_shared<ReadAhead>(m_folder)) {}

std::string PictureCache::EntryName(std::string_view source, int width, int height) {
    const SDL_version* v = IMG_Linked_Version();
    char name[80];
    std::snprintf(name, sizeof name, "%016llx-%zu-%dx%d-img%d.%d.%d-r%d.rgba",
                  static_cast<unsigned long long>(Fnv1a(source)), source.size(), width, height, v->major, v->minor,
                  v->patch, kRasterRevision);
    return name;
}

bool PictureCache::Has(const std::string& entry) const {
    std::error_code ec;
    return !m_folder.empty() && fs::exists(fs::path(m_folder) / entry, ec);
}

SDL_Surface* PictureCache::Find(const std::string& entry, int width, int height) const {
    if (m_folder.empty()) return nullptr;
    SDL_Surface* s = m_ahead->Take(entry);
    if (!s) s = ReadEntry((fs::path(m_folder) / entry).string());
    if (s && (s->w != width || s->h != height)) {
        SDL_FreeSurface(s);
        return nullptr;
    }
    return s;
}

void PictureCache::FirstFrameDrawn() const {
    if (m_ahead) m_ahead->FirstFrameDrawn();
}

void PictureCache::Keep(const std::string& entry, const SDL_Surface* picture) const {
    if (m_folder.empty() || !picture || picture->format->format != SDL_PIXELFORMAT_RGBA32) return;
    std::error_code ec;
    fs::create_directories(m_folder, ec);
    bool kept = WriteWhole((fs::path(m_folder) / entry).string(), [&](std::FILE* f) {
        Header h{};
        std::memcpy(h.magic, kMagic, sizeof kMagic);
        h.width = std::uint32_t(picture->w);
        h.height = std::uint32_t(picture->h);
        bool written = std::fwrite(&h, sizeof h, 1, f) == 1;
        size_t row = size_t(picture->w) * 4;
        for (int y = 0; written && y < picture->h; ++y)
            written = std::fwrite(static_cast<const char*>(picture->pixels) + size_t(y) * size_t(picture->pitch), 1, row, f) == row;
        return written;
    });
    if (kept) m_ahead->Note(entry);
}

}  // namespace eng::sdl
