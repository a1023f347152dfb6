// Rasterized pictures kept on disk: what comes back is what was kept, pixel for pixel,
// and an entry is never taken for another picture, size or a damaged file.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/sdl/PictureCache.h"

namespace eng::sdl {
namespace {
namespace fs = std::filesystem;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

const std::string kSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="60" viewBox="0 0 100 60">)"
    R"(<circle cx="40" cy="30" r="25" fill="#FF8FAB" opacity="0.7"/></svg>)";

Surface Rasterize(const std::string& svg, int w, int h) {
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), int(svg.size()));
    Surface s(IMG_LoadSizedSVG_RW(rw, w, h), &SDL_FreeSurface);
    SDL_RWclose(rw);
    return s;
}

std::string Entry(const std::string& svg, int w = 200, int h = 120) { return PictureCache::EntryName(svg, w, h); }

bool SamePixels(const SDL_Surface* a, const SDL_Surface* b) {
    if (a->w != b->w || a->h != b->h || a->format->format != b->format->format) return false;
    for (int y = 0; y < a->h; ++y)
        if (std::memcmp(static_cast<const char*>(a->pixels) + y * a->pitch, static_cast<const char*>(b->pixels) + y * b->pitch,
                        size_t(a->w) * 4) != 0)
            return false;
    return true;
}

class PictureCacheTest : public ::testing::Test {
protected:
    void TearDown() override { fs::remove_all(folder); }
    fs::path folder = fs::temp_directory_path() / ("pastelle-pictures-" + std::to_string(::getpid()));
    PictureCache cache{folder.string()};
};

TEST_F(PictureCacheTest, GivesBackTheKeptPicturePixelForPixel) {
    Surface picture = Rasterize(kSvg, 200, 120);
    ASSERT_TRUE(picture);
    EXPECT_EQ(cache.Find(Entry(kSvg), 200, 120), nullptr) << "nothing kept yet";
    cache.Keep(Entry(kSvg), picture.get());
    Surface kept(cache.Find(Entry(kSvg), 200, 120), &SDL_FreeSurface);
    ASSERT_TRUE(kept);
    EXPECT_TRUE(SamePixels(picture.get(), kept.get()));
}

TEST_F(PictureCacheTest, AnotherSizeOrAnEditedPictureIsAMiss) {
    Surface picture = Rasterize(kSvg, 200, 120);
    cache.Keep(Entry(kSvg), picture.get());
    EXPECT_EQ(cache.Find(Entry(kSvg, 100, 60), 100, 60), nullptr);
    EXPECT_EQ(cache.Find(Entry(kSvg), 100, 60), nullptr) << "an entry of another size";
    std::string edited = kSvg;
    edited.replace(edited.find("FF8FAB"), 6, "8FD3FF");
    EXPECT_EQ(cache.Find(Entry(edited), 200, 120), nullptr);
}

TEST_F(PictureCacheTest, ADamagedEntryIsAMissNotAPicture) {
    Surface picture = Rasterize(kSvg, 200, 120);
    cache.Keep(Entry(kSvg), picture.get());
    ASSERT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1) << "no part file left behind";
    fs::path entry = fs::directory_iterator(folder)->path();
    fs::resize_file(entry, fs::file_size(entry) / 2);
    EXPECT_EQ(cache.Find(Entry(kSvg), 200, 120), nullptr);
    { std::ofstream(entry, std::ios::binary) << "not a picture"; }
    EXPECT_EQ(cache.Find(Entry(kSvg), 200, 120), nullptr);
}

// The next run reads the first frame's pictures back ahead of time, so that a picture
// whose file is gone by the time it is asked for still comes back; only those the first
// frame asked for are read ahead.
TEST_F(PictureCacheTest, TheFirstFramesPicturesAreReadAheadNextTime) {
    Surface picture = Rasterize(kSvg, 200, 120);
    cache.Keep(Entry(kSvg), picture.get());
    Surface asked(cache.Find(Entry(kSvg), 200, 120), &SDL_FreeSurface);  // asked before the first frame is drawn
    std::string later = kSvg + "<!-- after the first frame -->";
    cache.FirstFrameDrawn();
    cache.Keep(Entry(later), picture.get());
    ASSERT_TRUE(fs::exists(folder / PictureCache::kFirstFrameList));

    PictureCache next(folder.string());
    EXPECT_EQ(next.Find(Entry("<svg/>", 10, 10), 10, 10), nullptr);  // waits until the reading ahead is done
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".rgba") fs::remove(entry.path());
    Surface again(next.Find(Entry(kSvg), 200, 120), &SDL_FreeSurface);
    ASSERT_TRUE(again);
    EXPECT_TRUE(SamePixels(picture.get(), again.get()));
    EXPECT_EQ(next.Find(Entry(later), 200, 120), nullptr) << "not on the first frame: not read ahead";
    EXPECT_EQ(next.Find(Entry(kSvg), 200, 120), nullptr) << "handed out once, then read from disk";
}

TEST(PictureCacheWithoutFolder, KeepsNothing) {
    PictureCache none;
    Surface picture = Rasterize(kSvg, 200, 120);
    none.Keep(Entry(kSvg), picture.get());
    EXPECT_EQ(none.Find(Entry(kSvg), 200, 120), nullptr);
}

}  // namespace
}  // namespace eng::sdl
