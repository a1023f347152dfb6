// Large pictures drawn in bands of rows on several threads: through the real SVG reader,
// on our own art, the bands put together are the picture drawn whole, within the
// reader's rounding, and the picture is kept on disk once its last band is done.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/sdl/BandedPicture.h"
#include "engine/sdl/PictureCache.h"
#include "engine/sdl/SurfaceRows.h"

namespace eng::sdl {
namespace {
namespace fs = std::filesystem;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Ends in a slash, so that a file's path below Resources can be appended as it is.
const std::string kArt = std::string(PASTELLE_ASSETS_DIR) + "/Resources/";

// The reference for the banded picture: one call of the SVG reader for the whole box. Gives a null
// surface when the file cannot be opened, which the caller asserts on.
Surface Whole(const std::string& file, int width, int height) {
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    if (!rw) return Surface(nullptr, &SDL_FreeSurface);
    // The reader keeps the picture's proportions, so its surface can be smaller than the box;
    // ExactSize takes that surface over and returns one of the full size. The reader leaves the
    // stream open, so it is closed here.
    Surface whole(ExactSize(IMG_LoadSizedSVG_RW(rw, width, height), width, height), &SDL_FreeSurface);
    SDL_RWclose(rw);
    return whole;
}

// The largest difference of one channel between two pictures of one size and format.
int LargestDifference(const SDL_Surface* a, const SDL_Surface* b) {
    // Two bytes differ by 255 at most, so 256 fails every limit and marks pictures that cannot be
    // compared.
    if (a->w != b->w || a->h != b->h || a->format->format != b->format->format) return 256;
    int most = 0;
    for (int y = 0; y < a->h; ++y) {
        // Rows are found by each surface's own pitch, since two surfaces of one width may still
        // pad their rows differently.
        auto* p = static_cast<const unsigned char*>(a->pixels) + y * a->pitch;
        auto* q = static_cast<const unsigned char*>(b->pixels) + y * b->pitch;
        // Four bytes a pixel, so both pictures must be in a 32-bit format. The bytes are
        // subtracted as int: 3 - 5 gives -2, not 254.
        for (int x = 0; x < a->w * 4; ++x) most = std::max(most, std::abs(p[x] - q[x]));
    }
    return most;
}

// Draws every band on a thread of its own. Draw returns whether its band was the last to finish,
// and the sum of these answers must be 1: a 0 would mean nobody completed the picture, a 2 that it
// was completed twice.
Surface DrawOnThreads(BandedPicture& picture) {
    std::atomic<int> last{0};
    std::vector<std::thread> threads;
    for (int band = 0; band < picture.Bands(); ++band)
        threads.emplace_back([&picture, &last, band] { last += picture.Draw(band); });
    // Take must wait for all the joins: until then the threads still draw into the picture and add
    // to the counter, both held by reference.
    for (auto& t : threads) t.join();
    EXPECT_EQ(last, 1) << "one band, whichever, is told it was the last";
    return Surface(picture.Take(), &SDL_FreeSurface);
}

class BandedPictureTest : public ::testing::Test {
protected:
    // The tests of one process share the folder's name, and two of them plan Menu.svg at 540 ×
    // 960. If the first left its picture behind, Plan would return null in the second.
    void TearDown() override { fs::remove_all(folder); }
    // Declared before the cache, whose initialiser reads it, since members are built in the order
    // of declaration. The process id keeps runs at the same time apart.
    fs::path folder = fs::temp_directory_path() / ("pastelle-bands-" + std::to_string(::getpid()));
    PictureCache cache{folder.string()};
};

TEST_F(BandedPictureTest, BandsTogetherAreThePictureDrawnWhole) {
    struct Case {
        const char* file;
        int width, height;
    } cases[] = {
        {"Pastelle/Sprite/Background/Menu.svg", 540, 960},
        {"ORI-Tovarin/Sprite/Background/Background-0.svg", 960, 540},
        // Boxes of other proportions: columns or rows beyond the picture stay transparent.
        {"Pastelle/Sprite/Background/Menu.svg", 600, 960},
        {"ORI-Tovarin/Sprite/Background/Background-0.svg", 960, 700},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " at " + std::to_string(c.width) + "x" + std::to_string(c.height));
        // Each file comes twice at different sizes. The first is already kept when the second is
        // planned, yet Plan must still return a picture, because a kept one counts only for its
        // own size.
        auto banded = BandedPicture::Plan(kArt + c.file, c.width, c.height, 4, cache);
        ASSERT_TRUE(banded);
        EXPECT_EQ(banded->Bands(), 4);
        Surface bands = DrawOnThreads(*banded);
        Surface whole = Whole(kArt + c.file, c.width, c.height);
        ASSERT_TRUE(bands && whole);
        EXPECT_LE(LargestDifference(bands.get(), whole.get()), 1);
    }
}

TEST_F(BandedPictureTest, KeptOnceDoneAndThenReadBackInsteadOfCutAgain) {
    const std::string file = kArt + "Pastelle/Sprite/Background/Menu.svg";
    auto banded = BandedPicture::Plan(file, 540, 960, 4, cache);
    ASSERT_TRUE(banded);
    Surface drawn = DrawOnThreads(*banded);
    ASSERT_TRUE(drawn);

    size_t size = 0;
    std::unique_ptr<void, decltype(&SDL_free)> source(SDL_LoadFile(file.c_str(), &size), &SDL_free);
    // The cache is asked by the bytes of the SVG and the size, not by the path, so the source is
    // loaded here first.
    Surface kept(cache.Find(std::string_view(static_cast<const char*>(source.get()), size), 540, 960), &SDL_FreeSurface);
    ASSERT_TRUE(kept) << "the thread of the last band keeps the picture";
    EXPECT_EQ(LargestDifference(drawn.get(), kept.get()), 0);
    EXPECT_EQ(BandedPicture::Plan(file, 540, 960, 4, cache), nullptr) << "kept: reading it back is quicker";
    // Nothing was kept at 270 × 480, so this null comes from the band count alone.
    EXPECT_EQ(BandedPicture::Plan(file, 270, 480, 1, cache), nullptr) << "one band is the picture whole";
}

TEST(ExactSize, CutsOrWidensInTheReadersOwnFormat) {
    // A picture cut to size keeps the reader's format, which is the one the cache keeps.
    Surface read(SDL_CreateRGBSurfaceWithFormat(0, 5, 3, 32, SDL_PIXELFORMAT_RGBA32), &SDL_FreeSurface);
    SDL_FillRect(read.get(), nullptr, SDL_MapRGBA(read->format, 10, 20, 30, 255));
    // From 5 × 3 to 4 × 5 both cases happen at once: the fifth column is cut and two rows are
    // added. ExactSize takes ownership of what it is given, hence release().
    Surface exact(ExactSize(read.release(), 4, 5), &SDL_FreeSurface);
    ASSERT_TRUE(exact);
    EXPECT_EQ(exact->format->format, Uint32(SDL_PIXELFORMAT_RGBA32));
    ASSERT_EQ(exact->w, 4);
    ASSERT_EQ(exact->h, 5);
    // The pitch counts bytes, so it is divided by 4 to step in whole pixels.
    auto pixel = [&](int x, int y) { return static_cast<const Uint32*>(exact->pixels)[y * exact->pitch / 4 + x]; };
    // Column 3 and row 2 are the last that both sizes have, so this corner shows that the copy
    // reaches to the edge.
    EXPECT_EQ(pixel(3, 2), SDL_MapRGBA(exact->format, 10, 20, 30, 255));
    EXPECT_EQ(pixel(3, 3), 0u) << "rows the reader did not give stay transparent";
}

}  // namespace
}  // namespace eng::sdl
