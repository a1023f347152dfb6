// Rasterized pictures cached on disk: what comes back is the part written, pixel for pixel,
// with where it lies; an entry is never taken for another picture, size or a damaged
// file; and a picture found does not change under its reader.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "engine/sdl/pictures/ImageLibrary.h"
#include "engine/sdl/pictures/PictureCache.h"
#include "engine/sdl/pictures/AlphaBounds.h"
#include "TranslucentCircle.h"
#include "tests/support/ProcessTestFolder.h"

namespace eng::sdl {
namespace {
namespace fs = std::filesystem;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

const std::string& kSvg = pastelle::test::kTranslucentCircleSvg;  // its texture holds only a part

Surface Rasterize(const std::string& svg, int w, int h) {
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), int(svg.size()));
    Surface s(ImageLibrary::Get()->LoadSizedSVG_RW(rw, w, h), &SDL_FreeSurface);
    SDL_RWclose(rw);
    return s;
}

Surface Flat(int w, int h, Uint8 r, Uint8 g, Uint8 b) {
    Surface s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32), &SDL_FreeSurface);
    SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, r, g, b, 255));
    return s;
}

std::string Entry(const std::string& svg, int w = 200, int h = 120) { return PictureCache::EntryName(svg, w, h); }

// The part a cached picture holds, read into a surface of its own, with rows wider than
// the file's when `padding`.
Surface Read(const CachedPicture& cached, int padding = 0) {
    Surface s(SDL_CreateRGBSurfaceWithFormat(
                  0, cached.Part().width + padding, cached.Part().height, 32, SDL_PIXELFORMAT_RGBA32),
        &SDL_FreeSurface);
    if (!cached.Read(s->pixels, s->pitch)) return Surface(nullptr, &SDL_FreeSurface);
    return s;
}

// Whether `read` (at its top left) holds `part` of `picture`.
bool SamePixels(const SDL_Surface* picture, const AlphaBounds& part, const SDL_Surface* read) {
    if (!read || read->format->format != picture->format->format) return false;
    for (int y = 0; y < part.height; ++y)
        if (std::memcmp(static_cast<const char*>(picture->pixels) + (part.top + y) * picture->pitch + part.left * 4,
                static_cast<const char*>(read->pixels) + y * read->pitch, size_t(part.width) * 4) != 0)
            return false;
    return true;
}

class PictureCacheTest : public ::testing::Test {
protected:
    fs::path folder = ProcessTestFolder("pictures");
    PictureCache cache{folder.string()};
};

TEST_F(PictureCacheTest, GivesBackThePartWrittenPixelForPixelWithWhereItLies) {
    Surface picture = Rasterize(kSvg, 200, 120);
    ASSERT_TRUE(picture);
    EXPECT_FALSE(cache.Find(Entry(kSvg), 200, 120)) << "nothing written yet";
    const AlphaBounds shows = FindAlphaBounds(picture.get());
    ASSERT_LT(shows.width, 200) << "the circle leaves transparent margins";
    for (const AlphaBounds& part : {shows, AlphaBounds{0, 0, 200, 120, false}, AlphaBounds{0, 0, 1, 1, false}}) {
        cache.Write(Entry(kSvg), picture.get(), part);
        std::optional<CachedPicture> cached = cache.Find(Entry(kSvg), 200, 120);
        ASSERT_TRUE(cached);
        EXPECT_EQ(cached->Width(), 200);
        EXPECT_EQ(cached->Height(), 120);
        EXPECT_EQ(cached->Part(), part);
        EXPECT_TRUE(SamePixels(picture.get(), part, Read(*cached).get()));
        EXPECT_TRUE(SamePixels(picture.get(), part, Read(*cached, 3).get())) << "into rows wider than the part";
    }
}

TEST_F(PictureCacheTest, AnotherSizeOrAnEditedPictureIsAMiss) {
    Surface picture = Rasterize(kSvg, 200, 120);
    cache.Write(Entry(kSvg), picture.get(), FindAlphaBounds(picture.get()));
    EXPECT_FALSE(cache.Find(Entry(kSvg, 100, 60), 100, 60));
    EXPECT_FALSE(cache.Find(Entry(kSvg), 100, 60)) << "an entry of another size";
    std::string edited = kSvg;
    edited.replace(edited.find("FF8FAB"), 6, "8FD3FF");
    EXPECT_FALSE(cache.Find(Entry(edited), 200, 120));
}

TEST_F(PictureCacheTest, ADamagedEntryIsAMissNotAPicture) {
    Surface picture = Rasterize(kSvg, 200, 120);
    cache.Write(Entry(kSvg), picture.get(), FindAlphaBounds(picture.get()));
    ASSERT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1) << "no part file left behind";
    fs::path entry = fs::directory_iterator(folder)->path();
    const auto size = fs::file_size(entry);
    fs::resize_file(entry, size + 1);
    EXPECT_FALSE(cache.Find(Entry(kSvg), 200, 120)) << "longer than its header says";
    fs::resize_file(entry, size / 2);
    EXPECT_FALSE(cache.Find(Entry(kSvg), 200, 120)) << "cut short";
    { std::ofstream(entry, std::ios::binary) << "not a picture"; }
    EXPECT_FALSE(cache.Find(Entry(kSvg), 200, 120));
}

TEST_F(PictureCacheTest, APartNotInsideThePictureIsNotWritten) {
    Surface picture = Flat(20, 10, 1, 2, 3);
    for (const AlphaBounds& part :
        {AlphaBounds{15, 0, 6, 10, true}, AlphaBounds{0, -1, 20, 10, true}, AlphaBounds{0, 0, 0, 0, false}}) {
        cache.Write(Entry(kSvg, 20, 10), picture.get(), part);
        EXPECT_FALSE(fs::exists(folder / Entry(kSvg, 20, 10)));
    }
}

// An entry written again meanwhile is a new file, so a picture found reads as it was
// cached; one whose file is cut short under it reads as nothing, not as garbage.
TEST_F(PictureCacheTest, APictureFoundOutlivesItsEntryWrittenAgain) {
    Surface first = Rasterize(kSvg, 200, 120), other = Flat(200, 120, 1, 2, 3);
    const AlphaBounds whole{0, 0, 200, 120, false};
    cache.Write(Entry(kSvg), first.get(), whole);
    std::optional<CachedPicture> found = cache.Find(Entry(kSvg), 200, 120);
    ASSERT_TRUE(found);
    cache.Write(Entry(kSvg), other.get(), whole);
    EXPECT_TRUE(SamePixels(first.get(), whole, Read(*found).get()));
    std::optional<CachedPicture> now = cache.Find(Entry(kSvg), 200, 120);
    ASSERT_TRUE(now);
    EXPECT_TRUE(SamePixels(other.get(), whole, Read(*now).get()));
    fs::resize_file(folder / Entry(kSvg), 100);
    EXPECT_FALSE(Read(*now));
}

TEST(PictureCacheWithoutFolder, WritesNothing) {
    PictureCache none;
    Surface picture = Rasterize(kSvg, 200, 120);
    none.Write(Entry(kSvg), picture.get(), FindAlphaBounds(picture.get()));
    EXPECT_FALSE(none.Find(Entry(kSvg), 200, 120));
}

}  // namespace
}  // namespace eng::sdl
