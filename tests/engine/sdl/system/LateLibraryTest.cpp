// Libraries opened at run time: why one cannot be used names it and is said once, every
// thread gets the one set of functions, and a start with every picture kept opens SDL_ttf
// for its texts but never SDL_image.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "PlayerProcess.h"
#include "engine/sdl/pictures/ImageLibrary.h"
#include "engine/sdl/system/LateLibrary.h"
#include "tests/support/TestCaseFolder.h"

namespace eng::sdl {
namespace {

// Three library descriptions each fail at a later step than the one before: opening the file,
// finding a function, starting. LateLoad takes such a type, opens its kFile, lets Find fill the
// function pointers and calls Start where there is one. The outcome is kept for each type across
// the process, so the first test's calls build on one another. The other tests use the real
// ImageLibrary, from many threads and through whole runs of the game.
struct NoSuchLibrary {
    void (*Nothing)() = nullptr;
    bool Find(LateLibrary& library) { return library.Find("Nothing", Nothing); }
    static constexpr const char* kFile = "libpastelle-no-such-library.so.0";
};

// Names a library that does open, so that only the lookup of the function can fail.
struct NoSuchFunction {
    void (*Nothing)() = nullptr;
    bool Find(LateLibrary& library) { return library.Find("IMG_NoSuchFunction", Nothing); }
    static constexpr const char* kFile = ImageLibrary::kFile;
};

// The file and IMG_Init are both found here, so loading gets as far as Start, whose reason must
// come back unchanged.
struct CannotStart {
    decltype(&IMG_Init) Init = nullptr;
    bool Find(LateLibrary& library) { return library.Find("IMG_Init", Init); }
    bool Start(std::string& whyNot) {
        whyNot = "it would not start";
        return false;
    }
    static constexpr const char* kFile = ImageLibrary::kFile;
};

// SDL's log lines while it lives.
class SdlLogCapture {
public:
    SdlLogCapture() {
        // The former function and its data are read first, as the destructor must put both back.
        SDL_LogGetOutputFunction(&m_was, &m_wasData);
        SDL_LogSetOutputFunction(
            [](void* lines, int, SDL_LogPriority, const char* line) {
                static_cast<std::vector<std::string>*>(lines)->push_back(line);
            },
            &m_lines);
    }
    ~SdlLogCapture() { SDL_LogSetOutputFunction(m_was, m_wasData); }
    const std::vector<std::string>& Lines() const { return m_lines; }

private:
    SDL_LogOutputFunction m_was = nullptr;
    void* m_wasData = nullptr;
    std::vector<std::string> m_lines;
};

TEST(LateLibrary, WhyALibraryCannotBeUsedNamesItAndIsSaidOnce) {
    std::string whyNot;
    EXPECT_EQ(LateLoad<NoSuchLibrary>(whyNot), nullptr);
    // Only the beginning is compared, since the loader's own words follow the colon.
    EXPECT_EQ(whyNot.rfind("libpastelle-no-such-library.so.0 cannot be loaded: ", 0), 0u) << whyNot;
    EXPECT_TRUE(LateLoadEnded<NoSuchLibrary>());

    SdlLogCapture log;
    EXPECT_EQ(LateLoadOrSay<NoSuchLibrary>("nothing is drawn"), nullptr);
    EXPECT_EQ(LateLoadOrSay<NoSuchLibrary>("nothing is drawn"), nullptr);
    // The load had already failed before the capture began, yet the first of the two calls still
    // logs it and the second adds nothing.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0], "nothing is drawn: " + whyNot);
    EXPECT_EQ(SDL_GetError(), whyNot) << "what fails next reports the reason as its own";

    std::string noFunction, notStarted;
    EXPECT_EQ(LateLoad<NoSuchFunction>(noFunction), nullptr);
    EXPECT_EQ(noFunction, "libSDL2_image-2.0.so.0 has no IMG_NoSuchFunction");
    EXPECT_EQ(LateLoad<CannotStart>(notStarted), nullptr);
    EXPECT_EQ(notStarted, "it would not start");
}

TEST(LateLibrary, EveryThreadGetsTheOneSetOfFunctions) {
    std::vector<const ImageLibrary*> got(8, nullptr);
    {
        // Leaving this block joins the threads, so every element is written before it is read.
        // Each thread writes only its own element.
        std::vector<std::jthread> threads;
        for (auto& g : got) threads.emplace_back([&g] { g = ImageLibrary::Get(); });
    }
    ASSERT_NE(got[0], nullptr) << SDL_GetError();
    for (const ImageLibrary* g : got) EXPECT_EQ(g, got[0]);
    EXPECT_NE(got[0]->LoadSizedSVG_RW, nullptr);
}

TEST(LateLibrary, AStartWithEveryPictureKeptOpensTheFontLibraryButNotTheImageLibrary) {
    // Not in the runs' own folder, which each run empties.
    std::vector<std::string> args{"--cache-dir", TestCaseFolder("kept").string()};
    pastelle::test::PlayerRun first = pastelle::test::RunGame("frames 1\n", args);
    ASSERT_EQ(first.exitStatus, 0) << first.errors;
    // The loader's own account of every library it loads, on standard error.
    setenv("LD_DEBUG", "files", 1);
    pastelle::test::PlayerRun kept = pastelle::test::RunGame("frames 1\n", args);
    unsetenv("LD_DEBUG");
    ASSERT_EQ(kept.exitStatus, 0) << kept.errors;
    // Finding this line also shows that the loader's account was captured, without which the next
    // check would prove nothing.
    EXPECT_NE(kept.errors.find("file=libSDL2_ttf-2.0.so.0"), std::string::npos);
    EXPECT_EQ(kept.errors.find("file=libSDL2_image-2.0.so.0"), std::string::npos);
}

}  // namespace
}  // namespace eng::sdl
