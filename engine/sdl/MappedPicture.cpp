#include "engine/sdl/MappedPicture.h"

#include <SDL.h>
#include <sys/mman.h>
#include <sys/stat.h>

#include <new>

namespace eng::sdl {
namespace {
// Kept in a mapped surface's userdata, which nothing else of ours uses.
struct Mapping {
    void* base;
    size_t size;
};
}  // namespace

SDL_Surface* MapPicture(int fd, long offset, int width, int height) {
    struct stat st {};
    if (offset < 0 || width <= 0 || height <= 0 || fstat(fd, &st) != 0) return nullptr;
    const size_t size = size_t(offset) + size_t(width) * size_t(height) * 4;
    if (size_t(st.st_size) != size) return nullptr;  // cut short, or not what the header says
    void* base = mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
    if (base == MAP_FAILED) return nullptr;
    auto* mapping = new (std::nothrow) Mapping{base, size};
    SDL_Surface* s = mapping ? SDL_CreateRGBSurfaceWithFormatFrom(static_cast<Uint8*>(base) + offset, width, height, 32,
                                                                  width * 4, SDL_PIXELFORMAT_RGBA32)
                             : nullptr;
    if (!s) {
        delete mapping;
        munmap(base, size);
        return nullptr;
    }
    s->userdata = mapping;
    return s;
}

void FreePicture(SDL_Surface* picture) {
    if (!picture) return;
    // Only MapPicture makes surfaces over pixels they do not own with userdata set.
    auto* mapping = (picture->flags & SDL_PREALLOC) ? static_cast<Mapping*>(picture->userdata) : nullptr;
    SDL_FreeSurface(picture);
    if (!mapping) return;
    munmap(mapping->base, mapping->size);
    delete mapping;
}

}  // namespace eng::sdl
