// A frame fitted into a window of another size, and a turned window placed on its display.
#include <gtest/gtest.h>

#include "engine/sdl/window/WindowFit.h"

namespace eng::sdl {
namespace {

// Checks window geometry in whole pixels against worked tables: first the frame's place inside a
// window and the way back from window points, then a window's place on a display. The smaller of
// the two side ratios sets the scale: 900 x 700 gives min(1.667, 0.729), so the frame is 394 wide
// with 253 pixels to its left.
TEST(WindowFit, ScalesTheFrameToFitCentredAndMapsPointsBack) {
    struct Case {
        const char* what;
        int windowWidth, windowHeight;
        PixelRect frame;
    } cases[] = {
        {"the frame's own size", 540, 960, {0, 0, 540, 960}},
        {"wider: bands left and right", 900, 700, {253, 0, 394, 700}},
        {"higher: bands above and below", 540, 1200, {0, 120, 540, 960}},
        {"full screen, twice as large", 1280, 1920, {100, 0, 1080, 1920}},
    };
    for (auto& c : cases) {
        WindowFit fit(540, 960, c.windowWidth, c.windowHeight);
        EXPECT_EQ(fit.Frame(), c.frame) << c.what;
        EXPECT_EQ(fit.Identity(), c.windowWidth == 540 && c.windowHeight == 960) << c.what;
        // The frame's corners and centre come back where they are in the frame.
        const PixelRect& f = fit.Frame();
        Vec2 topLeft = fit.ToFrame({float(f.x), float(f.y)});
        Vec2 centre = fit.ToFrame({f.x + f.width / 2.0f, f.y + f.height / 2.0f});
        // The frame's width is rounded from 393.75 to 394, so mapping back must divide by the
        // rounded size: 394 / 0.72917 would give 540.34, outside the tolerance.
        Vec2 bottomRight = fit.ToFrame({float(f.x + f.width), float(f.y + f.height)});
        EXPECT_NEAR(topLeft.x, 0, 0.01) << c.what;
        EXPECT_NEAR(topLeft.y, 0, 0.01) << c.what;
        EXPECT_NEAR(centre.x, 270, 0.01) << c.what;
        EXPECT_NEAR(centre.y, 480, 0.01) << c.what;
        EXPECT_NEAR(bottomRight.x, 540, 0.01) << c.what;
        EXPECT_NEAR(bottomRight.y, 960, 0.01) << c.what;
    }
    // Points are not clamped: x = 10 lies left of the frame's edge at 253 and maps to about -333.
    EXPECT_LT(WindowFit(540, 960, 900, 700).ToFrame({10, 350}).x, 0) << "a point in the letterbox is off the frame";
}

// The new size is centred on the old window's centre, then moved inside the area. From {700, 20,
// 540, 960} the centre is (970, 500), so 960 x 540 would start at x = 490 and end at 1450; it
// moves left to 320. A size too large is scaled first: 984 / 1200 turns 540 into 443.
TEST(PlaceWindow, TurnsAboutTheCentreAndStaysInsideTheUsableArea) {
    const PixelRect usable{0, 0, 1280, 984};
    struct Case {
        const char* what;
        PixelRect old;
        int width, height;
        PixelRect placed;
    } cases[] = {
        {"room around it: the same centre", {370, 24, 540, 960}, 960, 540, {160, 234, 960, 540}},
        {"and back", {160, 234, 960, 540}, 540, 960, {370, 24, 540, 960}},
        {"beside the right edge: moved in as far as needed", {700, 20, 540, 960}, 960, 540, {320, 230, 960, 540}},
        {"above the top: moved down", {370, -100, 540, 300}, 540, 300, {370, 0, 540, 300}},
        {"larger than the area: shrunk keeping its shape", {0, 0, 540, 960}, 540, 1200, {48, 0, 443, 984}},
    };
    for (auto& c : cases) EXPECT_EQ(PlaceWindow(c.old, c.width, c.height, usable), c.placed) << c.what;
    // This area does not start at x = 0, so limits must count from its own origin: x = 1300 stays,
    // while y = 500 rises to 1080 - 960 = 120.
    PixelRect second{1280, 0, 1920, 1080};  // a second display to the right
    EXPECT_EQ(PlaceWindow({1300, 500, 540, 960}, 540, 960, second), (PixelRect{1300, 120, 540, 960}))
        << "on its own display";
}

}  // namespace
}  // namespace eng::sdl
