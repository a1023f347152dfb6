#include "engine/sdl/pictures/PictureJob.h"

#include <SDL.h>

#include <utility>

#include "engine/sdl/pictures/ExactSize.h"
#include "engine/sdl/pictures/ImageLibrary.h"

namespace eng::sdl {

PictureJob::~PictureJob() {
    if (m_pixels.surface) SDL_FreeSurface(m_pixels.surface);
}

void PictureJob::Plan(const PictureCache& cache, bool findCached) {
    m_road = Road::Unreadable;
    m_cached.reset();
    m_bands.reset();
    if (!PictureKey::IsSvg(m_key.file)) {
        m_road = Road::Decoded;
        return;
    }
    if (m_source.empty() && !Read(cache)) return;
    if (findCached && !m_entry.empty()) {
        const auto [width, height] = SizeMade();
        if ((m_cached = cache.Find(m_entry, width, height))) {
            m_road = Road::Cached;
            return;
        }
    }
    // A large picture in bands, so that no one picture is the whole wait of a frame; a cut
    // in the bands of the whole picture, so that it has exactly the whole picture's pixels.
    const bool banded = m_svg && (!m_cut.Whole() || BandedPicture::BandsOf(m_key.width, m_key.height).first > 1);
    m_road = banded ? Road::Banded : Road::InOneGo;
}

bool PictureJob::Read(const PictureCache& cache) {
    size_t size = 0;
    std::unique_ptr<void, decltype(&SDL_free)> data(SDL_LoadFile(m_key.file.c_str(), &size), &SDL_free);
    if (!data) return false;
    m_source.assign(static_cast<const char*>(data.get()), size);
    // Stretched to fill its drawn size, as the picture is drawn; where its root tag cannot
    // be rewritten for that, as the reader draws it, stretched afterwards, and whole.
    m_svg = SvgBands::Of(m_source, m_key.width, m_key.height);
    m_cut = m_svg ? m_key.cut : PictureCut{};
    const auto [width, height] = SizeMade();
    if (!cache.Folder().empty() && width * height >= kCachedPixels)
        m_entry = PictureCache::EntryName(m_source, m_key.width, m_key.height, m_cut);
    return true;
}

std::pair<int, int> PictureJob::SizeMade() const {
    return m_cut.Whole() ? std::pair{m_key.width, m_key.height} : std::pair{m_cut.width, m_cut.height};
}

void PictureJob::ReadyToDraw() {
    if (m_road != Road::Banded || m_bands) return;
    m_bands = BandedPicture::Of(*m_svg, m_cut);
    if (!m_bands) m_road = Road::Unreadable;
}

int PictureJob::Steps() const {
    switch (m_road) {
        case Road::Banded: return m_bands ? m_bands->Bands() : 0;
        case Road::InOneGo:
        case Road::Decoded: return 1;
        default: return 0;
    }
}

long long PictureJob::StepPixels(int step) const {
    // In one go a picture is rasterized whole; decoded, at a size the key does not hold.
    return m_bands ? m_bands->Pixels(step) : static_cast<long long>(m_key.width) * m_key.height;
}

void PictureJob::Draw(int step) {
    if (m_road == Road::Banded) m_bands->Draw(step);
    else if (m_road == Road::InOneGo) Rasterize();
    else if (m_road == Road::Decoded) Decode();
}

void PictureJob::Rasterize() {
    std::string filled = m_svg ? m_svg->Band(0, m_key.height) : std::string();
    SDL_RWops* rw = m_svg ? SDL_RWFromConstMem(filled.data(), int(filled.size()))
                          : SDL_RWFromConstMem(m_source.data(), int(m_source.size()));
    if (!rw) return;
    const ImageLibrary* img = ImageLibrary::Get();
    m_pixels.surface =
        ExactSize(img ? img->LoadSizedSVG_RW(rw, m_key.width, m_key.height) : nullptr, m_key.width, m_key.height);
    SDL_RWclose(rw);
    // Found here rather than on the renderer's thread, which makes the textures.
    if (m_pixels.surface) m_pixels.bounds = FindAlphaBounds(m_pixels.surface);
}

void PictureJob::Decode() {
    const ImageLibrary* img = ImageLibrary::Get();
    m_pixels.surface = img ? img->Load(m_key.file.c_str()) : nullptr;
    if (m_pixels.surface) m_pixels.bounds = FindAlphaBounds(m_pixels.surface);
}

PictureJob::Pixels PictureJob::Take() {
    if (!m_bands) return std::exchange(m_pixels, {});
    AlphaBounds bounds = m_bands->Bounds();
    return {m_bands->Take(), bounds};
}

}  // namespace eng::sdl
