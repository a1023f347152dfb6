#include "engine/sdl/PictureCache.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <thread>

#include "engine/sdl/MappedPicture.h"

namespace eng::sdl {
namespace {
namespace fs = std::filesystem;

constexpr char kMagic[8] = {'P', 'S', 'T', 'L', 'R', 'G', 'B', 'A'};
struct Header {
    char magic[8];
    std::uint32_t width, height;
};
// Bumped whenever our way of rasterizing changes the pixels, so that pictures kept by an
// older one are not taken for the same: 2, large pictures drawn in bands of rows; 3,
// pictures stretched to fill their size.
constexpr int kRasterRevision = 3;

std::uint64_t Fnv1a(std::string_view bytes, std::uint64_t h = 14695981039346656037ull) {
    for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
    return h;
}

struct Closer {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, Closer>;

// An entry's picture, read in place, if it is width × height and whole.
SDL_Surface* MapEntry(const std::string& file, int width, int height) {
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    Header h{};
    SDL_Surface* s = nullptr;
    if (::read(fd, &h, sizeof h) == ssize_t(sizeof h) && std::memcmp(h.magic, kMagic, sizeof kMagic) == 0 &&
        h.width == std::uint32_t(width) && h.height == std::uint32_t(height))
        s = MapPicture(fd, long(sizeof h), width, height);  // nullptr if cut short (a full disk, say)
    ::close(fd);  // the mapping stays
    return s;
}

}  // namespace

std::string PictureCache::EntryName(std::string_view source, int width, int height) {
    char name[80];
    std::snprintf(name, sizeof name, "%016llx-%zu-%dx%d-img%d.%d.%d-r%d.rgba",
                  static_cast<unsigned long long>(Fnv1a(source)), source.size(), width, height, SDL_IMAGE_MAJOR_VERSION,
                  SDL_IMAGE_MINOR_VERSION, SDL_IMAGE_PATCHLEVEL, kRasterRevision);
    return name;
}

bool PictureCache::Has(const std::string& entry) const {
    std::error_code ec;
    return !m_folder.empty() && fs::exists(fs::path(m_folder) / entry, ec);
}

SDL_Surface* PictureCache::Find(const std::string& entry, int width, int height) const {
    return m_folder.empty() || width <= 0 || height <= 0 ? nullptr : MapEntry((fs::path(m_folder) / entry).string(), width, height);
}

void PictureCache::Keep(const std::string& entry, const SDL_Surface* picture) const {
    if (m_folder.empty() || !picture || picture->format->format != SDL_PIXELFORMAT_RGBA32) return;
    std::error_code ec;
    fs::create_directories(m_folder, ec);
    // Written to a temporary file renamed into place, so that no reader ever sees half an
    // entry. Its name is unique among this process's threads and other processes writing
    // the same entry.
    std::string file = (fs::path(m_folder) / entry).string();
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
