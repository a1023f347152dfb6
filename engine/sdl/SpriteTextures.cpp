/*
 * Turns picture files into renderer textures, kept in a map by file and drawn size. Get loads one
 * picture on demand, while Prepare rasterizes a batch on several threads beforehand; both pass the
 * surface to Keep, which makes the texture and adds its bytes to m_bytes. EndFrame, meant to run
 * once per frame, advances m_frame, the clock behind lastUsed, and lets old textures go. A texture
 * handed out may be destroyed by a later EndFrame, so callers must ask again each frame.
 */
#include "engine/sdl/SpriteTextures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <string_view>
#include <vector>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <thread>

#include "engine/core/Log.h"

namespace eng::sdl {
namespace {
bool IsSvg(const std::string& file) {
    return file.size() >= 4 && SDL_strcasecmp(file.c_str() + file.size() - 4, ".svg") == 0;
}
}  // namespace

SpriteTextures::~SpriteTextures() {
    for (auto& [key, entry] : m_textures) SDL_DestroyTexture(entry.picture.texture);
    if (m_white) SDL_DestroyTexture(m_white);
}

SpriteTextures::Key SpriteTextures::KeyOf(const std::string& file, int width, int height) {
    // A PNG is one texture whatever its drawn size; the renderer scales it.
    bool svg = IsSvg(file);
    // An SVG's sizes are at least 1, so that 0 can tell Rasterize to load a file at its own size.
    return Key{file, svg ? std::max(width, 1) : 0, svg ? std::max(height, 1) : 0};
}

SpriteTexture SpriteTextures::Get(const std::string& file, int width, int height) {
    Key key = KeyOf(file, width, height);
    if (auto it = m_textures.find(key); it != m_textures.end()) {
        it->second.lastUsed = m_frame;
        return it->second.picture;
    }
    // Failures are noted by file, so one at some size bars the file's other sizes too, except
    // those already loaded.
    if (m_broken.contains(file)) return {};
    SDL_Surface* surface = Rasterize(file, key.width, key.height);
    return Keep(std::move(key), surface);
}

void SpriteTextures::Prepare(const std::vector<Request>& requests) {
    std::vector<Key> missing;
    for (const Request& r : requests) {
        Key key = KeyOf(*r.file, r.width, r.height);
        if (m_textures.contains(key) || m_broken.contains(key.file)) continue;
        if (std::find(missing.begin(), missing.end(), key) == missing.end()) missing.push_back(std::move(key));
    }
    if (missing.empty()) return;
    std::vector<SDL_Surface*> surfaces(missing.size(), nullptr);
    std::atomic<size_t> next{0};
    // Each thread takes the next free index and writes only that slot of surfaces, so no lock is
    // needed.
    auto work = [&] {
        for (size_t i; (i = next.fetch_add(1)) < missing.size();)
            surfaces[i] = Rasterize(missing[i].file, missing[i].width, missing[i].height);
    };
    // This thread works too; a lone picture needs no helpers. A few helpers take most of
    // the gain; each more keeps a memory arena of its own.
    size_t helpers = std::min<size_t>({missing.size() - 1, std::max(1u, std::thread::hardware_concurrency()) - 1, kHelpers});
    std::vector<std::thread> threads;
    threads.reserve(helpers);
    // Five missing pictures on four hardware threads start at most three helpers; where the thread
    // count is unknown (0), none start and this thread does it all.
    for (size_t i = 0; i < helpers; ++i) threads.emplace_back(work);
    work();
    for (auto& t : threads) t.join();
    // Textures are made only here, after the joins, because an SDL renderer must be used from a
    // single thread.
    for (size_t i = 0; i < missing.size(); ++i) Keep(std::move(missing[i]), surfaces[i]);
    if (helpers > 0) ReleaseFreedMemory();
}

void SpriteTextures::ReleaseFreedMemory() {
#ifdef __GLIBC__
    // Pictures are large blocks amid small ones, rasterized in the helpers' arenas: give
    // the freed pages back to the system.
    malloc_trim(0);
#endif
}

// Must leave the texture maps alone, as Prepare runs it on several threads at once. The caller
// owns the surface returned.
SDL_Surface* SpriteTextures::Rasterize(const std::string& file, int width, int height) const {
    if (width <= 0) return IMG_Load(file.c_str());
    size_t size = 0;
    std::unique_ptr<void, decltype(&SDL_free)> data(SDL_LoadFile(file.c_str(), &size), &SDL_free);
    if (!data) return nullptr;
    std::string_view source(static_cast<const char*>(data.get()), size);
    bool cached = width * height >= kCachedPixels;
    if (SDL_Surface* kept = cached ? m_cache.Find(source, width, height) : nullptr) return ExactSize(kept, width, height);
    SDL_RWops* rw = SDL_RWFromConstMem(data.get(), int(size));
    if (!rw) return nullptr;
    SDL_Surface* surface = ExactSize(IMG_LoadSizedSVG_RW(rw, width, height), width, height);
    SDL_RWclose(rw);
    if (cached) m_cache.Keep(source, surface);
    return surface;
}

// Takes over the surface given: it is either returned itself or freed after the copy, so the
// caller must use only the result.
SDL_Surface* SpriteTextures::ExactSize(SDL_Surface* surface, int width, int height) {
    // The SVG reader keeps the picture's proportions and so may come out a pixel larger
    // than asked. A texture of exactly the drawn size is copied to the screen without
    // scaling, which is several times cheaper on every frame that paints it.
    if (!surface || (surface->w == width && surface->h == height)) return surface;
    SDL_Surface* exact = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!exact) return surface;
    // With blending off, colour and alpha are copied as they are; blending onto the empty target
    // would darken half-transparent pixels.
    SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
    // Only the shared area is copied: 101 × 50 asked for as 100 × 50 loses its last column, and a
    // missing row would stay transparent.
    SDL_Rect from{0, 0, std::min(width, surface->w), std::min(height, surface->h)};
    SDL_BlitSurface(surface, &from, exact, nullptr);
    SDL_FreeSurface(surface);
    return exact;
}

bool SpriteTextures::IsOpaque(const SDL_Surface* surface) {
    const SDL_PixelFormat* f = surface->format;
    Uint32 key = 0;
    if (SDL_GetColorKey(const_cast<SDL_Surface*>(surface), &key) == 0) return false;
    if (f->Amask == 0) return true;
    if (f->BytesPerPixel != 4) return false;
    for (int y = 0; y < surface->h; ++y) {
        const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + size_t(y) * size_t(surface->pitch));
        // ANDing a row keeps an alpha bit only if all its pixels have it: alphas 255 and 254 give
        // 254, so one slightly clear pixel makes the picture not opaque.
        Uint32 all = f->Amask;
        for (int x = 0; x < surface->w; ++x) all &= row[x];
        if (all != f->Amask) return false;
    }
    return true;
}

SpriteTexture SpriteTextures::Keep(Key key, SDL_Surface* surface) {
    SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(m_renderer, surface) : nullptr;
    bool opaque = texture && IsOpaque(surface);
    if (surface) SDL_FreeSurface(surface);
    if (!texture) {
        Log::Warning("the picture " + key.file + " cannot be drawn: " + SDL_GetError());
        m_broken.insert(std::move(key.file));
        return {};
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    // Counted at four bytes a pixel, so 100 × 50 adds 20,000; evicting the entry must subtract the
    // same amount.
    size_t bytes = size_t(w) * size_t(h) * 4;
    m_bytes += bytes;
    SpriteTexture picture{texture, opaque};
    m_textures.emplace(std::move(key), Entry{picture, m_frame, bytes});
    return picture;
}

SDL_Texture* SpriteTextures::White() {
    if (m_white) return m_white;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return nullptr;
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 255, 255, 255, 255));
    m_white = SDL_CreateTextureFromSurface(m_renderer, surface);
    SDL_FreeSurface(surface);
    if (m_white) SDL_SetTextureBlendMode(m_white, SDL_BLENDMODE_BLEND);
    return m_white;
}

void SpriteTextures::EndFrame(int frames) {
    if (m_frame == 0) m_cache.FirstFrameDrawn();
    ++m_frame;
    if (m_bytes > kBudgetBytes) EvictOverBudget();
    // Ages are checked every 60th frame only: with frames at 300, a texture last used in frame 10
    // survives the check at 300 and goes at 360.
    if (m_frame % 60 != 0) return;
    std::erase_if(m_textures, [&](auto& kv) {
        if (m_frame - kv.second.lastUsed <= frames) return false;
        SDL_DestroyTexture(kv.second.picture.texture);
        m_bytes -= kv.second.bytes;
        return true;
    });
}

void SpriteTextures::EvictOverBudget() {
    std::vector<std::map<Key, Entry>::iterator> old;
    // m_frame has already advanced, so the frame just drawn is m_frame - 1 and its textures are
    // spared, even if that leaves the total over budget.
    for (auto it = m_textures.begin(); it != m_textures.end(); ++it)
        if (it->second.lastUsed < m_frame - 1) old.push_back(it);
    std::sort(old.begin(), old.end(), [](auto a, auto b) { return a->second.lastUsed < b->second.lastUsed; });
    for (auto it : old) {
        if (m_bytes <= kBudgetBytes) break;
        SDL_DestroyTexture(it->second.picture.texture);
        m_bytes -= it->second.bytes;
        m_textures.erase(it);
    }
    ReleaseFreedMemory();
}

}  // namespace eng::sdl
