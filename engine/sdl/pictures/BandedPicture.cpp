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

std::unique_ptr<BandedPicture> BandedPicture::Of(std::string source, int width, int height, const PictureCut& cut) {
    if (width <= 0 || height <= 0) return nullptr;
    std::unique_ptr<BandedPicture> p(new BandedPicture());
    p->m_source = std::move(source);
    p->m_svg = SvgBands::Of(p->m_source, width, height);
    if (!p->m_svg) return nullptr;
    p->m_width = width;
    p->m_height = height;
    p->m_cut = cut.Within(width, height);
    const bool whole = p->m_cut.Whole();
    p->m_made = whole ? PictureCut{0, 0, width, height} : p->m_cut;
    p->m_entry = PictureCache::EntryName(p->m_source, width, height, p->m_cut);

    const PictureCut& made = p->m_made;
    p->m_bandRows = BandsOf(width, height).second;
    p->m_firstBand = made.top / p->m_bandRows;
    p->m_bands = (made.top + made.height - 1) / p->m_bandRows - p->m_firstBand + 1;
    p->m_columns = whole ? width : p->m_svg->CropColumns(made.left + made.width);
    auto [lastTop, lastRows] = p->BandRows(p->m_bands - 1);
    p->m_lastRows = whole ? lastRows : p->m_svg->CropRows(lastRows, made.top + made.height - lastTop);

    // Not cleared here: each band clears its own rows on the thread that draws it, so the
    // fresh memory's first touch is shared out too.
    const size_t pitch = size_t(made.width) * 4;
    void* pixels = SDL_malloc(pitch * size_t(made.height));
    p->m_picture = pixels
        ? SDL_CreateRGBSurfaceWithFormatFrom(pixels, made.width, made.height, 32, int(pitch), SDL_PIXELFORMAT_RGBA32)
        : nullptr;
    if (!p->m_picture) {
        SDL_free(pixels);
        return nullptr;
    }
    p->m_picture->flags &= ~Uint32(SDL_PREALLOC);  // so that SDL_FreeSurface frees the pixels
    p->m_left = p->m_bands;
    p->m_areas.resize(size_t(p->m_bands));
    return p;
}

std::unique_ptr<BandedPicture> BandedPicture::Plan(
    const std::string& file, int width, int height, const PictureCut& cut, const PictureCache& cache) {
    if (BandsOf(width, height).first < 2 && cut.Within(width, height).Whole()) return nullptr;
    size_t size = 0;
    void* data = SDL_LoadFile(file.c_str(), &size);
    if (!data) return nullptr;
    std::string source(static_cast<const char*>(data), size);
    SDL_free(data);
    auto p = Of(std::move(source), width, height, cut);
    if (!p || cache.Has(p->m_entry)) return nullptr;
    return p;
}

std::pair<int, int> BandedPicture::BandRows(int band) const {
    int top = Band(band) * m_bandRows;
    return {top, std::min(m_bandRows, m_height - top)};
}

int BandedPicture::Drawn(int band) const { return band == m_bands - 1 ? m_lastRows : BandRows(band).second; }

std::pair<int, int> BandedPicture::Rows(int band) const {
    auto [top, rows] = BandRows(band);
    const int first = std::max(top, m_made.top), end = std::min(top + rows, m_made.top + m_made.height);
    return {first - m_made.top, end - first};
}

long long BandedPicture::Pixels(int band) const { return static_cast<long long>(m_columns) * Drawn(band); }

BandedPicture::~BandedPicture() {
    if (m_picture) SDL_FreeSurface(m_picture);
    if (m_target) SDL_FreeSurface(m_target);
}

void BandedPicture::SetTarget(SDL_Surface* target) {
    if (target &&
        (target->w != m_picture->w || target->h != m_picture->h ||
            target->format->format != m_picture->format->format)) {
        SDL_FreeSurface(target);
        target = nullptr;
    }
    m_target = target;
    if (m_targetSet) m_targetSet->count_down();
}

bool BandedPicture::Draw(int band) {
    const int top = BandRows(band).first, drawn = Drawn(band);
    std::string source = m_svg->Part(top, m_columns, drawn);
    SDL_RWops* rw = SDL_RWFromConstMem(source.data(), int(source.size()));
    const ImageLibrary* img = rw ? ImageLibrary::Get() : nullptr;
    SDL_Surface* part = img ? img->LoadSizedSVG_RW(rw, m_columns, drawn) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (m_targetSet) m_targetSet->wait();
    SDL_Surface* into = Picture();
    auto [row, rows] = Rows(band);
    // Cleared first: the reader's band may be narrower or shorter than the rows it fills.
    std::memset(
        static_cast<Uint8*>(into->pixels) + size_t(row) * size_t(into->pitch), 0, size_t(rows) * size_t(into->pitch));
    // What shows of the band, copied into its own rows, which no other thread writes: the
    // band's pixels right of the cut, and above or below it, are drawn only so that those
    // that show are exactly the whole picture's.
    if (!part || part->format->format != into->format->format ||
        !CopyRows(part, into, row, rows, m_made.left, m_made.top + row - top))
        m_failed = true;
    if (part) SDL_FreeSurface(part);
    m_areas[size_t(band)] = FindVisibleArea(into, row, rows);
    return m_left.fetch_sub(1) == 1;
}

SDL_Surface* BandedPicture::DrawAll() {
    for (int band = 0; band < m_bands; ++band) Draw(band);
    return Take();
}

VisibleArea BandedPicture::Area() const {
    VisibleArea area = m_areas.front();
    for (size_t b = 1; b < m_areas.size(); ++b) area = Joined(area, m_areas[b]);
    return area;
}

SDL_Surface* BandedPicture::Take() {
    if (m_failed) return nullptr;
    return m_target ? std::exchange(m_target, nullptr) : std::exchange(m_picture, nullptr);
}

}  // namespace eng::sdl
