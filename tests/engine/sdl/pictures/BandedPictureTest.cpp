// Large pictures drawn in bands of rows on several threads: through the real SVG reader,
// on our own art, the bands put together are the picture drawn whole, within the
// reader's rounding, and so are the textures made of them, a backdrop's while its bands
// are drawn; the picture is cached on disk once drawn.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/sdl/pictures/BandedPicture.h"
#include "engine/sdl/pictures/ImageLibrary.h"
#include "engine/sdl/pictures/PictureCache.h"
#include "engine/sdl/pictures/SpriteTextures.h"
#include "engine/sdl/pictures/ExactSize.h"
#include "engine/sdl/pictures/SurfaceRows.h"
#include "engine/sdl/pictures/SvgBands.h"
#include "engine/sdl/pictures/AlphaBounds.h"
#include "tests/support/ProcessTestFolder.h"

namespace eng::sdl {
namespace {
namespace fs = std::filesystem;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

const std::string kArt = std::string(PASTELLE_ASSETS_DIR) + "/Resources/";

// The picture drawn whole, stretched to fill width × height.
Surface Whole(const std::string& file, int width, int height) {
    size_t size = 0;
    std::unique_ptr<void, decltype(&SDL_free)> data(SDL_LoadFile(file.c_str(), &size), &SDL_free);
    auto filled =
        data ? SvgBands::Of(std::string_view(static_cast<const char*>(data.get()), size), width, height) : std::nullopt;
    if (!filled) return Surface(nullptr, &SDL_FreeSurface);
    std::string source = filled->Band(0, height);
    SDL_RWops* rw = SDL_RWFromConstMem(source.data(), int(source.size()));
    Surface whole(ImageLibrary::Get()->LoadSizedSVG_RW(rw, width, height), &SDL_FreeSurface);
    SDL_RWclose(rw);
    EXPECT_TRUE(whole && whole->w == width && whole->h == height) << "the reader draws the size asked for";
    return whole;
}

// The largest difference of one channel between two pictures of one size and format.
int LargestDifference(const SDL_Surface* a, const SDL_Surface* b) {
    if (a->w != b->w || a->h != b->h || a->format->format != b->format->format) return 256;
    int most = 0;
    for (int y = 0; y < a->h; ++y) {
        auto* p = static_cast<const unsigned char*>(a->pixels) + y * a->pitch;
        auto* q = static_cast<const unsigned char*>(b->pixels) + y * b->pitch;
        for (int x = 0; x < a->w * 4; ++x) most = std::max(most, std::abs(p[x] - q[x]));
    }
    return most;
}

Surface DrawOnThreads(BandedPicture& picture) {
    std::vector<std::thread> threads;
    for (int band = 0; band < picture.Bands(); ++band) threads.emplace_back([&picture, band] { picture.Draw(band); });
    for (auto& t : threads) t.join();
    return Surface(picture.Take(), &SDL_FreeSurface);
}

std::string Source(const std::string& file) {
    size_t size = 0;
    std::unique_ptr<void, decltype(&SDL_free)> data(SDL_LoadFile(file.c_str(), &size), &SDL_free);
    return data ? std::string(static_cast<const char*>(data.get()), size) : std::string();
}

// A picture's source, its root tag read for a size, and its bands, which refer to both.
struct Bands {
    Bands(std::string of, int width, int height, const PictureCut& cut = {}) : source(std::move(of)) {
        svg = SvgBands::Of(source, width, height);
        if (svg) picture = BandedPicture::Of(*svg, cut);
    }
    Bands(const Bands&) = delete;
    Bands& operator=(const Bands&) = delete;
    std::string source;
    std::optional<SvgBands> svg;
    std::unique_ptr<BandedPicture> picture;
};

class BandedPictureTest : public ::testing::Test {
protected:
    fs::path folder = ProcessTestFolder("bands");
    PictureCache cache{folder.string()};
};

TEST_F(BandedPictureTest, BandsTogetherAreThePictureDrawnWhole) {
    struct Case {
        const char* file;
        int width, height;
    } cases[] = {
        {"Pastelle/Sprite/Background/Menu.svg", 540, 960},
        {"ORI-Tovarin/Sprite/Background/Background-0.svg", 960, 540},
        // Boxes of other proportions: the picture is stretched to fill them.
        {"Pastelle/Sprite/Background/Menu.svg", 600, 960},
        {"ORI-Tovarin/Sprite/Background/Background-0.svg", 960, 700},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " at " + std::to_string(c.width) + "x" + std::to_string(c.height));
        Bands bands(Source(kArt + c.file), c.width, c.height);
        BandedPicture* banded = bands.picture.get();
        ASSERT_TRUE(banded);
        EXPECT_EQ(banded->Bands(), BandedPicture::kMostBands) << "as many as the picture's size is worth";
        Surface drawn = DrawOnThreads(*banded);
        Surface whole = Whole(kArt + c.file, c.width, c.height);
        ASSERT_TRUE(drawn && whole);
        EXPECT_LE(LargestDifference(drawn.get(), whole.get()), 1);
        EXPECT_EQ(banded->Bounds(), FindAlphaBounds(drawn.get())) << "joined from the bands";
        EXPECT_EQ(banded->Bounds(), (AlphaBounds{0, 0, c.width, c.height, true})) << "a backdrop covers its box";
    }
}

// How many pixels of `part` differ from those of `whole` it is cut from at (left, top):
// in colour where they show, in alpha anywhere.
int PixelsThatDiffer(const SDL_Surface* part, const SDL_Surface* whole, int left, int top) {
    int differ = 0;
    for (int y = 0; y < part->h; ++y)
        for (int x = 0; x < part->w; ++x) {
            auto* p = static_cast<const unsigned char*>(part->pixels) + y * part->pitch + x * 4;
            auto* q = static_cast<const unsigned char*>(whole->pixels) + (y + top) * whole->pitch + (x + left) * 4;
            differ += p[3] != q[3] || (p[3] != 0 && std::memcmp(p, q, 3) != 0);
        }
    return differ;
}

// The part of a picture that shows on the screen is made of the bands the whole picture is
// drawn in, cut only at the right and the bottom: exactly the whole picture's pixels. A
// picture's source cut at the left or the top instead rounds otherwise, here and there.
TEST_F(BandedPictureTest, ACutIsThePictureDrawnWholeToTheLastBit) {
    struct Case {
        const char* what;
        const char* file;
        int width, height;
        PictureCut cut;
        long long drawn;  // pixels rasterized for the cut
    } cases[] = {
        {"the menu's backdrop at 1080 x 2400: past all four sides", "Pastelle/Sprite/Background/Menu.svg", 1920, 2560,
            {420, 80, 1080, 2400}, 1500LL * 2480},
        {"the same at 540 x 960", "Pastelle/Sprite/Background/Menu.svg", 960, 1280, {210, 160, 540, 960}, 750LL * 960},
        {"the egg game's backdrop: past the top and the bottom", "ORI-Tovarin/Sprite/Background/Background-0.svg", 2400,
            1350, {0, 135, 2400, 1080}, 2400LL * (7 * 169 + 35)},
        {"edges on no whole unit, the bands above and below left out", "ORI-Tovarin/Sprite/Background/Background-0.svg",
            1000, 600, {101, 203, 333, 201}, 450LL * (3 * 75 + 30)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bands wholeBands(Source(kArt + c.file), c.width, c.height),
            cutBands(wholeBands.source, c.width, c.height, c.cut);
        BandedPicture *whole = wholeBands.picture.get(), *cut = cutBands.picture.get();
        ASSERT_TRUE(whole && cut);
        long long drawn = 0;
        for (int b = 0; b < cut->Bands(); ++b) drawn += cut->Pixels(b);
        EXPECT_EQ(drawn, c.drawn);
        Surface all = DrawOnThreads(*whole), part = DrawOnThreads(*cut);
        ASSERT_TRUE(all && part);
        ASSERT_EQ(part->w, c.cut.width);
        ASSERT_EQ(part->h, c.cut.height);
        EXPECT_EQ(PixelsThatDiffer(part.get(), all.get(), c.cut.left, c.cut.top), 0);
        EXPECT_EQ(cut->Bounds(), FindAlphaBounds(part.get())) << "joined from the bands";
    }
}

// The pixels of `texture`, copied as they are onto a clear target of width × height at
// (left, top).
Surface Shown(SDL_Renderer* renderer, SDL_Surface* target, const SpriteTexture& texture) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    SDL_SetTextureBlendMode(texture.texture, SDL_BLENDMODE_NONE);
    SDL_Rect at{texture.left, texture.top, texture.width, texture.height};
    SDL_RenderCopy(renderer, texture.texture, nullptr, &at);
    SDL_SetTextureBlendMode(texture.texture, SDL_BLENDMODE_BLEND);
    return Surface(SDL_ConvertSurfaceFormat(target, SDL_PIXELFORMAT_RGBA32, 0), &SDL_FreeSurface);
}

// Through the whole path a frame takes: rasterized in bands on the helpers, the textures
// made as the bands come, and the pictures written to disk behind the frame.
TEST_F(BandedPictureTest, TexturesOfBandsShowThePictureAndItIsCached) {
    const std::string file = kArt + "Pastelle/Sprite/Background/Menu.svg";
    struct Case {
        const char* what;
        int width, height;
        AlphaBounds shows;
    } cases[] = {
        {"a backdrop: whole and opaque", 540, 960, {0, 0, 540, 960, true}},
        {"stretched to a wider box: whole and opaque still", 600, 960, {0, 0, 600, 960, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Surface target(
            SDL_CreateRGBSurfaceWithFormat(0, c.width, c.height, 32, SDL_PIXELFORMAT_ARGB8888), &SDL_FreeSurface);
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target.get());
        ASSERT_TRUE(renderer);
        Surface whole = Whole(file, c.width, c.height);
        ASSERT_TRUE(whole);
        {
            BackgroundTasks helpers(4);
            SpriteTextures textures(renderer, helpers, PictureCache(folder.string()));
            textures.Prepare({{&file, c.width, c.height}});
            SpriteTexture made = textures.Get(file, c.width, c.height);
            ASSERT_TRUE(made);
            EXPECT_EQ(made.Part(), c.shows);
            Surface shown = Shown(renderer, target.get(), made);
            ASSERT_TRUE(shown);
            EXPECT_LE(LargestDifference(shown.get(), whole.get()), 1);
        }
        // The textures are gone, and their pictures written before them.
        size_t size = 0;
        std::unique_ptr<void, decltype(&SDL_free)> source(SDL_LoadFile(file.c_str(), &size), &SDL_free);
        std::string_view bytes(static_cast<const char*>(source.get()), size);
        std::optional<CachedPicture> cached =
            cache.Find(PictureCache::EntryName(bytes, c.width, c.height), c.width, c.height);
        ASSERT_TRUE(cached);
        EXPECT_EQ(cached->Part(), c.shows);
        Surface read(
            SDL_CreateRGBSurfaceWithFormat(0, c.width, c.height, 32, SDL_PIXELFORMAT_RGBA32), &SDL_FreeSurface);
        ASSERT_TRUE(cached->Read(read->pixels, read->pitch));
        EXPECT_LE(LargestDifference(read.get(), whole.get()), 1);
        SDL_DestroyRenderer(renderer);
    }
}

// A picture's bands come from its size alone: made on one helper or on several, or on
// the renderer's thread without any, whole or cut, it has the same pixels.
TEST_F(BandedPictureTest, APictureHasTheSamePixelsHoweverManyThreadsMakeIt) {
    const std::string file = kArt + "Pastelle/Sprite/Background/Menu.svg";
    const int width = 720, height = 960;
    for (PictureCut cut : {PictureCut{}, PictureCut{90, 0, 540, 960}}) {
        SCOPED_TRACE(cut.Whole() ? "whole" : "cut");
        Surface target(
            SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888), &SDL_FreeSurface);
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target.get());
        ASSERT_TRUE(renderer);
        std::vector<Surface> shown;
        for (size_t threads : {size_t(1), size_t(4), size_t(0)}) {
            BackgroundTasks helpers(threads);
            ASSERT_EQ(helpers.Threads(), threads);
            SpriteTextures textures(renderer, helpers);
            SpriteTexture made = textures.Get(file, width, height, cut);
            ASSERT_TRUE(made);
            shown.push_back(Shown(renderer, target.get(), made));
            ASSERT_TRUE(shown.back());
        }
        EXPECT_EQ(LargestDifference(shown[0].get(), shown[1].get()), 0) << "one helper, and four";
        EXPECT_EQ(LargestDifference(shown[0].get(), shown[2].get()), 0) << "one helper, and none";
        SDL_DestroyRenderer(renderer);
    }
}

TEST(ExactSize, StretchesInTheReadersOwnFormat) {
    // A picture stretched to size keeps the reader's format, which is the one the cache holds.
    Surface read(SDL_CreateRGBSurfaceWithFormat(0, 5, 3, 32, SDL_PIXELFORMAT_RGBA32), &SDL_FreeSurface);
    SDL_FillRect(read.get(), nullptr, SDL_MapRGBA(read->format, 10, 20, 30, 255));
    Surface exact(ExactSize(read.release(), 4, 5), &SDL_FreeSurface);
    ASSERT_TRUE(exact);
    EXPECT_EQ(exact->format->format, Uint32(SDL_PIXELFORMAT_RGBA32));
    ASSERT_EQ(exact->w, 4);
    ASSERT_EQ(exact->h, 5);
    auto pixel = [&](int x, int y) { return static_cast<const Uint32*>(exact->pixels)[y * exact->pitch / 4 + x]; };
    EXPECT_EQ(pixel(3, 4), SDL_MapRGBA(exact->format, 10, 20, 30, 255)) << "filled to the last row, none left clear";
}

}  // namespace
}  // namespace eng::sdl
