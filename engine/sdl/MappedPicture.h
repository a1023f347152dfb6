#pragma once
// Pictures whose pixels are read in place from their file, mapped into memory, instead
// of being copied into memory of their own: the file's pages are usually in the
// system's cache already, where mapping them costs nothing like a fresh page's first
// touch (cleared, and on some machines backed by the host, one page at a time).
//
// The pixels are read-only. Entries are replaced by renaming, never rewritten in place,
// so a mapped file does not change under its reader.
struct SDL_Surface;

namespace eng::sdl {

// The pixels of the open file `fd` from byte `offset` on: width × height in RGBA32, rows
// packed; nullptr unless the file ends right after them. Its pages are made present at
// once, on the calling thread, so that whoever reads them later does not wait for them.
SDL_Surface* MapPicture(int fd, long offset, int width, int height);
// Frees any surface as SDL_FreeSurface does, and unmaps a mapped one's file.
void FreePicture(SDL_Surface* picture);

}  // namespace eng::sdl
