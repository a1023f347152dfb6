#pragma once
// A large SVG picture rasterized in bands of rows (see SvgBands), each on whichever thread
// takes it, into its own rows of one surface of exactly the drawn size: one full-screen
// picture is otherwise the longest wait of a frame that shows new pictures, however
// many threads share the others.
#include <atomic>
#include <latch>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/sdl/PictureCache.h"
#include "engine/sdl/PictureCut.h"
#include "engine/sdl/SvgBands.h"
#include "engine/sdl/VisibleArea.h"

struct SDL_Surface;

namespace eng::sdl {

class BandedPicture {
public:
    // `file` drawn at width × height, only its `cut` where one is given, in up to `bands`
    // bands, or nullptr when it is not worth it (fewer than two bands, or the picture is
    // kept in `cache` already, so reading it back is quicker) or its root tag cannot be cut.
    static std::unique_ptr<BandedPicture> Plan(const std::string& file, int width, int height, const PictureCut& cut,
                                               int bands, const PictureCache& cache);
    ~BandedPicture();
    BandedPicture(const BandedPicture&) = delete;
    BandedPicture& operator=(const BandedPicture&) = delete;

    int Bands() const { return m_bands; }
    // The rows of a band: the first and how many.
    std::pair<int, int> Rows(int band) const;
    // Rasterizes one band into its rows; distinct bands may be drawn at once on several
    // threads. Whichever draws the last band is told so (true).
    bool Draw(int band);
    // What shows of a band once it is drawn, and of the picture once every band is.
    const VisibleArea& BandArea(int band) const { return m_areas[size_t(band)]; }
    VisibleArea Area() const;
    // Once every band is drawn: the picture (the caller frees it), or nullptr when a band
    // could not be read.
    SDL_Surface* Take();
    // The picture while this still holds it.
    SDL_Surface* Picture() const { return m_target ? m_target : m_picture; }
    // Bands may be drawn into `target` instead of a picture of its own: a texture's pixels,
    // so that the picture is not held beside its texture. The target is promised before
    // any band is drawn, and then given once (nullptr: none after all) on any thread;
    // bands rasterized meanwhile wait for it. It must be of the picture's size and format;
    // Take then gives a surface over its pixels.
    void PromiseTarget() { m_targetSet.emplace(1); }
    void SetTarget(SDL_Surface* target);
    // Its name in the cache, where it is not kept yet.
    const std::string& Entry() const { return m_entry; }
    // The part of the picture it is (see SvgBands::Cut), or whole.
    const PictureCut& Cut() const { return m_made; }

private:
    BandedPicture() = default;
    std::string m_source, m_entry;
    std::optional<SvgBands> m_cut;  // refers to m_source
    PictureCut m_made;
    SDL_Surface* m_picture = nullptr;
    SDL_Surface* m_target = nullptr;  // set before m_targetSet counts down
    std::optional<std::latch> m_targetSet;
    std::vector<VisibleArea> m_areas;  // each written by the thread that draws its band
    int m_width = 0, m_height = 0, m_bands = 0, m_bandRows = 0;
    std::atomic<int> m_left{0};
    std::atomic<bool> m_failed{false};
};

}  // namespace eng::sdl
