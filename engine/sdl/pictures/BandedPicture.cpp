#include "engine/sdl/pictures/BandedPicture.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include "engine/sdl/pictures/ImageLibrary.h"
#include "engine/sdl/pictures/SurfaceRows.h"

namespace eng::sdl {

std::pair<int, int> BandedPicture::BandsOf(int width, int height) {
    if (width <= 0 || height <= 0) return {1, std::max(height, 0)};
    int bands = int(std::clamp<long long>(static_cast<long long>(width) * height / kBandPixels, 1, kMostBands));
    if (bands > height) bands = 1;
    const int rows = (height + bands - 1) / bands;
    return {(height + rows - 1) / rows, rows};
}

std::unique_ptr<BandedPicture> BandedPicture::Of(const SvgBands& svg, const PictureCut& cut) {
    const int width = svg.Width(), height = svg.Height();
    std::unique_ptr<BandedPicture> p(new BandedPicture());
    p->m_svg = &svg;
    p->m_width = width;
    p->m_height = height;
    const PictureCut within = cut.Within(width, height);
    const bool uncut = within.Whole();
    p->m_part = uncut ? PictureCut{0, 0, width, height} : within;

    const PictureCut& part = p->m_part;
    p->m_bandRows = BandsOf(width, height).second;
    p->m_firstBand = part.top / p->m_bandRows;
    p->m_bands = (part.top + part.height - 1) / p->m_bandRows - p->m_firstBand + 1;
    p->m_columns = uncut ? width : svg.CropColumns(part.left + part.width);
    auto [lastTop, lastRows] = p->BandRows(p->m_bands - 1);
    p->m_lastRows = uncut ? lastRows : svg.CropRows(lastRows, part.top + part.height - lastTop);

    // Not cleared here: each band clears its own rows on the thread that draws it, so the
    // fresh memory's first touch is shared out too.
    const size_t pitch = size_t(part.width) * 4;
    void* pixels = SDL_malloc(pitch * size_t(part.height));
    p->m_picture = pixels
        ? SDL_CreateRGBSurfaceWithFormatFrom(pixels, part.width, part.height, 32, int(pitch), SDL_PIXELFORMAT_RGBA32)
        : nullptr;
    if (!p->m_picture) {
        SDL_free(pixels);
        return nullptr;
    }
    p->m_picture->flags &= ~Uint32(SDL_PREALLOC);  // so that SDL_FreeSurface frees the pixels
    p->m_bounds.resize(size_t(p->m_bands));
    return p;
}

std::pair<int, int> BandedPicture::BandRows(int band) const {
    int top = Band(band) * m_bandRows;
    return {top, std::min(m_bandRows, m_height - top)};
}

int BandedPicture::RowsRasterized(int band) const { return band == m_bands - 1 ? m_lastRows : BandRows(band).second; }

std::pair<int, int> BandedPicture::Rows(int band) const {
    auto [top, rows] = BandRows(band);
    const int first = std::max(top, m_part.top), end = std::min(top + rows, m_part.top + m_part.height);
    return {first - m_part.top, end - first};
}

long long BandedPicture::Pixels(int band) const { return static_cast<long long>(m_columns) * RowsRasterized(band); }

BandedPicture::~BandedPicture() {
    if (m_picture) SDL_FreeSurface(m_picture);
    if (SDL_Surface* given = m_target ? m_target->IfGiven() : nullptr) SDL_FreeSurface(given);
}

SDL_Surface* BandedPicture::Into() {
    SDL_Surface* given = m_target ? m_target->Await() : nullptr;
    return given ? given : m_picture;
}

void BandedPicture::Draw(int band) {
    const int top = BandRows(band).first, rasterized = RowsRasterized(band);
    std::string source = m_svg->Part(top, m_columns, rasterized);
    SDL_RWops* rw = SDL_RWFromConstMem(source.data(), int(source.size()));
    const ImageLibrary* img = rw ? ImageLibrary::Get() : nullptr;
    SDL_Surface* part = img ? img->LoadSizedSVG_RW(rw, m_columns, rasterized) : nullptr;
    if (rw) SDL_RWclose(rw);
    SDL_Surface* into = Into();
    auto [row, rows] = Rows(band);
    // Cleared first: the reader's band may be narrower or shorter than the rows it fills.
    std::memset(
        static_cast<Uint8*>(into->pixels) + size_t(row) * size_t(into->pitch), 0, size_t(rows) * size_t(into->pitch));
    // What shows of the band, copied into its own rows, which no other thread writes: the
    // band's pixels right of the cut, and above or below it, are rasterized only so that
    // those that show are exactly the whole picture's.
    if (!part || part->format->format != into->format->format ||
        !CopyRows(part, into, row, rows, m_part.left, m_part.top + row - top))
        m_failed = true;
    if (part) SDL_FreeSurface(part);
    m_bounds[size_t(band)] = FindAlphaBounds(into, row, rows);
}

AlphaBounds BandedPicture::Bounds() const {
    AlphaBounds bounds = m_bounds.front();
    for (size_t b = 1; b < m_bounds.size(); ++b) bounds = Joined(bounds, m_bounds[b]);
    return bounds;
}

SDL_Surface* BandedPicture::Take() {
    if (m_failed) return nullptr;
    if (m_target) {
        if (SDL_Surface* given = m_target->IfGiven()) {
            m_target.reset();
            return given;
        }
    }
    return std::exchange(m_picture, nullptr);
}

}  // namespace eng::sdl
