#include "engine/sdl/BandedPicture.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "engine/sdl/ImageLibrary.h"
#include "engine/sdl/SurfaceRows.h"

namespace eng::sdl {

std::unique_ptr<BandedPicture> BandedPicture::Plan(const std::string& file, int width, int height, const PictureCut& cut,
                                                   int bands, const PictureCache& cache) {
    if (bands < 2) return nullptr;
    size_t size = 0;
    void* data = SDL_LoadFile(file.c_str(), &size);
    if (!data) return nullptr;
    std::unique_ptr<BandedPicture> p(new BandedPicture());
    p->m_source.assign(static_cast<const char*>(data), size);
    SDL_free(data);
    if (!cut.Whole()) {
        // The cut drawn as a picture of its own, as SpriteTextures rasterizes it whole.
        auto part = SvgBands::Cut(p->m_source, width, height, cut);
        if (!part) return nullptr;
        p->m_source = std::move(part->source);
        p->m_made = part->cut;
        width = p->m_made.width;
        height = p->m_made.height;
    }
    p->m_entry = PictureCache::EntryName(p->m_source, width, height);
    if (cache.Has(p->m_entry)) return nullptr;
    p->m_cut = SvgBands::Of(p->m_source, width, height);
    if (!p->m_cut || height < bands) return nullptr;
    // Not cleared here: each band clears its own rows on the thread that draws it, so the
    // fresh memory's first touch is shared out too.
    const size_t pitch = size_t(width) * 4;
    void* pixels = SDL_malloc(pitch * size_t(height));
    p->m_picture = pixels ? SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, int(pitch), SDL_PIXELFORMAT_RGBA32) : nullptr;
    if (!p->m_picture) {
        SDL_free(pixels);
        return nullptr;
    }
    p->m_picture->flags &= ~Uint32(SDL_PREALLOC);  // so that SDL_FreeSurface frees the pixels
    p->m_width = width;
    p->m_height = height;
    p->m_bandRows = (height + bands - 1) / bands;
    p->m_bands = (height + p->m_bandRows - 1) / p->m_bandRows;
    p->m_left = p->m_bands;
    p->m_areas.resize(size_t(p->m_bands));
    return p;
}

std::pair<int, int> BandedPicture::Rows(int band) const {
    int top = band * m_bandRows;
    return {top, std::min(m_bandRows, m_height - top)};
}

BandedPicture::~BandedPicture() {
    if (m_picture) SDL_FreeSurface(m_picture);
}

bool BandedPicture::Draw(int band) {
    auto [top, rows] = Rows(band);
    // Cleared first: the reader's band may be narrower or shorter than the rows it fills.
    std::memset(static_cast<Uint8*>(m_picture->pixels) + size_t(top) * size_t(m_picture->pitch), 0,
                size_t(rows) * size_t(m_picture->pitch));
    std::string source = m_cut->Band(top, rows);
    SDL_RWops* rw = SDL_RWFromConstMem(source.data(), int(source.size()));
    const ImageLibrary* img = rw ? ImageLibrary::Get() : nullptr;
    SDL_Surface* part = img ? img->LoadSizedSVG_RW(rw, m_width, rows) : nullptr;
    if (rw) SDL_RWclose(rw);
    // Cut to the band's own rows, which no other thread writes, should the reader round
    // the band a row taller than asked.
    if (!part || part->format->format != m_picture->format->format || !CopyRows(part, m_picture, top, rows))
        m_failed = true;
    if (part) SDL_FreeSurface(part);
    m_areas[size_t(band)] = FindVisibleArea(m_picture, top, rows);
    return m_left.fetch_sub(1) == 1;
}

VisibleArea BandedPicture::Area() const {
    VisibleArea area = m_areas.front();
    for (size_t b = 1; b < m_areas.size(); ++b) area = Joined(area, m_areas[b]);
    return area;
}

SDL_Surface* BandedPicture::Take() {
    SDL_Surface* picture = m_failed ? nullptr : m_picture;
    if (picture) m_picture = nullptr;
    return picture;
}

}  // namespace eng::sdl
