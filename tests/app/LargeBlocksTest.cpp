// SDL's memory on huge pages: blocks made before and after the switch are all freed by
// the same allocator, a cleared block reads zero and a grown one keeps what it held.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>

#include "engine/sdl/LargeBlocksOnHugePages.h"

namespace eng::sdl {
namespace {

TEST(LargeBlocksTest, BlocksFromBeforeAndAfterTheSwitchAreUsableAndFreed) {
    constexpr size_t kSmall = 64, kLarge = 12u << 20;
    auto* before = static_cast<unsigned char*>(SDL_malloc(kLarge));
    ASSERT_NE(before, nullptr);
    std::memset(before, 7, kLarge);
    PutLargeBlocksOnHugePages();

    auto* cleared = static_cast<unsigned char*>(SDL_calloc(kLarge / 4, 4));
    ASSERT_NE(cleared, nullptr);
    EXPECT_EQ(cleared[0], 0);
    EXPECT_EQ(cleared[kLarge / 2], 0);
    EXPECT_EQ(cleared[kLarge - 1], 0);

    auto* grown = static_cast<unsigned char*>(SDL_malloc(kSmall));
    ASSERT_NE(grown, nullptr);
    for (size_t i = 0; i < kSmall; ++i) grown[i] = static_cast<unsigned char>(i);
    grown = static_cast<unsigned char*>(SDL_realloc(grown, kLarge));
    ASSERT_NE(grown, nullptr);
    for (size_t i = 0; i < kSmall; ++i) ASSERT_EQ(grown[i], static_cast<unsigned char>(i));
    grown[kLarge - 1] = 1;

    EXPECT_EQ(before[kLarge - 1], 7);
    SDL_free(before);
    SDL_free(cleared);
    SDL_free(grown);
    SDL_free(nullptr);
}

TEST(LargeBlocksTest, AScreenSizedSurfaceHoldsItsPixels) {
    PutLargeBlocksOnHugePages();
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1080, 2400, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr);
    const auto* pixels = static_cast<const Uint32*>(s->pixels);
    EXPECT_EQ(pixels[0], 0u);
    EXPECT_EQ(pixels[1080 * 2400 - 1], 0u);
    SDL_Rect last{1079, 2399, 1, 1};
    ASSERT_EQ(SDL_FillRect(s, &last, 0x11223344u), 0);
    EXPECT_EQ(static_cast<const Uint32*>(s->pixels)[1080 * 2400 - 1], 0x11223344u);
    SDL_FreeSurface(s);
}

}  // namespace
}  // namespace eng::sdl
