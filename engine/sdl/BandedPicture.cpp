#include "engine/sdl/BandedPicture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "engine/sdl/SurfaceRows.h"

namespace eng::sdl {

std::unique_ptr<BandedPicture> BandedPicture::Plan(const std::string& file, int width, int height, int bands,
                                                   const PictureCache& cache) {
    if (bands < 2) return nullptr;
    size_t size = 0;
    void* data = SDL_LoadFile(file.c_str(), &size);
    if (!data) return nullptr;
    std::unique_ptr<BandedPicture> p(new BandedPicture(cache));
    p->m_source.assign(static_cast<const char*>(data), size);
    SDL_free(data);
    if (cache.Has(p->m_source, width, height)) return nullptr;
    p->m_cut = SvgBands::Of(p->m_source, width, height);
    if (!p->m_cut || p->m_cut->Rows() < bands) return nullptr;
    // Rows below the picture's own (drawn into a taller box) stay transparent, as whole.
    p->m_picture = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!p->m_picture) return nullptr;
    int rows = p->m_cut->Rows();
    p->m_width = width;
    p->m_bandRows = (rows + bands - 1) / bands;
    p->m_bands = (rows + p->m_bandRows - 1) / p->m_bandRows;
    p->m_left = p->m_bands;
    return p;
}

BandedPicture::~BandedPicture() {
    if (m_picture) SDL_FreeSurface(m_picture);
}

bool BandedPicture::Draw(int band) {
    int top = band * m_bandRows, rows = std::min(m_bandRows, m_cut->Rows() - top);
    std::string source = m_cut->Band(top, rows);
    SDL_RWops* rw = SDL_RWFromConstMem(source.data(), int(source.size()));
    SDL_Surface* part = rw ? IMG_LoadSizedSVG_RW(rw, m_width, rows) : nullptr;
    if (rw) SDL_RWclose(rw);
    // The reader keeps proportions, so its band may be a row taller than asked: cut to
    // the band's own rows, which no other thread writes.
    if (!part || part->format->format != m_picture->format->format || !CopyRows(part, m_picture, top, rows))
        m_failed = true;
    if (part) SDL_FreeSurface(part);
    if (m_left.fetch_sub(1) != 1) return false;
    if (!m_failed) m_cache.Keep(m_source, m_picture);
    return true;
}

SDL_Surface* BandedPicture::Take() {
    SDL_Surface* picture = m_failed ? nullptr : m_picture;
    if (picture) m_picture = nullptr;
    return picture;
}

}  // namespace eng::sdl
