#include "engine/sdl/PictureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <thread>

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
}  // namespace

std::string PictureCache::EntryFile(std::string_view source, int width, int height) const {
    const SDL_version* v = IMG_Linked_Version();
    char name[80];
    std::snprintf(name, sizeof name, "%016llx-%zu-%dx%d-img%d.%d.%d-r%d.rgba",
                  static_cast<unsigned long long>(Fnv1a(source)), source.size(), width, height, v->major, v->minor,
                  v->patch, kRasterRevision);
    return (fs::path(m_folder) / name).string();
}

bool PictureCache::Has(std::string_view source, int width, int height) const {
    std::error_code ec;
    return !m_folder.empty() && fs::exists(EntryFile(source, width, height), ec);
}

SDL_Surface* PictureCache::Find(std::string_view source, int width, int height) const {
    if (m_folder.empty()) return nullptr;
    File f(std::fopen(EntryFile(source, width, height).c_str(), "rb"));
    if (!f) return nullptr;
    Header h{};
    if (std::fread(&h, sizeof h, 1, f.get()) != 1 || std::memcmp(h.magic, kMagic, sizeof kMagic) != 0 ||
        h.width != std::uint32_t(width) || h.height != std::uint32_t(height))
        return nullptr;
    // Read straight into pixels of our own: a new surface's would first be cleared.
    size_t bytes = size_t(width) * size_t(height) * 4;
    void* pixels = SDL_malloc(bytes);
    if (!pixels) return nullptr;
    SDL_Surface* s = std::fread(pixels, 1, bytes, f.get()) == bytes
                         ? SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32)
                         : nullptr;  // cut short (a full disk, say): rasterize again
    if (!s) {
        SDL_free(pixels);
        return nullptr;
    }
    s->flags &= ~Uint32(SDL_PREALLOC);  // so that SDL_FreeSurface frees the pixels with SDL_free
    return s;
}

void PictureCache::Keep(std::string_view source, const SDL_Surface* picture) const {
    if (m_folder.empty() || !picture || picture->format->format != SDL_PIXELFORMAT_RGBA32) return;
    std::error_code ec;
    fs::create_directories(m_folder, ec);
    std::string file = EntryFile(source, picture->w, picture->h);
    // Unique among this process's threads and the other processes writing the same entry.
    std::string part = file + "." + std::to_string(std::hash<std::thread::id>{}(std::this_thread::get_id())) + "." +
                       std::to_string(SDL_GetPerformanceCounter()) + ".part";
    bool written = false;
    if (File f{std::fopen(part.c_str(), "wb")}) {
        Header h{};
        std::memcpy(h.magic, kMagic, sizeof kMagic);
        h.width = std::uint32_t(picture->w);
        h.height = std::uint32_t(picture->h);
        written = std::fwrite(&h, sizeof h, 1, f.get()) == 1;
        size_t row = size_t(picture->w) * 4;
        for (int y = 0; written && y < picture->h; ++y)
            written = std::fwrite(static_cast<const char*>(picture->pixels) + size_t(y) * size_t(picture->pitch), 1, row,
                                  f.get()) == row;
        written = std::fclose(f.release()) == 0 && written;
    }
    if (written) fs::rename(part, file, ec);
    if (!written || ec) fs::remove(part, ec);
}

}  // namespace eng::sdl
