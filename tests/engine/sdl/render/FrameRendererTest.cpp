// Painting draw items on the offscreen software renderer: tints, alpha, text placement,
// frames that show nothing new, and a frame fitted into a window of another size.
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "Picture.h"
#include "engine/core/Resources.h"
#include "engine/sdl/render/FrameRenderer.h"
#include "engine/sdl/pictures/PictureCache.h"
#include "engine/sdl/system/SdlSystem.h"
#include "engine/sdl/pictures/SvgBands.h"
#include "engine/sdl/window/Window.h"
#include "tests/support/ProcessTestFolder.h"
#include "tests/support/TestEngine.h"

namespace eng::sdl {
namespace {
using pastelle::test::Hex;
using pastelle::test::Near;
using pastelle::test::Picture;

class FrameRendererTest : public ::testing::Test {
protected:
    // What the last frame presented shows, read back from a screenshot.
    Picture Shot() { return Shot(renderer); }
    static Picture Shot(FrameRenderer& from) {
        auto folder = ProcessTestFolder("frames");
        std::filesystem::create_directories(folder);
        auto file = folder / "shot.png";
        from.SaveScreenshot(file.string());
        return Picture(file);
    }
    static DrawItem Flat(Rect r, Color c) {
        DrawItem d;
        d.kind = DrawItem::Kind::Sprite;
        d.screen = r;
        d.color = c;
        return d;
    }
    DrawItem PictureItem(const char* path, Rect r, Color c = Color::FromHex(0xFFFFFF)) {
        DrawItem d = Flat(r, c);
        sprites.push_back(engine.GetResources().Load<Sprite>(path));
        d.sprite = sprites.back().get();
        return d;
    }
    TestEngine engine{TestEngine::CoreOnly{}, {.assetsDir = PASTELLE_TEST_FIXTURES "/app", .dataDir = ""}};
    std::vector<std::shared_ptr<Sprite>> sprites;
    SdlSystem system{true};
    Window window{"test", 200, 100, true};
    FrameRenderer renderer{window};
};

TEST_F(FrameRendererTest, ClearsTintsAndBlends) {
    DrawItem clear;
    clear.kind = DrawItem::Kind::Clear;
    clear.screen = {0, 0, 200, 100};
    clear.color = Color::FromHex(0x000000);
    std::vector<DrawItem> items{clear, Flat({0, 0, 100, 100}, Color::FromHex(0xFFFFFF)),
        Flat({0, 0, 50, 50}, Color::FromHex(0xFF0000, 0.5f)), Flat({150, 0, 50, 100}, Color::FromHex(0x00FF00, 0.0f))};
    ASSERT_TRUE(renderer.Present(items));
    Picture p = Shot();
    EXPECT_TRUE(Near(p.At(75, 75), Hex(0xFFFFFF)));
    EXPECT_TRUE(Near(p.At(25, 25), Hex(0xFF8080), 2)) << "half red over white";
    EXPECT_TRUE(Near(p.At(175, 50), Hex(0x000000))) << "a transparent item leaves no trace";
}

// Opaque pictures are copied without blending, and what they cover is not painted: what
// shows must be what blending everything would show.
TEST_F(FrameRendererTest, OnlyWhatOpaquePicturesCoverIsLeftOut) {
    // Each picture lies over a red rectangle of its own size, on black.
    const Color red = Color::FromHex(0xFF0000);
    DrawItem turned = PictureItem("Board/Mint", {0, 50, 80, 40});  // its corners leave red open
    turned.rotation = 30;
    std::vector<DrawItem> covers{
        PictureItem("Board/Mint", {0, 0, 50, 25}),                                   // opaque
        PictureItem("Board/Mint", {50, 0, 50, 25}, Color::FromHex(0xFFFFFF, 0.5f)),  // see-through
        PictureItem("Board/Ring", {100, 0, 100, 100}),                               // a hole in the middle
        turned,
    };
    std::vector<DrawItem> items;
    for (const DrawItem& c : covers) items.push_back(Flat(c.screen, red));
    items.insert(items.end(), covers.begin(), covers.end());
    ASSERT_TRUE(renderer.Present(items));
    Picture p = Shot();
    EXPECT_TRUE(Near(p.At(25, 12), Hex(0x9BE3B5)));
    EXPECT_TRUE(Near(p.At(75, 12), Hex(0xCD715A), 3)) << "half mint over red";
    EXPECT_TRUE(Near(p.At(150, 50), Hex(0xFF0000))) << "red through the ring's hole";
    EXPECT_TRUE(Near(p.At(150, 15), Hex(0x5B4B6B), 8)) << "the ring itself";
    EXPECT_TRUE(Near(p.At(2, 52), Hex(0xFF0000))) << "red in a corner the turned picture leaves open";
    EXPECT_TRUE(Near(p.At(40, 70), Hex(0x9BE3B5))) << "the turned picture's middle";
}

// A picture that an opaque one above it hides is never rasterized, whether the cover is
// made in the same frame or was before; under a see-through one it is. The pictures a
// renderer rasterizes are the ones its cache folder holds.
TEST_F(FrameRendererTest, APictureAnOpaqueOneHidesIsNotMade) {
    const std::filesystem::path folder = ProcessTestFolder("hidden");
    auto made = [&](const char* sprite, int width, int height) {
        std::string file = engine.GetResources().Load<Sprite>(sprite)->FilePath();
        std::ifstream in(file, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return std::filesystem::exists(folder / PictureCache::EntryName(bytes, width, height));
    };
    struct Case {
        const char* what;
        float coverAlpha;
        bool coverMadeBefore, ringMade;
    } cases[] = {
        {"under an opaque picture made in the same frame", 1.0f, false, false},
        {"under an opaque picture made before", 1.0f, true, false},
        {"under a see-through picture", 0.5f, false, true},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(folder);
        {
            FrameRenderer cached(window, kDefaultFontFile, folder.string());
            DrawItem cover = PictureItem("Board/Mint", {0, 0, 200, 100}, Color::FromHex(0xFFFFFF, c.coverAlpha));
            if (c.coverMadeBefore) { ASSERT_TRUE(cached.Present({cover})); }
            ASSERT_TRUE(cached.Present({PictureItem("Board/Ring", {20, 10, 160, 80}), cover}));
        }  // its pictures are written once it is gone
        EXPECT_TRUE(made("Board/Mint", 200, 100)) << c.what;
        EXPECT_EQ(made("Board/Ring", 160, 80), c.ringMade) << c.what;
    }
    std::filesystem::remove_all(folder);
}

// A picture that reaches past the screen (a backdrop with a bleed) is made only for the
// part on the screen, and shows there as the picture made whole does. The pictures a
// renderer rasterizes are the ones its cache folder holds.
TEST_F(FrameRendererTest, APictureLargerThanTheScreenIsMadeOnlyForWhatShows) {
    const std::filesystem::path folder = ProcessTestFolder("cut");
    std::filesystem::remove_all(folder);
    const std::string file = engine.GetResources().Load<Sprite>("Board/Ring")->FilePath();
    std::ifstream in(file, std::ios::binary);
    const std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Past all four sides of the 200 x 100 screen, the ring's stroke across it.
    const Rect past{-50, -20, 300, 140};
    Picture shown(0, 0, {});
    {
        FrameRenderer cached(window, kDefaultFontFile, folder.string());
        ASSERT_TRUE(cached.Present({PictureItem("Board/Ring", past)}));
        shown = Shot(cached);
    }  // its pictures are written once it is gone
    EXPECT_TRUE(std::filesystem::exists(folder / PictureCache::EntryName(source, 300, 140, {50, 20, 200, 100})))
        << "the screen's part is cached, not the picture";
    EXPECT_FALSE(std::filesystem::exists(folder / PictureCache::EntryName(source, 300, 140)))
        << "the whole is never made";
    std::filesystem::remove_all(folder);

    Window large{"whole", 300, 140, true};
    FrameRenderer whole(large);
    ASSERT_TRUE(whole.Present({PictureItem("Board/Ring", {0, 0, 300, 140})}));
    Picture all = Shot(whole);
    int differ = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x) differ += shown.At(x, y) != all.At(x + 50, y + 20);
    EXPECT_EQ(differ, 0) << "pixels of the screen that differ from the picture made whole";
}

// A picture fills its rectangle exactly, whatever the rectangle's shape (those that keep
// their shape come fitted from the draw list): the ring, drawn into a 2:1 box, is an
// ellipse from side to side, not a circle beside a clear band.
TEST_F(FrameRendererTest, APictureIsStretchedToFillItsRectangle) {
    DrawItem clear;
    clear.kind = DrawItem::Kind::Clear;
    clear.color = Color::FromHex(0xFFFFFF);
    ASSERT_TRUE(renderer.Present({clear, PictureItem("Board/Ring", {0, 0, 200, 100})}));
    Picture p = Shot();
    // The ring's stroke runs 20 to 40 pixels in from each side, stretched twice as wide.
    EXPECT_TRUE(Near(p.At(30, 50), Hex(0x5B4B6B), 8));
    EXPECT_TRUE(Near(p.At(170, 50), Hex(0x5B4B6B), 8));
    EXPECT_TRUE(Near(p.At(100, 15), Hex(0x5B4B6B), 8)) << "the top of the ring, at full height";
    EXPECT_TRUE(Near(p.At(150, 50), Hex(0xFFFFFF))) << "inside the ellipse";
    EXPECT_TRUE(Near(p.At(5, 50), Hex(0xFFFFFF))) << "outside it";
}

TEST_F(FrameRendererTest, TextSitsWhereItsAlignmentSays) {
    struct Case {
        TextAlign align;
        bool left, top;  // where the ink is
    } cases[] = {{TextAlign::UpperLeft, true, true}, {TextAlign::LowerRight, false, false}};
    const std::string text = "Hi";
    for (auto& c : cases) {
        DrawItem clear;
        clear.kind = DrawItem::Kind::Clear;
        clear.color = Color::FromHex(0xFFFFFF);
        DrawItem label;
        label.kind = DrawItem::Kind::Text;
        label.screen = {0, 0, 200, 100};
        label.color = Color::FromHex(0x000000);
        label.text = &text;
        label.fontSize = 30;
        label.align = c.align;
        renderer.Present({clear, label});
        Picture p = Shot();
        int inkLeftTop = 0, inkElsewhere = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 200; ++x)
                if (p.At(x, y).r < 128) ((x < 100) == c.left && (y < 50) == c.top ? inkLeftTop : inkElsewhere)++;
        EXPECT_GT(inkLeftTop, 20) << int(c.align);
        EXPECT_EQ(inkElsewhere, 0) << int(c.align);
    }
}

TEST_F(FrameRendererTest, AFrameLikeTheLastIsNotPaintedAgain) {
    std::vector<DrawItem> items{Flat({0, 0, 10, 10}, Color::FromHex(0xFF0000))};
    EXPECT_TRUE(renderer.Present(items));
    EXPECT_FALSE(renderer.Present(items));
    items[0].color = Color::FromHex(0x00FF00);
    EXPECT_TRUE(renderer.Present(items));
    window.FollowSize(100, 200);
    EXPECT_TRUE(renderer.Present(items)) << "the game's screen turned";
}

// Where the window keeps the last frame, only what changed is painted again: every frame
// of a scene in motion shows the pixels a frame painted whole shows, in a window of the
// frame's size and in one it is fitted into. The scene has a picture copied pixel for
// pixel, a see-through flat rectangle, a picture moving and growing (scaled), one turning,
// a text moving, a text turned about the middle of its rectangle, one changing while
// transparent, and items taken away and added.
TEST_F(FrameRendererTest, WhatChangedIsPaintedAgainAsAWholeFrameWouldPaintIt) {
    const std::string hi = "Hi", ho = "Ho";
    // Each frame changes one thing: `Steps(i, k)` moves on at frames 4n + k.
    auto steps = [](int i, int k) { return (i + 4 - k) / 4; };
    auto frame = [&](int i) {
        DrawItem clear;
        clear.kind = DrawItem::Kind::Clear;
        clear.color = Color::FromHex(0xFFF6E5);
        DrawItem still = PictureItem("Board/Mint", {100, 5, 60, 30});  // scaled, and the mover crosses it
        still.pictureSize = {40, 20};
        const float m = float(steps(i, 0)), grown = 1.0f + 0.05f * m;
        DrawItem moving = PictureItem("Board/Mint", {30.4f + 18.3f * m, 12.7f + 2.1f * m, 20 * grown, 10 * grown});
        moving.pictureSize = {20, 10};
        DrawItem turning = PictureItem("Board/Mint", {150, 60, 24, 12});
        turning.rotation = 15.0f * float(steps(i, 1));
        DrawItem label;
        label.kind = DrawItem::Kind::Text;
        label.screen = {10.0f + 3.5f * float(steps(i, 2)), 70, 40, 20};
        label.pictureSize = {40, 20};
        label.color = Color::FromHex(0x5B4B6B);
        label.text = steps(i, 2) % 2 ? &ho : &hi;
        label.fontSize = 16;
        // A text turned about the middle of its rectangle, set away from it.
        DrawItem turnedLabel = label;
        turnedLabel.screen = {120, 62, 70, 34};
        turnedLabel.pictureSize = {70, 34};
        turnedLabel.align = TextAlign::UpperLeft;
        turnedLabel.rotation = 25.0f * float(steps(i, 1));
        std::vector<DrawItem> items{clear, PictureItem("Board/Ring", {10, 10, 120, 80}),
            Flat({60, 20, 100, 50}, Color::FromHex(0x9BE3B5, 0.6f)), still, moving, turning, label, turnedLabel,
            Flat({float(i), 0, 30, 30}, Color::FromHex(0xFF0000, 0.0f))};  // changes, never shows
        if (steps(i, 3) % 2) items.erase(items.begin() + 5);               // the turning one taken away, and back
        if (steps(i, 3) % 3 == 1) items.push_back(Flat({170, 80, 20, 10}, Color::FromHex(0x5B4B6B)));  // a bar on top
        return items;
    };
    for (bool fitted : {false, true}) {
        if (fitted) {
            SDL_SetWindowSize(window.Handle(), 400, 300);
            SDL_PumpEvents();
        }
        Window wholeWindow{"whole", 200, 100, true};
        FrameRenderer whole{wholeWindow};
        for (int i = 0; i < 17; ++i) {
            ASSERT_TRUE(renderer.Present(frame(i))) << i;
            whole.Expose();
            ASSERT_TRUE(whole.Present(frame(i))) << i;
            Picture kept = Shot(), painted = Shot(whole);
            ASSERT_EQ(kept.Width(), 200);
            int differ = 0;
            for (int y = 0; y < 100; ++y)
                for (int x = 0; x < 200; ++x) differ += !(kept.At(x, y) == painted.At(x, y));
            EXPECT_EQ(differ, 0) << "frame " << i << (fitted ? ", fitted" : "");
        }
    }
}

// A frame that changes in one place leaves the rest of what the window holds as it was,
// and a picture moved by less than a pixel, which lands on the same pixels, paints nothing.
TEST_F(FrameRendererTest, WhatDidNotChangeIsNotPaintedAgain) {
    std::vector<DrawItem> items{
        Flat({0, 0, 200, 100}, Color::FromHex(0xFFFFFF)), Flat({0, 0, 10, 10}, Color::FromHex(0xFF0000))};
    ASSERT_TRUE(renderer.Present(items));
    // Marks the renderer did not paint: far from what changes, and on the square.
    SDL_SetRenderDrawColor(window.Renderer(), 0, 0, 255, 255);
    SDL_RenderDrawPoint(window.Renderer(), 150, 80);
    SDL_RenderDrawPoint(window.Renderer(), 5, 5);
    items[1].screen = {0.3f, 0.2f, 10, 10};
    ASSERT_TRUE(renderer.Present(items));
    EXPECT_EQ(Shot().At(5, 5), Hex(0x0000FF)) << "a move of less than a pixel painted again";
    items[1].screen = {5, 5, 10, 10};
    ASSERT_TRUE(renderer.Present(items));
    Picture p = Shot();
    EXPECT_EQ(p.At(150, 80), Hex(0x0000FF)) << "painted again far from the change";
    EXPECT_EQ(p.At(2, 2), Hex(0xFFFFFF)) << "where the square was";
    EXPECT_EQ(p.At(12, 12), Hex(0xFF0000)) << "where it is now";
    renderer.Expose();
    EXPECT_FALSE(renderer.Present(items));
    EXPECT_EQ(Shot().At(150, 80), Hex(0xFFFFFF)) << "an exposed window is painted whole";
}

// A window of another size than the game's screen (resized by the user, full screen):
// the frame is scaled to fit, centred, on the letterbox; screenshots keep the frame's own
// size and pixels.
TEST_F(FrameRendererTest, AWindowOfAnotherSizeShowsTheFrameFittedOnALetterbox) {
    std::vector<DrawItem> items{
        Flat({0, 0, 100, 100}, Color::FromHex(0xFF8FAB)), Flat({100, 0, 100, 100}, Color::FromHex(0x9BE3B5))};
    ASSERT_TRUE(renderer.Present(items));
    SDL_SetWindowSize(window.Handle(), 400, 300);  // the frame shows 400 x 200, 50 px from the top
    SDL_PumpEvents();
    EXPECT_FALSE(renderer.Present(items)) << "shown again, not painted again";

    int w = 0, h = 0;
    window.OutputSize(w, h);
    ASSERT_EQ(w, 400);
    ASSERT_EQ(h, 300);
    std::vector<uint8_t> rgba(size_t(w) * h * 4);
    ASSERT_EQ(SDL_RenderReadPixels(window.Renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), w * 4), 0)
        << SDL_GetError();
    auto at = [&](int x, int y) {
        const uint8_t* p = &rgba[(size_t(y) * w + x) * 4];
        return pastelle::test::Rgb{p[0], p[1], p[2]};
    };
    EXPECT_TRUE(Near(at(200, 20), Hex(0x2E2636))) << "letterbox above";
    EXPECT_TRUE(Near(at(200, 280), Hex(0x2E2636))) << "letterbox below";
    EXPECT_TRUE(Near(at(100, 150), Hex(0xFF8FAB))) << "left half, scaled";
    EXPECT_TRUE(Near(at(300, 150), Hex(0x9BE3B5))) << "right half, scaled";

    Picture p = Shot();
    EXPECT_EQ(p.Width(), 200);
    EXPECT_EQ(p.Height(), 100);
    EXPECT_TRUE(Near(p.At(50, 50), Hex(0xFF8FAB)));
    EXPECT_TRUE(Near(p.At(150, 50), Hex(0x9BE3B5)));
}

// A steady frame whose textures are more than the texture budget makes none of them
// again: each frame keeps those it paints, at a phone's own pixels. The pictures' files
// are gone after the first frame, so a picture made again would not show.
TEST(FrameRendererBudget, ASteadyFrameOverTheBudgetMakesNoTexture) {
    const std::filesystem::path folder = ProcessTestFolder("steady");
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "Resources/Board");
    for (const char* name : {"Mint.svg", "Ring.svg"})
        std::filesystem::copy_file(std::filesystem::path(PASTELLE_TEST_FIXTURES "/app/Resources/Board") / name,
            folder / "Resources/Board" / name);
    TestEngine engine{TestEngine::CoreOnly{}, {.assetsDir = folder.string(), .dataDir = ""}};
    SdlSystem system{true};
    Window window{"steady", 1080, 1920, true};
    FrameRenderer renderer{window};
    auto mint = engine.GetResources().Load<Sprite>("Board/Mint"),
         ring = engine.GetResources().Load<Sprite>("Board/Ring");
    ASSERT_TRUE(mint && ring);
    DrawItem backdrop, circle, dot;
    for (DrawItem* d : {&backdrop, &circle, &dot}) {
        d->kind = DrawItem::Kind::Sprite;
        d->color = Color::FromHex(0xFFFFFF);
    }
    backdrop.screen = {0, 0, 1080, 1920};  // alone some 8 MB, twice the budget
    backdrop.sprite = mint.get();
    circle.screen = {140, 560, 800, 800};
    circle.sprite = ring.get();
    dot.screen = {0, 1900, 20, 20};  // a flat rectangle: its colour changes, so each frame is painted
    static_assert(size_t(1080) * 1920 * 4 > SpriteTextures::kBudgetBytes);
    ASSERT_TRUE(renderer.Present({backdrop, circle, dot}));
    std::filesystem::remove(folder / "Resources/Board/Mint.svg");
    std::filesystem::remove(folder / "Resources/Board/Ring.svg");
    for (Uint32 colour : {0xFF8FABu, 0xFFE38Au, 0x8FD3FFu}) {
        dot.color = Color::FromHex(colour);
        ASSERT_TRUE(renderer.Present({backdrop, circle, dot}));
    }
    const auto shot = folder / "shot.png";
    renderer.SaveScreenshot(shot.string());
    Picture p(shot);
    EXPECT_TRUE(Near(p.At(10, 10), Hex(0x9BE3B5))) << "the backdrop";
    EXPECT_TRUE(Near(p.At(540, 680), Hex(0x5B4B6B), 8)) << "the ring's stroke";
    EXPECT_TRUE(Near(p.At(10, 1910), Hex(0x8FD3FF))) << "the last frame";
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace eng::sdl
