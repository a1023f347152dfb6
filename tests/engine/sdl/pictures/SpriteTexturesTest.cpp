// Textures of pictures cached on disk by an earlier run are read straight from their
// file: they hold the same pixels, in the same place and format, as those rasterized; a
// damaged file is a miss, the picture rasterized again and written anew. Textures a frame
// does not ask for make room for its new ones.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "engine/sdl/pictures/BackgroundTasks.h"
#include "engine/sdl/pictures/PictureCache.h"
#include "engine/sdl/pictures/SpriteTextures.h"
#include "engine/sdl/pictures/AlphaBounds.h"
#include "TranslucentCircle.h"
#include "tests/support/ProcessTestFolder.h"

namespace eng::sdl {
namespace {
namespace fs = std::filesystem;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

const std::string& kSvg = pastelle::test::kTranslucentCircleSvg;  // its texture holds only a part
constexpr int kWidth = 200, kHeight = 120;
const std::string kMenu = std::string(PASTELLE_ASSETS_DIR) + "/Resources/Pastelle/Sprite/Background/Menu.svg";
// A million pixels: drawn in bands straight into its texture.
constexpr int kLarge = 1000;
static_assert(size_t(kLarge) * kLarge >= SpriteTextures::kIntoTexturePixels);

// What a sprite texture is and shows: its place in the picture, format, blend and scale
// modes, and its pixels copied as they are onto a clear target.
struct Made {
    AlphaBounds part;
    int pictureWidth = 0, pictureHeight = 0;
    Uint32 format = 0;
    SDL_BlendMode blend = SDL_BLENDMODE_INVALID;
    SDL_ScaleMode scale = SDL_ScaleModeNearest;
    Surface shown{nullptr, &SDL_FreeSurface};
};

bool SamePixels(const SDL_Surface* a, const SDL_Surface* b) {
    if (!a || !b || a->w != b->w || a->h != b->h || a->format->format != b->format->format) return false;
    for (int y = 0; y < a->h; ++y)
        if (std::memcmp(static_cast<const char*>(a->pixels) + y * a->pitch,
                static_cast<const char*>(b->pixels) + y * b->pitch, size_t(a->w) * 4) != 0)
            return false;
    return true;
}

class SpriteTexturesTest : public ::testing::Test {
protected:
    SpriteTexturesTest() {
        fs::remove_all(folder);  // no picture cached by another test
        fs::create_directories(folder);
        std::ofstream(file, std::ios::binary) << kSvg;
    }
    ~SpriteTexturesTest() override { SDL_DestroyRenderer(renderer); }

    // The picture of `of` at width × height made by a SpriteTextures of its own over the
    // cache folder, as a frame asks for it (Prepare) or as a lone Get does; its pictures
    // are written once it is gone.
    Made Make(bool prepared, int width = kWidth, int height = kHeight, const std::string* of = nullptr) {
        const std::string& picture = of ? *of : file;
        Made m;
        SpriteTextures textures(renderer, helpers, PictureCache(cache.Folder()));
        if (prepared) textures.Prepare({{&picture, width, height}});
        SpriteTexture t = textures.Get(picture, width, height);
        if (!t) return m;
        m.part = t.Part();
        m.pictureWidth = t.pictureWidth;
        m.pictureHeight = t.pictureHeight;
        SDL_QueryTexture(t.texture, &m.format, nullptr, nullptr, nullptr);
        SDL_GetTextureBlendMode(t.texture, &m.blend);
        SDL_GetTextureScaleMode(t.texture, &m.scale);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
        SDL_RenderClear(renderer);
        SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_NONE);
        SDL_Rect at{t.left, t.top, t.width, t.height};
        SDL_RenderCopy(renderer, t.texture, nullptr, &at);
        m.shown = Surface(SDL_ConvertSurface(target.get(), target->format, 0), &SDL_FreeSurface);
        return m;
    }
    void ExpectSame(const Made& made, const Made& as) {
        EXPECT_EQ(made.part, as.part);
        EXPECT_EQ(made.pictureWidth, as.pictureWidth);
        EXPECT_EQ(made.pictureHeight, as.pictureHeight);
        EXPECT_EQ(made.format, as.format);
        EXPECT_EQ(made.blend, as.blend);
        EXPECT_EQ(made.scale, as.scale);
        EXPECT_TRUE(SamePixels(made.shown.get(), as.shown.get()));
    }
    std::string Entry() const { return PictureCache::EntryName(kSvg, kWidth, kHeight); }

    fs::path folder = ProcessTestFolder("sprite-textures");
    std::string file = (folder / "Circle.svg").string();
    PictureCache cache{(folder / "pictures").string()};
    Surface target{SDL_CreateRGBSurfaceWithFormat(0, kLarge, kLarge, 32, SDL_PIXELFORMAT_RGBA32), &SDL_FreeSurface};
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target.get());
    BackgroundTasks helpers{2};
};

TEST_F(SpriteTexturesTest, ACachedPictureIsTheOneRasterizedInPlaceFormatAndPixels) {
    ASSERT_TRUE(renderer);
    Made rasterized = Make(true);
    ASSERT_TRUE(rasterized.shown);
    EXPECT_LT(rasterized.part.width, kWidth) << "a part of the picture";
    EXPECT_EQ(rasterized.pictureWidth, kWidth);
    EXPECT_EQ(rasterized.blend, SDL_BLENDMODE_BLEND);
    ASSERT_TRUE(cache.Find(Entry(), kWidth, kHeight)) << "cached once made";
    for (bool prepared : {true, false}) {
        SCOPED_TRACE(prepared ? "prepared" : "got alone");
        ExpectSame(Make(prepared), rasterized);
    }
}

// The texture holds what the file holds, where it says: another picture cached under the
// circle's name shows instead of the circle.
TEST_F(SpriteTexturesTest, ACachedPictureIsReadFromItsFile) {
    ASSERT_TRUE(renderer);
    Surface flat(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32), &SDL_FreeSurface);
    SDL_FillRect(flat.get(), nullptr, SDL_MapRGBA(flat->format, 10, 20, 30, 255));
    const AlphaBounds part{30, 20, 50, 40, true};
    cache.Write(Entry(), flat.get(), part);
    for (bool prepared : {true, false}) {
        SCOPED_TRACE(prepared ? "prepared" : "got alone");
        Made made = Make(prepared);
        ASSERT_TRUE(made.shown);
        EXPECT_EQ(made.part, part);
        const Uint32 flatPixel = SDL_MapRGBA(made.shown->format, 10, 20, 30, 255);
        int wrong = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const bool inside =
                    x >= part.left && x < part.left + part.width && y >= part.top && y < part.top + part.height;
                const Uint32 p = static_cast<const Uint32*>(made.shown->pixels)[y * made.shown->pitch / 4 + x];
                wrong += p != (inside ? flatPixel : 0u);
            }
        EXPECT_EQ(wrong, 0);
    }
}

TEST_F(SpriteTexturesTest, ADamagedCachedPictureIsRasterizedAgainAndWrittenAnew) {
    ASSERT_TRUE(renderer);
    Made rasterized = Make(true);
    ASSERT_TRUE(rasterized.shown);
    const fs::path entry = fs::path(cache.Folder()) / Entry();
    const auto size = fs::file_size(entry);
    struct Case {
        const char* what;
        void (*damage)(const fs::path&, std::uintmax_t);
    } cases[] = {
        {"cut short", [](const fs::path& f, std::uintmax_t n) { fs::resize_file(f, n - 7); }},
        {"not a picture",
            [](const fs::path& f, std::uintmax_t) { std::ofstream(f, std::ios::binary) << "not a picture"; }},
    };
    for (const Case& c : cases)
        for (bool prepared : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (prepared ? ", prepared" : ", got alone"));
            c.damage(entry, size);
            ExpectSame(Make(prepared), rasterized);
            EXPECT_EQ(fs::file_size(entry), size) << "written whole again";
        }
}

// A picture of a million pixels or more is drawn in bands straight into a texture of
// the whole picture, which it then holds whether it shows whole or not (not filled a
// second time with less); it is cached as its texture holds it.
TEST_F(SpriteTexturesTest, ALargePictureDrawnIntoItsTextureIsCachedAsItHoldsIt) {
    ASSERT_TRUE(renderer);
    struct Case {
        const char* what;
        const std::string* file;
    } cases[] = {{"the menu's backdrop, which shows whole", &kMenu}, {"the circle, with clear margins", &file}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Made drawn = Make(true, kLarge, kLarge, c.file);
        ASSERT_TRUE(drawn.shown);
        const AlphaBounds& p = drawn.part;
        EXPECT_TRUE(p.left == 0 && p.top == 0 && p.width == kLarge && p.height == kLarge);
        ExpectSame(Make(true, kLarge, kLarge, c.file), drawn);  // read back from the cache
    }
}

// The budget holds textures not on screen, beside those a frame makes: a scene's first
// frame lets the last scene's go first, rather than holding both at once.
TEST_F(SpriteTexturesTest, TexturesNotAskedForMakeRoomForNewOnes) {
    ASSERT_TRUE(renderer);
    SpriteTextures textures(renderer, helpers);
    // Well within the budget together; the 1000 × 1000 picture is as large as the budget.
    textures.Prepare({{&file, 700, 700}});
    textures.Prepare({{&file, 100, 100}});
    textures.EndFrame();
    textures.Prepare({{&file, 120, 120}});  // small: both old ones fit beside it
    EXPECT_TRUE(textures.Made(file, 700, 700));
    EXPECT_TRUE(textures.Made(file, 100, 100));
    textures.EndFrame();
    textures.Prepare({{&file, 1000, 1000}, {&file, 120, 120}});
    EXPECT_FALSE(textures.Made(file, 700, 700)) << "let go to make room";
    EXPECT_TRUE(textures.Made(file, 120, 120)) << "asked for by the frame";
    EXPECT_TRUE(textures.Made(file, 1000, 1000));
}

// Two cuts of one picture are two textures, each holding its own part.
TEST_F(SpriteTexturesTest, EachCutOfAPictureIsATextureOfItsOwn) {
    ASSERT_TRUE(renderer);
    SpriteTextures textures(renderer, helpers);
    const PictureCut left{0, 0, 500, 1000}, right{500, 0, 500, 1000};
    textures.Prepare({{&kMenu, 1000, 1000, left}, {&kMenu, 1000, 1000, right}});
    std::optional<SpriteTexture> a = textures.Made(kMenu, 1000, 1000, left),
                                 b = textures.Made(kMenu, 1000, 1000, right);
    ASSERT_TRUE(a && *a && b && *b);
    EXPECT_NE(a->texture, b->texture);
    EXPECT_EQ(a->left, 0);
    EXPECT_EQ(b->left, 500) << "where the cut lies in the whole picture";
    EXPECT_EQ(textures.Count(), 2u);
}

// Over the budget, the textures let go are the least recently used, and a cut picture
// counts by its cut: a cut of a picture far larger than the budget leaves room for
// another beside it.
TEST_F(SpriteTexturesTest, TheBudgetLetsTheLeastRecentlyUsedGoAndCountsACutByItsCut) {
    ASSERT_TRUE(renderer);
    SpriteTextures textures(renderer, helpers);
    const size_t each = 600 * 600 * 4;  // the menu's backdrop is opaque: its texture holds it all
    static_assert(2 * each < SpriteTextures::kBudgetBytes && 3 * each > SpriteTextures::kBudgetBytes);
    for (int height : {600, 601, 600}) {  // the first picture is used again after the second
        textures.Prepare({{&kMenu, 600, height}});
        textures.EndFrame();
    }
    textures.Prepare({{&kMenu, 600, 602}});
    EXPECT_TRUE(textures.Made(kMenu, 600, 600)) << "used last but one";
    EXPECT_FALSE(textures.Made(kMenu, 600, 601)) << "the least recently used goes";
    EXPECT_TRUE(textures.Made(kMenu, 600, 602));
    textures.EndFrame();

    const PictureCut cut{1200, 1200, 400, 400};
    textures.Prepare({{&kMenu, 3000, 3000, cut}});
    EXPECT_TRUE(textures.Made(kMenu, 600, 600) && textures.Made(kMenu, 600, 602)) << "room for the cut beside them";
    std::optional<SpriteTexture> made = textures.Made(kMenu, 3000, 3000, cut);
    ASSERT_TRUE(made && *made);
    EXPECT_EQ(made->width * made->height, 400 * 400);
    EXPECT_EQ(textures.Bytes(), each + 600 * 602 * 4 + 400 * 400 * 4);
}

}  // namespace
}  // namespace eng::sdl
