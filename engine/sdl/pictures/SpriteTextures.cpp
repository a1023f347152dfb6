#include "engine/sdl/pictures/SpriteTextures.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <latch>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>
#include <thread>

#include "engine/core/Log.h"
#include "engine/sdl/pictures/BandedPicture.h"
#include "engine/sdl/pictures/ImageLibrary.h"
#include "engine/sdl/pictures/SurfaceRows.h"
#include "engine/sdl/pictures/SvgBands.h"
#include "engine/sdl/pictures/TextureInBands.h"

namespace eng::sdl {
namespace {
bool IsSvg(const std::string& file) {
    return file.size() >= 4 && SDL_strcasecmp(file.c_str() + file.size() - 4, ".svg") == 0;
}
}  // namespace

size_t SpriteTextures::HelpersWanted() {
    constexpr size_t kMost = 8;
    return std::min<size_t>(std::max(1u, std::thread::hardware_concurrency()), kMost);
}

int SpriteTextures::Access(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    const bool software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    return software ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC;
}

SpriteTextures::~SpriteTextures() {
    for (auto& [key, entry] : m_textures) DestroyTexture(entry.picture.texture);
    if (m_white) SDL_DestroyTexture(m_white);
}

SpriteTextures::KeyView SpriteTextures::ViewOf(const std::string& file, int width, int height, const PictureCut& cut) {
    // A PNG is one texture whatever its drawn size; the renderer scales it.
    if (!IsSvg(file)) return KeyView{file, 0, 0, {}};
    width = std::max(width, 1);
    height = std::max(height, 1);
    return KeyView{file, width, height, cut.Within(width, height)};
}

size_t SpriteTextures::PixelsMade(const Key& key) {
    return key.cut.Whole() ? size_t(key.width) * size_t(key.height) : size_t(key.cut.width) * size_t(key.cut.height);
}

SpriteTextures::Key SpriteTextures::KeyOf(const std::string& file, int width, int height, const PictureCut& cut) {
    KeyView v = ViewOf(file, width, height, cut);
    return Key{file, v.width, v.height, v.cut};
}

SpriteTexture SpriteTextures::Get(const std::string& file, int width, int height, const PictureCut& cut) {
    if (auto it = m_textures.find(ViewOf(file, width, height, cut)); it != m_textures.end()) {
        it->second.lastUsed = m_frame;
        return it->second.picture;
    }
    if (m_broken.contains(file)) return {};
    Key key = KeyOf(file, width, height, cut);
    std::string entry;
    PictureCut made = key.cut;
    std::optional<KeptPicture> kept;
    SDL_Surface* surface = Rasterize(file, key.width, key.height, made, entry, &kept);
    SpriteTexture picture = kept ? ReadKept(key, *kept, surface, entry, made)
        : surface                ? MakeTexture(surface, FindVisibleArea(surface))
                                 : SpriteTexture{};
    return Keep(std::move(key), surface, picture, std::move(entry), made);
}

std::optional<SpriteTexture> SpriteTextures::Made(
    const std::string& file, int width, int height, const PictureCut& cut) const {
    if (auto it = m_textures.find(ViewOf(file, width, height, cut)); it != m_textures.end()) return it->second.picture;
    if (m_broken.contains(file)) return SpriteTexture{};
    return std::nullopt;
}

void SpriteTextures::Prepare(const std::vector<Request>& requests) {
    std::vector<Key> missing;
    for (const Request& r : requests) {
        if (auto it = m_textures.find(ViewOf(*r.file, r.width, r.height, r.cut)); it != m_textures.end()) {
            it->second.lastUsed = m_frame;  // asked for, so kept, even while not drawn
            continue;
        }
        if (m_broken.contains(*r.file)) continue;
        Key key = KeyOf(*r.file, r.width, r.height, r.cut);
        if (std::find(missing.begin(), missing.end(), key) == missing.end()) missing.push_back(std::move(key));
    }
    if (missing.empty()) return;
    // What the frame does not ask for goes before its new pictures are made, not after,
    // and makes room for them within the budget: a scene's first frame would otherwise
    // hold the last scene's textures beside its own.
    size_t coming = 0;
    for (const Key& k : missing) coming += PixelsMade(k) * 4;
    if (m_bytes + coming > kBudgetBytes) EvictOverBudget(m_frame, kBudgetBytes - std::min(coming, kBudgetBytes));
    // Large pictures not kept on disk yet are drawn in bands, so that no one picture is
    // the whole wait. The largest items go first, the longest to draw, so that none is
    // left alone at the end.
    struct Item {
        size_t picture;
        int band;       // -1: the picture whole
        size_t pixels;  // to draw: the picture's, or what its band draws
    };
    std::vector<Item> items;
    std::vector<std::unique_ptr<BandedPicture>> banded(missing.size());
    for (size_t i = 0; i < missing.size(); ++i) {
        const Key& k = missing[i];
        const size_t pixels = PixelsMade(k);
        if (IsSvg(k.file)) banded[i] = BandedPicture::Plan(k.file, k.width, k.height, k.cut, m_cache);
        if (!banded[i]) items.push_back({i, -1, pixels});
        for (int b = 0; banded[i] && b < banded[i]->Bands(); ++b) items.push_back({i, b, size_t(banded[i]->Pixels(b))});
    }
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.pixels > b.pixels; });

    // As each item is drawn the helper says so; this thread makes the textures of the
    // pictures drawn while the helpers draw the rest.
    struct Drawn {
        size_t picture;
        int band;
    };
    std::vector<SDL_Surface*> surfaces(missing.size(), nullptr);
    std::vector<std::string> entries(missing.size());  // where to keep those rasterized now
    std::vector<VisibleArea> areas(missing.size());
    std::vector<PictureCut> cuts(missing.size());                  // what was made of each
    std::vector<std::optional<KeptPicture>> kept(missing.size());  // found in the cache
    std::vector<Drawn> drawn;
    std::vector<int> told(missing.size(), 0);  // items of each picture told to this thread
    std::mutex drawnMutex;
    std::condition_variable drawnMore;
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t n; (n = next.fetch_add(1)) < items.size();) {
            const size_t i = items[n].picture;
            const int band = items[n].band;
            // What shows is found here rather than on the renderer's thread, which makes
            // the textures.
            if (band < 0) {
                cuts[i] = missing[i].cut;
                surfaces[i] =
                    Rasterize(missing[i].file, missing[i].width, missing[i].height, cuts[i], entries[i], &kept[i]);
                if (surfaces[i]) areas[i] = FindVisibleArea(surfaces[i]);
            } else {
                banded[i]->Draw(band);
            }
            std::lock_guard lock(drawnMutex);
            drawn.push_back({i, band});
            drawnMore.notify_one();
        }
    };
    // The helpers draw; this thread makes each texture as soon as its picture is drawn
    // (a full-screen one takes some milliseconds), so that this is not left for the end;
    // a backdrop's while its bands are drawn. A lone picture needs no helper.
    size_t helpers = items.size() > 1 ? std::min(items.size(), m_helpers.Threads()) : 0;
    // The largest pictures are drawn straight into their textures, which are given once
    // the helpers are at work: their bands wait for them. Without a helper thread this
    // thread draws every band itself, so it gives them first.
    std::vector<bool> drawnInto(missing.size(), false);
    for (size_t i = 0; i < missing.size(); ++i) {
        const SDL_Surface* own = banded[i] ? banded[i]->Picture() : nullptr;
        drawnInto[i] = own && size_t(own->w) * size_t(own->h) >= kDrawnIntoPixels;
        if (drawnInto[i]) banded[i]->PromiseTarget();
    }
    std::latch helped{std::ptrdiff_t(helpers)};  // the helpers are out of `work`
    AwaitOnExit awaitHelpers(helped);
    for (size_t i = 0; i < helpers; ++i)
        m_helpers.Post([&] {
            work();
            helped.count_down();
        });
    std::vector<TextureInBands> early;
    early.reserve(missing.size());
    for (size_t i = 0; i < missing.size(); ++i) {
        early.emplace_back(m_renderer);
        if (drawnInto[i]) early[i].Start(*banded[i]);
    }
    if (helpers == 0) work();
    for (size_t made = 0; made < missing.size();) {
        std::vector<Drawn> ready;
        {
            std::unique_lock lock(drawnMutex);
            drawnMore.wait(lock, [&] { return !drawn.empty(); });
            ready.swap(drawn);
        }
        for (const Drawn& d : ready) {
            const size_t i = d.picture;
            if (d.band >= 0) early[i].BandDrawn(*banded[i], d.band);
            // A picture is done once all its items are told here: the helper that draws its
            // last band may tell it before another helper tells an earlier one, whose rows
            // the texture made in bands would then lack.
            if (++told[i] < (banded[i] ? banded[i]->Bands() : 1)) continue;
            if (banded[i]) {
                entries[i] = banded[i]->Entry();
                areas[i] = banded[i]->Area();
                cuts[i] = banded[i]->Cut();
            }
            SDL_Surface* surface = banded[i] ? banded[i]->Take() : surfaces[i];
            SpriteTexture picture = banded[i] && surface ? early[i].Take(surface, areas[i]) : SpriteTexture{};
            if (kept[i]) picture = ReadKept(missing[i], *kept[i], surface, entries[i], cuts[i]);
            else if (surface && !picture) picture = MakeTexture(surface, areas[i]);
            Keep(std::move(missing[i]), surface, picture, std::move(entries[i]), cuts[i]);
            ++made;
        }
    }
}

SDL_Surface* SpriteTextures::Rasterize(const std::string& file, int width, int height, PictureCut& cut,
    std::string& entry, std::optional<KeptPicture>* kept) const {
    if (width <= 0) {
        const ImageLibrary* img = ImageLibrary::Get();
        return img ? img->Load(file.c_str()) : nullptr;
    }
    size_t size = 0;
    std::unique_ptr<void, decltype(&SDL_free)> data(SDL_LoadFile(file.c_str(), &size), &SDL_free);
    if (!data) return nullptr;
    std::string_view source(static_cast<const char*>(data.get()), size);
    // Stretched to fill width × height, as the picture is drawn; where its root tag cannot
    // be rewritten for that, as the reader draws it, stretched afterwards, and whole.
    auto whole = SvgBands::Of(source, width, height);
    if (!whole) cut = {};
    const int madeWidth = cut.Whole() ? width : cut.width, madeHeight = cut.Whole() ? height : cut.height;
    bool cached = madeWidth * madeHeight >= kCachedPixels && !m_cache.Folder().empty();
    std::string name = cached ? PictureCache::EntryName(source, width, height, cut) : std::string();
    if (cached && kept && (*kept = m_cache.Find(name, madeWidth, madeHeight))) return nullptr;
    SDL_Surface* surface = nullptr;
    if (whole && (!cut.Whole() || BandedPicture::BandsOf(width, height).first > 1)) {
        // In the bands it is drawn in on several threads, one after another here: the same
        // pixels, whoever draws them.
        auto banded = BandedPicture::Of(std::string(source), width, height, cut);
        surface = banded ? banded->DrawAll() : nullptr;
    } else {
        std::string filled = whole ? whole->Band(0, height) : std::string();
        SDL_RWops* rw = whole ? SDL_RWFromConstMem(filled.data(), int(filled.size()))
                              : SDL_RWFromConstMem(source.data(), int(source.size()));
        if (!rw) return nullptr;
        const ImageLibrary* img = ImageLibrary::Get();
        surface = ExactSize(img ? img->LoadSizedSVG_RW(rw, width, height) : nullptr, width, height);
        SDL_RWclose(rw);
    }
    if (cached && surface) entry = std::move(name);
    return surface;
}

SpriteTexture SpriteTextures::MakeTexture(SDL_Surface* surface, VisibleArea area) const {
    if (area.width == 0) area = {0, 0, 1, 1, false};  // nothing shows: one clear pixel
    SpriteTexture picture{nullptr, area.opaque, surface->w, surface->h, area.left, area.top, area.width, area.height};
    // Straight from the surface's rows: no copy of the part is made first.
    picture.texture =
        SDL_CreateTexture(m_renderer, surface->format->format, Access(m_renderer), area.width, area.height);
    const Uint8* first = static_cast<const Uint8*>(surface->pixels) + size_t(area.top) * size_t(surface->pitch) +
        size_t(area.left) * surface->format->BytesPerPixel;
    if (picture.texture && SDL_UpdateTexture(picture.texture, nullptr, first, surface->pitch) != 0) {
        SDL_DestroyTexture(picture.texture);
        picture.texture = nullptr;
    }
    return picture;
}

SpriteTexture SpriteTextures::ReadKept(
    const Key& key, const KeptPicture& kept, SDL_Surface*& surface, std::string& entry, PictureCut& made) const {
    if (SpriteTexture picture = TextureOfKept(kept)) return picture;
    made = key.cut;
    surface = Rasterize(key.file, key.width, key.height, made, entry, nullptr);
    return surface ? MakeTexture(surface, FindVisibleArea(surface)) : SpriteTexture{};
}

SpriteTexture SpriteTextures::TextureOfKept(const KeptPicture& kept) const {
    const VisibleArea& part = kept.Part();
    SpriteTexture picture{
        nullptr, part.opaque, kept.Width(), kept.Height(), part.left, part.top, part.width, part.height};
    bool read = false;
    if (Access(m_renderer) == SDL_TEXTUREACCESS_STREAMING) {
        picture.texture =
            SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, part.width, part.height);
        void* pixels = nullptr;
        int pitch = 0;
        if (picture.texture && SDL_LockTexture(picture.texture, nullptr, &pixels, &pitch) == 0) {
            read = kept.Read(pixels, pitch);
            SDL_UnlockTexture(picture.texture);
        }
    } else {
        // A streaming texture would keep a copy of its pixels in main memory for good.
        const int pitch = part.width * 4;
        std::vector<Uint8> pixels(size_t(pitch) * size_t(part.height));
        picture.texture =
            SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, part.width, part.height);
        read = picture.texture && kept.Read(pixels.data(), pitch) &&
            SDL_UpdateTexture(picture.texture, nullptr, pixels.data(), pitch) == 0;
    }
    if (!read && picture.texture) {
        SDL_DestroyTexture(picture.texture);
        picture.texture = nullptr;
    }
    return picture;
}

SpriteTexture SpriteTextures::Keep(
    Key key, SDL_Surface* surface, SpriteTexture picture, std::string entry, const PictureCut& made) {
    if (surface && picture && !entry.empty()) KeepOnDisk(surface, picture, std::move(entry));
    else SDL_FreeSurface(surface);
    if (!picture) {
        Log::Warning("the picture " + key.file + " cannot be drawn: " + SDL_GetError());
        m_broken.insert(std::move(key.file));
        return {};
    }
    if (!made.Whole()) {
        // Made of its cut only: placed where the cut lies in the whole picture.
        picture.pictureWidth = key.width;
        picture.pictureHeight = key.height;
        picture.left += made.left;
        picture.top += made.top;
    }
    SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);
    size_t bytes = size_t(picture.width) * size_t(picture.height) * 4;
    m_bytes += bytes;
    m_textures.emplace(std::move(key), Entry{picture, m_frame, bytes});
    return picture;
}

void SpriteTextures::KeepOnDisk(SDL_Surface* surface, const SpriteTexture& picture, std::string entry) {
    const VisibleArea part{picture.left, picture.top, picture.width, picture.height, picture.opaque};
    Uint32 format = 0;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_QueryTexture(picture.texture, &format, nullptr, nullptr, nullptr) == 0 &&
        format == SDL_PIXELFORMAT_RGBA32 && Access(m_renderer) == SDL_TEXTUREACCESS_STREAMING &&
        SDL_LockTexture(picture.texture, nullptr, &pixels, &pitch) == 0) {
        // The texture holds the part in main memory, as the picture does: the picture goes
        // now rather than beside its texture until written. The texture stays until then.
        SDL_UnlockTexture(picture.texture);
        const int width = surface->w, height = surface->h;
        SDL_FreeSurface(surface);
        {
            std::lock_guard lock(m_writingMutex);
            m_writing.insert(picture.texture);
        }
        m_writes.Post([this, entry = std::move(entry), width, height, part, pixels, pitch, texture = picture.texture] {
            m_cache.Keep(entry, width, height, part, pixels, pitch);
            std::lock_guard lock(m_writingMutex);
            m_writing.erase(texture);
            m_written.notify_all();
        });
        return;
    }
    if (surface->flags & SDL_PREALLOC) {
        // Over pixels it does not own (a texture's, which may go before the write is done).
        SDL_Surface* own = SDL_DuplicateSurface(surface);
        SDL_FreeSurface(surface);
        if (!(surface = own)) return;
    }
    // Written to disk while the frame is painted; freed once written.
    m_writes.Post([cache = &m_cache, entry = std::move(entry), surface, part] {
        cache->Keep(entry, surface, part);
        SDL_FreeSurface(surface);
    });
}

void SpriteTextures::DestroyTexture(SDL_Texture* texture) {
    {
        std::unique_lock lock(m_writingMutex);
        m_written.wait(lock, [&] { return !m_writing.contains(texture); });
    }
    SDL_DestroyTexture(texture);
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
    ++m_frame;
    if (m_bytes > kBudgetBytes) EvictOverBudget(m_frame - 1);
    if (m_frame % 60 != 0) return;
    std::erase_if(m_textures, [&](auto& kv) {
        if (m_frame - kv.second.lastUsed <= frames) return false;
        DestroyTexture(kv.second.picture.texture);
        m_bytes -= kv.second.bytes;
        return true;
    });
}

void SpriteTextures::EvictOverBudget(long long keptFrom, size_t budget) {
    std::vector<decltype(m_textures)::iterator> old;
    for (auto it = m_textures.begin(); it != m_textures.end(); ++it)
        if (it->second.lastUsed < keptFrom) old.push_back(it);
    std::sort(old.begin(), old.end(), [](auto a, auto b) { return a->second.lastUsed < b->second.lastUsed; });
    for (auto it : old) {
        if (m_bytes <= budget) break;
        DestroyTexture(it->second.picture.texture);
        m_bytes -= it->second.bytes;
        m_textures.erase(it);
    }
}

}  // namespace eng::sdl
