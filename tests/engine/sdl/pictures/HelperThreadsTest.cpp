// A frame's pictures at a phone's own pixels are made whatever helper threads there are:
// none (a web page without threads, where every task runs on its poster), one or many,
// with the same pixels. A picture of a million pixels or more is drawn in bands straight
// into its texture, which the renderer's thread hands over to whichever thread draws.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/sdl/pictures/BackgroundTasks.h"
#include "engine/sdl/pictures/SpriteTextures.h"
#include "TranslucentCircle.h"
#include "tests/support/ProcessTestFolder.h"

namespace eng::sdl {
namespace {
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
constexpr int kWidth = 1080, kHeight = 2400;
const std::string kMenu = std::string(PASTELLE_ASSETS_DIR) + "/Resources/Pastelle/Sprite/Background/Menu.svg";

// What a texture shows, copied as it is at its place onto a clear target.
struct Shown {
    SpriteTexture made;
    Surface pixels{nullptr, &SDL_FreeSurface};
};

Shown Show(SDL_Renderer* renderer, SDL_Surface* target, const SpriteTexture& made) {
    Shown shown{made};
    if (!made) return shown;
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_NONE);
    SDL_Rect at{made.left, made.top, made.width, made.height};
    SDL_RenderCopy(renderer, made.texture, nullptr, &at);
    shown.pixels = Surface(SDL_ConvertSurface(target, target->format, 0), &SDL_FreeSurface);
    return shown;
}

bool SamePixels(const SDL_Surface* a, const SDL_Surface* b) {
    if (!a || !b || a->w != b->w || a->h != b->h || a->pitch != b->pitch) return false;
    return std::memcmp(a->pixels, b->pixels, size_t(a->pitch) * size_t(a->h)) == 0;
}

TEST(HelperThreads, APoolSaysTheThreadsItStarted) {
    for (size_t threads : {size_t(0), size_t(1), size_t(5)}) {
        BackgroundTasks tasks(threads);
        EXPECT_EQ(tasks.Threads(), threads);
    }
    // With none, a task runs at once on its poster.
    BackgroundTasks none(0);
    bool ran = false;
    none.Post([&] { ran = true; });
    EXPECT_TRUE(ran);
}

TEST(HelperThreads, AFramesPicturesHaveTheSamePixelsOnNoneOneOrManyHelpersAndMadeAStepAtATime) {
    const auto folder = ProcessTestFolder("helper-threads");
    std::filesystem::create_directories(folder);
    const std::string circle = (folder / "Circle.svg").string();
    std::ofstream(circle, std::ios::binary) << pastelle::test::kTranslucentCircleSvg;
    const std::vector<SpriteTextures::Request> frame = {
        {&kMenu, kWidth, kHeight},                                   // a backdrop, drawn into its texture
        {&kMenu, kWidth + 300, kHeight, {150, 0, kWidth, kHeight}},  // its bleed cut off
        {&circle, kWidth, kWidth},                                   // drawn into its texture, not whole
        {&circle, 300, 180},                                         // small, whole at once
    };
    Surface target(
        SDL_CreateRGBSurfaceWithFormat(0, kWidth + 300, kHeight, 32, SDL_PIXELFORMAT_RGBA32), &SDL_FreeSurface);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target.get());
    ASSERT_TRUE(renderer);
    std::vector<Shown> first;
    // The last: no helper, every call of PrepareWithin drawing one step (a page's thread
    // given back between them).
    constexpr size_t kInSteps = 100;
    for (size_t threads : {size_t(0), size_t(1), size_t(8), kInSteps}) {
        SCOPED_TRACE(threads == kInSteps ? std::string("a step a call") : std::to_string(threads) + " helpers");
        BackgroundTasks helpers(threads == kInSteps ? 0 : threads);
        SpriteTextures textures(renderer, helpers);
        if (threads != kInSteps) {
            textures.Prepare(frame);
        } else {
            int calls = 1;
            double share = 0;
            for (; !textures.PrepareWithin(frame, std::chrono::steady_clock::now()); ++calls) {
                EXPECT_GT(textures.ShareMade(), share) << "each call draws a step";
                share = textures.ShareMade();
                EXPECT_TRUE(std::any_of(frame.begin(), frame.end(),
                    [&](const SpriteTextures::Request& r) { return !textures.Made(*r.file, r.width, r.height, r.cut); }))
                    << "not all made before the last call";
            }
            EXPECT_GT(calls, 4) << "the backdrop's bands are drawn over several calls";
            EXPECT_EQ(textures.ShareMade(), 1.0);
        }
        for (size_t i = 0; i < frame.size(); ++i) {
            SCOPED_TRACE("picture " + std::to_string(i));
            const SpriteTextures::Request& r = frame[i];
            std::optional<SpriteTexture> made = textures.Made(*r.file, r.width, r.height, r.cut);
            ASSERT_TRUE(made && *made) << "made by Prepare";
            Shown shown = Show(renderer, target.get(), *made);
            ASSERT_TRUE(shown.pixels);
            if (first.size() < frame.size()) {
                first.push_back(std::move(shown));
                continue;
            }
            const SpriteTexture& was = first[i].made;
            EXPECT_EQ(made->opaque, was.opaque);
            EXPECT_EQ(made->pictureWidth, was.pictureWidth);
            EXPECT_EQ(made->pictureHeight, was.pictureHeight);
            EXPECT_EQ(made->left, was.left);
            EXPECT_EQ(made->top, was.top);
            EXPECT_EQ(made->width, was.width);
            EXPECT_EQ(made->height, was.height);
            EXPECT_TRUE(SamePixels(shown.pixels.get(), first[i].pixels.get()));
        }
    }
    SDL_DestroyRenderer(renderer);
}

}  // namespace
}  // namespace eng::sdl
