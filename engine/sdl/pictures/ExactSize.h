#pragma once
// A rasterized picture brought to exactly the size it is drawn at.
struct SDL_Surface;

namespace eng::sdl {

// `surface` (freed here) stretched to exactly width × height, in its own pixel format.
SDL_Surface* ExactSize(SDL_Surface* surface, int width, int height);

}  // namespace eng::sdl
