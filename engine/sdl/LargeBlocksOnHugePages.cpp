#include "engine/sdl/LargeBlocksOnHugePages.h"

#include <SDL.h>

#include <cstdint>
#include <cstdlib>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace eng::sdl {
namespace {
#if defined(__linux__) && !defined(__EMSCRIPTEN__) && defined(MADV_HUGEPAGE)
// A smaller block holds one whole huge page at most (and under 1 MB comes from the heap,
// whose pages are mostly touched already).
constexpr size_t kLargeBlock = 4u << 20;

// Asks for huge pages over the whole pages of a fresh block, before its first touch.
// A request the system refuses changes nothing.
void* Advised(void* block, size_t size) {
    if (!block || size < kLargeBlock) return block;
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto begin = (reinterpret_cast<std::uintptr_t>(block) + page - 1) / page * page;
    const auto end = (reinterpret_cast<std::uintptr_t>(block) + size) / page * page;
    if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
    return block;
}

void* Malloc(size_t size) { return Advised(std::malloc(size), size); }
void* Calloc(size_t count, size_t size) {
    void* block = std::calloc(count, size);
    return block ? Advised(block, count * size) : nullptr;  // calloc has checked the product
}
void* Realloc(void* block, size_t size) { return Advised(std::realloc(block, size), size); }
void Free(void* block) { std::free(block); }
#endif
}  // namespace

void PutLargeBlocksOnHugePages() {
#if defined(__linux__) && !defined(__EMSCRIPTEN__) && defined(MADV_HUGEPAGE)
    // Every block, whichever allocator SDL had when it was made, is the C library's.
    SDL_SetMemoryFunctions(Malloc, Calloc, Realloc, Free);
#endif
}

}  // namespace eng::sdl
