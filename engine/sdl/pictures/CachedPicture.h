#pragma once
// A picture found in the PictureCache, not read yet. Its file holds only the part of the
// picture that its texture holds (what shows of it), with where that part lies, so that
// the part is read straight into the texture's pixels: one copy from the file, and no
// picture in memory beside its texture, which for a full-screen backdrop is some ten
// megabytes at a phone's resolution.
//
// Entries are replaced by renaming, never rewritten in place, so the open file does not
// change under its reader.
#include "engine/sdl/pictures/AlphaBounds.h"

namespace eng::sdl {

class CachedPicture {
public:
    // The open file `fd` (closed here) holds from byte `offset` on the rows of `part` of a
    // width × height picture, in RGBA32, packed.
    CachedPicture(int fd, long offset, int width, int height, const AlphaBounds& part)
        : m_fd(fd), m_offset(offset), m_width(width), m_height(height), m_part(part) {}
    ~CachedPicture();
    CachedPicture(CachedPicture&& other) noexcept;
    CachedPicture(const CachedPicture&) = delete;
    CachedPicture& operator=(const CachedPicture&) = delete;
    CachedPicture& operator=(CachedPicture&& other) noexcept;

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // The part the file holds, in the picture's pixels.
    const AlphaBounds& Part() const { return m_part; }
    // Reads the part into `pixels`, its rows `pitch` bytes apart; false when the file
    // cannot be read in full.
    bool Read(void* pixels, int pitch) const;

private:
    int m_fd;
    long m_offset;
    int m_width, m_height;
    AlphaBounds m_part;
};

}  // namespace eng::sdl
