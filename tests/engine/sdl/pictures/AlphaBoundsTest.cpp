// The visible part of a picture: the box around its pixels that show, and whether it is
// opaque throughout, for pictures in the layouts the readers give.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <utility>
#include <vector>

#include "engine/sdl/pictures/AlphaBounds.h"

namespace eng::sdl {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// A 6 × 4 picture, clear except for the pixels given (x, y, alpha).
Surface Picture(Uint32 format, const std::vector<std::pair<std::pair<int, int>, Uint8>>& pixels, Uint8 rest = 0) {
    Surface s(SDL_CreateRGBSurfaceWithFormat(0, 6, 4, 32, format), &SDL_FreeSurface);
    // SDL_FillRect stores the mapped value without blending, so each alpha lands in the surface
    // exactly as given. In a format with no alpha channel, rest has no effect.
    SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, 10, 20, 30, rest));
    for (auto& [at, alpha] : pixels) {
        SDL_Rect r{at.first, at.second, 1, 1};
        SDL_FillRect(s.get(), &r, SDL_MapRGBA(s->format, 200, 100, 50, alpha));
    }
    return s;
}

TEST(AlphaBounds, IsTheBoxAroundWhatShows) {
    struct Case {
        const char* what;
        Surface picture;
        AlphaBounds want;
    };
    // Wanted boxes read left, top, width, height, opaque. For the two corners, columns 1 to 4 and
    // rows 0 to 3 give a width of 4 - 1 + 1 = 4 and a height of 4. Alpha 1 already counts as
    // showing, while a single 254 is enough to lose opaque without shrinking the box.
    Case cases[] = {
        {"nothing shows", Picture(SDL_PIXELFORMAT_RGBA32, {}), {0, 0, 0, 0, false}},
        {"one faint pixel", Picture(SDL_PIXELFORMAT_RGBA32, {{{2, 1}, 1}}), {2, 1, 1, 1, false}},
        {"two corners", Picture(SDL_PIXELFORMAT_ARGB8888, {{{1, 0}, 255}, {{4, 3}, 90}}), {1, 0, 4, 4, false}},
        {"opaque throughout", Picture(SDL_PIXELFORMAT_RGBA32, {}, 255), {0, 0, 6, 4, true}},
        {"opaque but one pixel", Picture(SDL_PIXELFORMAT_RGBA32, {{{5, 3}, 254}}, 255), {0, 0, 6, 4, false}},
        {"no alpha at all", Picture(SDL_PIXELFORMAT_RGB888, {}), {0, 0, 6, 4, true}},
    };
    // Taken by reference because a Case owns its surface through a unique_ptr and cannot be
    // copied.
    for (const Case& c : cases) {
        AlphaBounds a = FindAlphaBounds(c.picture.get());
        EXPECT_EQ(a.left, c.want.left) << c.what;
        EXPECT_EQ(a.top, c.want.top) << c.what;
        EXPECT_EQ(a.width, c.want.width) << c.what;
        EXPECT_EQ(a.height, c.want.height) << c.what;
        EXPECT_EQ(a.opaque, c.want.opaque) << c.what;
    }
}

// A band's part is found on its rows alone; the bands' parts joined are the picture's.
TEST(AlphaBounds, OfRowsAndJoined) {
    Surface picture = Picture(SDL_PIXELFORMAT_RGBA32, {{{1, 0}, 255}, {{4, 3}, 90}});
    // The numbers after the surface are the first row and how many rows to look at, so 0, 2 covers
    // rows 0 and 1.
    EXPECT_EQ(FindAlphaBounds(picture.get(), 0, 2), (AlphaBounds{1, 0, 1, 1, false}));
    EXPECT_EQ(FindAlphaBounds(picture.get(), 1, 2), (AlphaBounds{})) << "nothing shows in rows 1 and 2";
    // The box keeps the picture's coordinates, top 3 and not 1 from the band's start; that is what
    // lets bands be joined without an offset.
    EXPECT_EQ(FindAlphaBounds(picture.get(), 2, 9), (AlphaBounds{4, 3, 1, 1, false})) << "cut to the picture";
    // Boxes at (1, 0) and (4, 3), one pixel each, join to columns 1 to 4 and rows 0 to 3.
    EXPECT_EQ(Joined(FindAlphaBounds(picture.get(), 0, 2), FindAlphaBounds(picture.get(), 2, 2)),
        FindAlphaBounds(picture.get()));

    Surface opaque = Picture(SDL_PIXELFORMAT_RGBA32, {}, 255);
    AlphaBounds top = FindAlphaBounds(opaque.get(), 0, 1), rest = FindAlphaBounds(opaque.get(), 1, 3);
    EXPECT_EQ(top, (AlphaBounds{0, 0, 6, 1, true}));
    EXPECT_EQ(Joined(top, rest), (AlphaBounds{0, 0, 6, 4, true})) << "opaque bands that meet";
    EXPECT_FALSE(Joined(top, FindAlphaBounds(opaque.get(), 2, 2)).opaque) << "a row between them is not known";
    // An empty part adds nothing to the box but still takes opaque away, since its rows belong to
    // the picture and show nothing.
    EXPECT_EQ(Joined(top, AlphaBounds{}), (AlphaBounds{0, 0, 6, 1, false})) << "beside a clear band";
    EXPECT_EQ(FindAlphaBounds(Picture(SDL_PIXELFORMAT_RGB888, {}).get(), 1, 2), (AlphaBounds{0, 1, 6, 2, true}));
}

}  // namespace
}  // namespace eng::sdl
