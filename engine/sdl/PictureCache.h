#pragma once
// Rasterized pictures kept on disk between runs, as raw RGBA pixels: rasterizing a
// full-screen SVG takes some 20 ms, reading its pixels back well under one. An entry is
// named by a hash of the SVG's bytes, the size and the rasterizer's version (SDL_image's
// and our way of driving it), so an edited picture or another rasterizer is a miss, never
// a stale picture. Safe on any thread; entries are written to a temporary file and
// renamed, so runs side by side never read half an entry.
//
// The first frame of a run waits for its pictures, so the cache notes which ones it
// showed, and the next run reads those back on a thread of its own from the moment the
// cache is made, while the first scene is built.
#include <memory>
#include <string>
#include <string_view>

struct SDL_Surface;

namespace eng::sdl {

class PictureCache {
public:
    // `folder` is made on first write; empty: nothing is kept. Starts reading back the
    // pictures that the last run's first frame showed.
    explicit PictureCache(std::string folder = {});

    // The name under which the picture of `source` (an SVG file's bytes) drawn at
    // width × height is kept.
    static std::string EntryName(std::string_view source, int width, int height);
    // The picture kept as `entry` at width × height, or nullptr.
    SDL_Surface* Find(const std::string& entry, int width, int height) const;
    // Whether `entry` is there, without reading it (it may still prove damaged).
    bool Has(const std::string& entry) const;
    // Keeps `picture` as `entry`; a surface not in RGBA32 is not kept.
    void Keep(const std::string& entry, const SDL_Surface* picture) const;

    // The first frame is drawn: the pictures asked for until now are the ones the next
    // run reads ahead; those read ahead and not asked for are let go.
    void FirstFrameDrawn() const;

    const std::string& Folder() const { return m_folder; }
    // The file that lists the first frame's pictures, in the folder.
    static constexpr const char* kFirstFrameList = "first-frame.list";

private:
    class ReadAhead;
    std::string m_folder;
    std::shared_ptr<ReadAhead> m_ahead;
};

}  // namespace eng::sdl
