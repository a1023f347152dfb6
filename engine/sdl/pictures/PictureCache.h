#pragma once
// Rasterized pictures cached on disk between runs, as raw RGBA pixels: rasterizing a
// full-screen SVG takes some 20 ms, reading its pixels back well under one. An entry is
// named by a hash of the SVG's bytes, the size and the rasterizer's version (SDL_image's,
// as built against, known without opening the library, and our way of driving it), so an
// edited picture or another rasterizer is a miss, never a stale picture. Safe on any
// thread; entries are written to a temporary file and renamed, so runs side by side never
// read half an entry.
//
// An entry holds only the part of its picture that a texture holds (what shows of it)
// and where that part lies: a picture found is read from its file straight into its
// texture (CachedPicture).
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/sdl/pictures/CachedPicture.h"
#include "engine/sdl/pictures/PictureCut.h"
#include "engine/sdl/pictures/AlphaBounds.h"

struct SDL_Surface;

namespace eng::sdl {

class PictureCache {
public:
    // `folder` is made on first write; empty: nothing is cached.
    explicit PictureCache(std::string folder = {}) : m_folder(std::move(folder)) {}

    // The name under which the picture of `source` (an SVG file's bytes) drawn at
    // width × height is cached, or of its `cut` only where one is given.
    static std::string EntryName(std::string_view source, int width, int height, const PictureCut& cut = {});
    // The picture cached as `entry` at width × height, ready to be read; nullopt when there
    // is none, or what is there is not a whole entry of that size.
    std::optional<CachedPicture> Find(const std::string& entry, int width, int height) const;
    // Writes `part` (the part its texture holds) of a width × height picture as `entry`:
    // its pixels in RGBA32 from `pixels` on, rows `pitch` bytes apart. A part not inside
    // the picture is not written.
    void Write(
        const std::string& entry, int width, int height, const AlphaBounds& part, const void* pixels, int pitch) const;
    // The same of `part` of `picture`; a surface not in RGBA32 is not written.
    void Write(const std::string& entry, const SDL_Surface* picture, const AlphaBounds& part) const;

    const std::string& Folder() const { return m_folder; }

private:
    std::string m_folder;
};

}  // namespace eng::sdl
