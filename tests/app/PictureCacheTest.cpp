// Rasterized pictures kept on disk: what comes back is what was kept, pixel for pixel,
// an entry is never taken for another picture, size or a damaged file, and a picture
// read in place does not change under its reader.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/sdl/ImageLibrary.h"
#include "engine/sdl/MappedPicture.h"
#include "engine/sdl/PictureCache.h"
#include "tests/support/ProcessTestFolder.h"

namespace eng::sdl {
namespace {
namespace fs = std::filesystem;
using Surface = std::unique_ptr<SDL_Surface, decltype(&FreePicture)>;

// The circle's opacity puts partly transparent pixels in the picture, so the comparisons cover
// alpha as well as colour.
const std::string kSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="60" viewBox="0 0 100 60">)"
    R"(<circle cx="40" cy="30" r="25" fill="#FF8FAB" opacity="0.7"/></svg>)";

// The stream reads svg's own buffer without copying it, so it is closed before the function
// returns. The result is freed with FreePicture, just like the pictures that Find gives back.
Surface Rasterize(const std::string& svg, int w, int h) {
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), int(svg.size()));
    Surface s(ImageLibrary::Get()->LoadSizedSVG_RW(rw, w, h), &FreePicture);
    SDL_RWclose(rw);
    return s;
}

std::string Entry(const std::string& svg, int w = 200, int h = 120) { return PictureCache::EntryName(svg, w, h); }

// Compares w * 4 bytes of each row and skips the padding up to the pitch, which holds no pixels
// and may differ in length between the two surfaces. This assumes four bytes per pixel.
bool SamePixels(const SDL_Surface* a, const SDL_Surface* b) {
    if (a->w != b->w || a->h != b->h || a->format->format != b->format->format) return false;
    for (int y = 0; y < a->h; ++y)
        if (std::memcmp(static_cast<const char*>(a->pixels) + y * a->pitch, static_cast<const char*>(b->pixels) + y * b->pitch,
                        size_t(a->w) * 4) != 0)
            return false;
    return true;
}

// GoogleTest builds a new fixture for each test. The folder has to be declared before the cache,
// whose initializer reads it.
class PictureCacheTest : public ::testing::Test {
protected:
    fs::path folder = ProcessTestFolder("pictures");
    PictureCache cache{folder.string()};
};

TEST_F(PictureCacheTest, GivesBackTheKeptPicturePixelForPixel) {
    Surface picture = Rasterize(kSvg, 200, 120);
    ASSERT_TRUE(picture);
    // This miss shows that the later hit comes from Keep and not from an earlier run.
    EXPECT_EQ(cache.Find(Entry(kSvg), 200, 120), nullptr) << "nothing kept yet";
    cache.Keep(Entry(kSvg), picture.get());
    Surface kept(cache.Find(Entry(kSvg), 200, 120), &FreePicture);
    ASSERT_TRUE(kept);
    EXPECT_TRUE(SamePixels(picture.get(), kept.get()));
}

TEST_F(PictureCacheTest, AnotherSizeOrAnEditedPictureIsAMiss) {
    Surface picture = Rasterize(kSvg, 200, 120);
    cache.Keep(Entry(kSvg), picture.get());
    EXPECT_EQ(cache.Find(Entry(kSvg, 100, 60), 100, 60), nullptr);
    // Here the name is that of the 200 × 120 entry, so the size asked for must be checked against
    // the entry itself and not only through its name.
    EXPECT_EQ(cache.Find(Entry(kSvg), 100, 60), nullptr) << "an entry of another size";
    std::string edited = kSvg;
    // The new colour is as long as the old one, so the length of the text cannot tell the two
    // pictures apart.
    edited.replace(edited.find("FF8FAB"), 6, "8FD3FF");
    EXPECT_EQ(cache.Find(Entry(edited), 200, 120), nullptr);
}

TEST_F(PictureCacheTest, ADamagedEntryIsAMissNotAPicture) {
    Surface picture = Rasterize(kSvg, 200, 120);
    cache.Keep(Entry(kSvg), picture.get());
    // With exactly one file in the folder, the first one the iterator gives below is the entry.
    ASSERT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1) << "no part file left behind";
    fs::path entry = fs::directory_iterator(folder)->path();
    // Half a file may still begin like a good entry, while the text written next is wrong from its
    // first byte; both have to miss.
    fs::resize_file(entry, fs::file_size(entry) / 2);
    EXPECT_EQ(cache.Find(Entry(kSvg), 200, 120), nullptr);
    { std::ofstream(entry, std::ios::binary) << "not a picture"; }
    EXPECT_EQ(cache.Find(Entry(kSvg), 200, 120), nullptr);
}

// A picture found is read in place from its file; an entry written again meanwhile is a
// new file, so the picture in use stays as it was.
TEST_F(PictureCacheTest, APictureInUseOutlivesItsEntryWrittenAgain) {
    Surface first = Rasterize(kSvg, 200, 120);
    cache.Keep(Entry(kSvg), first.get());
    Surface inUse(cache.Find(Entry(kSvg), 200, 120), &FreePicture);
    ASSERT_TRUE(inUse);
    Surface other(SDL_CreateRGBSurfaceWithFormat(0, 200, 120, 32, SDL_PIXELFORMAT_RGBA32), &FreePicture);
    SDL_FillRect(other.get(), nullptr, SDL_MapRGBA(other->format, 1, 2, 3, 255));
    // Same name and size but other pixels, so this replaces the entry while inUse still reads the
    // old one.
    cache.Keep(Entry(kSvg), other.get());
    EXPECT_TRUE(SamePixels(inUse.get(), first.get()));
    Surface now(cache.Find(Entry(kSvg), 200, 120), &FreePicture);
    ASSERT_TRUE(now);
    EXPECT_TRUE(SamePixels(now.get(), other.get()));
}

// A cache built without a folder must accept Keep and then miss, so callers need no separate path
// for it.
TEST(PictureCacheWithoutFolder, KeepsNothing) {
    PictureCache none;
    Surface picture = Rasterize(kSvg, 200, 120);
    none.Keep(Entry(kSvg), picture.get());
    EXPECT_EQ(none.Find(Entry(kSvg), 200, 120), nullptr);
}

}  // namespace
}  // namespace eng::sdl
