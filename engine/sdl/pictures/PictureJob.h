#pragma once
// One picture on its way from a frame's request to its texture. It is planned once, on
// any thread: the file is read, its root tag parsed and its bytes hashed once, and Plan,
// the one place that decides how a picture's pixels are made, chooses its road. Its
// drawing steps then run on any threads, distinct steps at once; its texture is made on
// the renderer's thread (SpriteTextures).
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/sdl/pictures/AlphaBounds.h"
#include "engine/sdl/pictures/BandedPicture.h"
#include "engine/sdl/pictures/CachedPicture.h"
#include "engine/sdl/pictures/PictureCache.h"
#include "engine/sdl/pictures/PictureKey.h"
#include "engine/sdl/pictures/SvgBands.h"

struct SDL_Surface;

namespace eng::sdl {

class PictureJob {
public:
    enum class Road {
        Unreadable,  // the file cannot be read
        Cached,      // read back from the disk cache, straight into its texture
        Decoded,     // not an SVG file: decoded at its own size
        InOneGo,     // rasterized in one go
        Banded,      // rasterized in bands: a large picture, or the cut of one that shows
    };
    // Smaller pictures rasterize in about a millisecond: not worth a file each.
    static constexpr int kCachedPixels = 64 * 64;

    explicit PictureJob(PictureKey key) : m_key(std::move(key)) {}
    ~PictureJob();
    PictureJob(const PictureJob&) = delete;
    PictureJob& operator=(const PictureJob&) = delete;

    // Reads the file, the first time, and chooses the road. A picture found in `cache` is
    // read back from it, unless it is not to be looked for there (its file found did not
    // read after all): planned again so, it keeps what it read. One made is written there.
    void Plan(const PictureCache& cache, bool findCached = true);
    Road PlannedRoad() const { return m_road; }
    // Once planned, on the thread that makes the textures: the memory a banded picture is
    // drawn into, taken there rather than on a helper, so that what one picture lets go
    // serves the next instead of lying in a helper's own heap.
    void ReadyToDraw();
    const PictureKey& Key() const { return m_key; }
    // The drawing steps, once ready, each on whichever thread takes it: a band each, one to rasterize
    // or decode, none to read back or for a file that cannot be read.
    int Steps() const;
    // How many pixels a step rasterizes, for sharing them out.
    long long StepPixels(int step) const;
    void Draw(int step);
    // While banded, its bands, for a texture made as they are drawn.
    BandedPicture* Bands() const { return m_bands.get(); }
    // Once every step is drawn: the pixels made (the caller frees them; nullptr when they
    // could not be made) and their alpha bounds.
    struct Pixels {
        SDL_Surface* surface = nullptr;
        AlphaBounds bounds;
    };
    Pixels Take();
    // Once planned: where the picture lies in the cache (Cached), and the name it is to be
    // written under there once made (empty: not written).
    const std::optional<CachedPicture>& Cached() const { return m_cached; }
    const std::string& Entry() const { return m_entry; }
    // What of the picture is rasterized: the key's cut, or the whole picture where the file's
    // root tag cannot be rewritten to draw a part of it.
    const PictureCut& Cut() const { return m_cut; }

private:
    // Reads, parses and names in the cache an SVG file, once a job; false when it cannot
    // be read.
    bool Read(const PictureCache& cache);
    // The size of what is rasterized: the cut, or the whole picture.
    std::pair<int, int> SizeMade() const;
    void Rasterize();
    void Decode();

    PictureKey m_key;
    Road m_road = Road::Unreadable;
    std::string m_source;           // the file's bytes
    std::optional<SvgBands> m_svg;  // refers to m_source; none where its root tag cannot be rewritten
    PictureCut m_cut;
    std::string m_entry;
    std::optional<CachedPicture> m_cached;
    std::unique_ptr<BandedPicture> m_bands;  // refers to m_svg
    Pixels m_pixels;                         // rasterized in one go, or decoded
};

}  // namespace eng::sdl
