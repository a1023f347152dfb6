#include "engine/sdl/pictures/PictureCache.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

constexpr char kMagic[8] = {'P', 'S', 'T', 'L', 'P', 'A', 'R', 'T'};
// Then the part's rows, packed.
struct Header {
    char magic[8];
    std::uint32_t width, height;  // the whole picture
    std::uint32_t left, top, partWidth, partHeight;
    std::uint32_t opaque;
};
// Bumped whenever our way of rasterizing changes the pixels, or what an entry holds, so
// that pictures cached by an older one are not taken for the same: 2, large pictures drawn
// in bands of rows; 3, pictures stretched to fill their size; 4, only the part that
// shows, with where it lies; 5, bands by the picture's size alone, and a cut the part
// that shows of the picture drawn whole.
constexpr int kRasterRevision = 5;

std::uint64_t Fnv1a(std::string_view bytes, std::uint64_t h = 14695981039346656037ull) {
    for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
    return h;
}

struct Closer {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, Closer>;

bool Inside(std::uint32_t at, std::uint32_t size, std::uint32_t extent) {
    return size > 0 && at <= extent && size <= extent - at;
}

// An entry's picture, if it is width × height and complete.
std::optional<CachedPicture> OpenEntry(const std::string& file, int width, int height) {
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    Header h{};
    struct stat st {};
    const bool complete = ::read(fd, &h, sizeof h) == ssize_t(sizeof h) &&
        std::memcmp(h.magic, kMagic, sizeof kMagic) == 0 && h.width == std::uint32_t(width) &&
        h.height == std::uint32_t(height) && Inside(h.left, h.partWidth, h.width) &&
        Inside(h.top, h.partHeight, h.height) && ::fstat(fd, &st) == 0 &&
        std::uint64_t(st.st_size) == sizeof h + std::uint64_t(h.partWidth) * h.partHeight * 4;  // not cut short
    if (!complete) {
        ::close(fd);
        return std::nullopt;
    }
    return CachedPicture(fd, long(sizeof h), width, height,
        AlphaBounds{int(h.left), int(h.top), int(h.partWidth), int(h.partHeight), h.opaque != 0});
}

}  // namespace

std::string PictureCache::EntryName(std::string_view source, int width, int height, const PictureCut& cut) {
    char part[64] = "";
    if (!cut.Whole()) std::snprintf(part, sizeof part, "-cut%d,%d,%dx%d", cut.left, cut.top, cut.width, cut.height);
    char name[144];
    std::snprintf(name, sizeof name, "%016llx-%zu-%dx%d%s-img%d.%d.%d-r%d.rgba",
        static_cast<unsigned long long>(Fnv1a(source)), source.size(), width, height, part, SDL_IMAGE_MAJOR_VERSION,
        SDL_IMAGE_MINOR_VERSION, SDL_IMAGE_PATCHLEVEL, kRasterRevision);
    return name;
}

std::optional<CachedPicture> PictureCache::Find(const std::string& entry, int width, int height) const {
    if (m_folder.empty() || width <= 0 || height <= 0) return std::nullopt;
    return OpenEntry((fs::path(m_folder) / entry).string(), width, height);
}

void PictureCache::Write(const std::string& entry, const SDL_Surface* picture, const AlphaBounds& part) const {
    if (!picture || picture->format->format != SDL_PIXELFORMAT_RGBA32 || part.left < 0 || part.top < 0 ||
        part.left >= picture->w || part.top >= picture->h)
        return;
    Write(entry, picture->w, picture->h, part,
        static_cast<const char*>(picture->pixels) + size_t(part.top) * size_t(picture->pitch) + size_t(part.left) * 4,
        picture->pitch);
}

void PictureCache::Write(
    const std::string& entry, int width, int height, const AlphaBounds& part, const void* pixels, int pitch) const {
    if (m_folder.empty() || !pixels || width <= 0 || height <= 0 || part.left < 0 || part.top < 0 ||
        !Inside(std::uint32_t(part.left), std::uint32_t(part.width), std::uint32_t(width)) ||
        !Inside(std::uint32_t(part.top), std::uint32_t(part.height), std::uint32_t(height)) || pitch < part.width * 4)
        return;
    std::error_code ec;
    fs::create_directories(m_folder, ec);
    // Written to a temporary file renamed into place, so that no reader ever sees half an
    // entry. Its name is unique among this process's threads and other processes writing
    // the same entry.
    std::string file = (fs::path(m_folder) / entry).string();
    std::string unfinished = file + "." + std::to_string(std::hash<std::thread::id>{}(std::this_thread::get_id())) +
        "." + std::to_string(SDL_GetPerformanceCounter()) + ".part";
    bool written = false;
    if (File f{std::fopen(unfinished.c_str(), "wb")}) {
        Header h{};
        std::memcpy(h.magic, kMagic, sizeof kMagic);
        h.width = std::uint32_t(width);
        h.height = std::uint32_t(height);
        h.left = std::uint32_t(part.left);
        h.top = std::uint32_t(part.top);
        h.partWidth = std::uint32_t(part.width);
        h.partHeight = std::uint32_t(part.height);
        h.opaque = part.opaque ? 1 : 0;
        written = std::fwrite(&h, sizeof h, 1, f.get()) == 1;
        const size_t row = size_t(part.width) * 4;
        for (int y = 0; written && y < part.height; ++y)
            written = std::fwrite(static_cast<const char*>(pixels) + size_t(y) * size_t(pitch), 1, row, f.get()) == row;
        written = std::fclose(f.release()) == 0 && written;
    }
    if (written) fs::rename(unfinished, file, ec);
    if (!written || ec) fs::remove(unfinished, ec);
}

}  // namespace eng::sdl
