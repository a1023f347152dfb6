#pragma once
// A large SVG picture rasterized in bands of rows (see SvgBands), each on whichever thread
// takes it, into its own rows of one surface of exactly the drawn size: one full-screen
// picture is otherwise the longest wait of a frame that shows new pictures, however
// many threads share the others.
//
// How a picture is cut into bands depends on its size alone, never on the machine's
// threads, since each band is a rasterizing of its own that rounds a shade otherwise at
// its edges: the same picture at the same size has the same pixels on every phone. Of a
// picture only partly on the screen (a PictureCut) only the bands that show are drawn,
// each cut short at the right and the last at the bottom, and the part that shows is
// copied out of them: exactly the pixels of the picture drawn whole, in a surface of the
// cut's size.
#include <atomic>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/sdl/pictures/AlphaBounds.h"
#include "engine/sdl/pictures/PictureCut.h"
#include "engine/sdl/pictures/SurfaceHandOff.h"
#include "engine/sdl/pictures/SvgBands.h"

struct SDL_Surface;

namespace eng::sdl {

class BandedPicture {
public:
    // A picture is drawn in bands of about this many pixels, at most kMostBands of them (as
    // many as a phone has helpers for). Each band reads the whole file again: smaller bands
    // spread a picture over more threads, but cost more in all.
    static constexpr long long kBandPixels = 32'000;
    static constexpr int kMostBands = 8;
    // The bands a picture of width × height is drawn in, and the rows of each but the last.
    static std::pair<int, int> BandsOf(int width, int height);

    // The picture `svg` draws (which must outlive this), only its `cut` where one is given;
    // nullptr when there is no memory for it.
    static std::unique_ptr<BandedPicture> Of(const SvgBands& svg, const PictureCut& cut);
    ~BandedPicture();
    BandedPicture(const BandedPicture&) = delete;
    BandedPicture& operator=(const BandedPicture&) = delete;

    // The bands that show, which are all that is drawn.
    int Bands() const { return m_bands; }
    // The rows of the picture made that a band fills: the first and how many.
    std::pair<int, int> Rows(int band) const;
    // How many pixels drawing a band rasterizes, for sharing them out.
    long long Pixels(int band) const;
    // Rasterizes one band into its rows; distinct bands may be drawn at once on several
    // threads.
    void Draw(int band);
    // The alpha bounds of a band once it is drawn, and of the picture once every band is.
    const AlphaBounds& BandBounds(int band) const { return m_bounds[size_t(band)]; }
    AlphaBounds Bounds() const;
    // Once every band is drawn: the picture (the caller frees it), or nullptr when a band
    // could not be read.
    SDL_Surface* Take();
    // The picture's own surface, of its size and format, while this holds it; bands are
    // drawn into it unless another is given.
    SDL_Surface* Picture() const { return m_picture; }
    // Bands may be drawn into a surface given later on another thread (a texture's pixels,
    // so that the picture is not held beside its texture) instead of a picture of its own:
    // asked for before any band is drawn, and then given once, of the picture's size and
    // format (nullptr: none after all); bands rasterized meanwhile wait for it. Take then
    // gives a surface over its pixels.
    SurfaceHandOff& TargetToGive() { return m_target.emplace(); }

private:
    BandedPicture() = default;
    // The band of the whole picture that band `band` of those shown is, and its rows there.
    int Band(int band) const { return m_firstBand + band; }
    std::pair<int, int> BandRows(int band) const;
    // How many rows of a band are rasterized: all, or the last's down to the cut's bottom.
    int RowsRasterized(int band) const;
    // The surface bands are copied into, waiting for the one to be given if need be.
    SDL_Surface* Into();

    const SvgBands* m_svg = nullptr;
    PictureCut m_part;  // the cut, or the whole picture
    SDL_Surface* m_picture = nullptr;
    std::optional<SurfaceHandOff> m_target;
    std::vector<AlphaBounds> m_bounds;  // each written by the thread that draws its band
    int m_width = 0, m_height = 0, m_bands = 0, m_bandRows = 0, m_firstBand = 0;
    int m_columns = 0;   // rasterized of each band: to the cut's right edge or a little past it
    int m_lastRows = 0;  // rasterized of the last band shown
    std::atomic<bool> m_failed{false};
};

}  // namespace eng::sdl
