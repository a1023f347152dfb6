#pragma once
// Surfaces put together row by row with plain memory copies: unlike a blit, which locks
// the surfaces (and SDL's lock count is not safe across threads), several threads may
// each fill rows of their own in one surface.
struct SDL_Surface;

namespace eng::sdl {

// Copies up to `rows` rows of `from`, from its row `fromTop` and column `fromLeft` on,
// into `to` from row `top` down, cut to `to`'s width and height; false (nothing copied)
// when their pixels are not of one size.
bool CopyRows(const SDL_Surface* from, SDL_Surface* to, int top, int rows, int fromLeft = 0, int fromTop = 0);

}  // namespace eng::sdl
