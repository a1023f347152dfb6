#pragma once
// A large SVG picture rasterized in bands of rows (see SvgBands), each on whichever thread
// takes it, into its own rows of one surface of exactly the drawn size: one full-screen
// picture is otherwise the longest wait of a frame that shows new pictures, however
// many threads share the others.
#include <atomic>
#include <memory>
#include <optional>
#include <string>

#include "engine/sdl/PictureCache.h"
#include "engine/sdl/SvgBands.h"

struct SDL_Surface;

namespace eng::sdl {

class BandedPicture {
public:
    // `file` drawn at width × height in up to `bands` bands, or nullptr when it is not worth
    // it (fewer than two bands, or the picture is kept in `cache` already, so reading it
    // back is quicker) or its root tag cannot be cut.
    static std::unique_ptr<BandedPicture> Plan(const std::string& file, int width, int height, int bands,
                                               const PictureCache& cache);
    ~BandedPicture();
    BandedPicture(const BandedPicture&) = delete;
    BandedPicture& operator=(const BandedPicture&) = delete;

    int Bands() const { return m_bands; }
    // Rasterizes one band into its rows; distinct bands may be drawn at once on several
    // threads. Whichever draws the last band keeps the picture in the cache and is told
    // so (true).
    bool Draw(int band);
    // Once every band is drawn: the picture (the caller frees it), or nullptr when a band
    // could not be read.
    SDL_Surface* Take();
    // The picture while this still holds it.
    SDL_Surface* Picture() const { return m_picture; }

private:
    BandedPicture(const PictureCache& cache) : m_cache(cache) {}
    const PictureCache& m_cache;
    std::string m_source;
    std::optional<SvgBands> m_cut;  // refers to m_source
    SDL_Surface* m_picture = nullptr;
    int m_width = 0, m_bands = 0, m_bandRows = 0;
    std::atomic<int> m_left{0};
    std::atomic<bool> m_failed{false};
};

}  // namespace eng::sdl
