// How a picture's pixels are made is decided in one place, once a job: read back from the
// disk cache where it is there, else in bands (a large picture, or a cut of one), else in
// one go; a file that is not SVG is decoded, one that cannot be read is said to be so.
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/sdl/pictures/PictureCache.h"
#include "engine/sdl/pictures/PictureJob.h"
#include "TranslucentCircle.h"
#include "tests/support/ProcessTestFolder.h"

namespace eng::sdl {
namespace {
namespace fs = std::filesystem;
using Road = PictureJob::Road;
const std::string kMenu = std::string(PASTELLE_ASSETS_DIR) + "/Resources/Pastelle/Sprite/Background/Menu.svg";

class PictureJobTest : public ::testing::Test {
protected:
    PictureJobTest() {
        fs::remove_all(folder);
        fs::create_directories(folder);
        std::ofstream(circle, std::ios::binary) << pastelle::test::kTranslucentCircleSvg;
        // A root tag in percent cannot be rewritten to draw a part of the picture.
        std::ofstream(percent, std::ios::binary) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="100%" )"
                                                    R"(height="100%" viewBox="0 0 10 10"><rect width="10" )"
                                                    R"(height="10" fill="#FF8FAB"/></svg>)";
    }
    std::unique_ptr<PictureJob> Planned(const std::string& file, int width, int height, const PictureCut& cut = {}) {
        auto job = std::make_unique<PictureJob>(PictureKey::Of(file, width, height, cut));
        job->Plan(cache);
        job->ReadyToDraw();
        return job;
    }
    fs::path folder = ProcessTestFolder("picture-job");
    std::string circle = (folder / "Circle.svg").string(), percent = (folder / "Percent.svg").string();
    PictureCache cache{(folder / "cache").string()};
};

TEST_F(PictureJobTest, OnePlanChoosesTheRoad) {
    const PictureCut cut{210, 160, 540, 960};
    struct Case {
        const char* what;
        std::string file;
        int width, height;
        PictureCut cut;
        Road road;
        int steps;
        PictureCut made;
        bool written;
    } cases[] = {
        {"a backdrop, in as many bands as its size is worth", kMenu, 540, 960, {}, Road::Banded, 8, {}, true},
        {"a cut of one, in the bands of the whole picture that show", kMenu, 960, 1280, cut, Road::Banded, 6, cut,
            true},
        {"small enough for one go", circle, 150, 90, {}, Road::InOneGo, 1, {}, true},
        {"too small to be worth a file", circle, 60, 36, {}, Road::InOneGo, 1, {}, false},
        {"a root tag that cannot be cut: the whole picture", percent, 400, 400, {0, 0, 200, 400}, Road::InOneGo, 1, {},
            true},
        {"not SVG: decoded at its own size", PASTELLE_TEST_FIXTURES "/app/Resources/Board/Sun.png", 300, 300, {},
            Road::Decoded, 1, {}, false},
        {"a file that is not there", (folder / "Missing.svg").string(), 100, 100, {}, Road::Unreadable, 0, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto job = Planned(c.file, c.width, c.height, c.cut);
        EXPECT_EQ(job->PlannedRoad(), c.road);
        EXPECT_EQ(job->Steps(), c.steps);
        EXPECT_EQ(job->Cut(), c.made);
        EXPECT_EQ(!job->Entry().empty(), c.written);
    }
}

// Once made and written, the next job of the key reads it back, unless its file is not
// to be looked for (it did not read after all): then it is made again, and written anew.
TEST_F(PictureJobTest, APictureWrittenIsReadBackNextTime) {
    auto first = Planned(kMenu, 540, 960);
    ASSERT_EQ(first->PlannedRoad(), Road::Banded);
    for (int step = 0; step < first->Steps(); ++step) first->Draw(step);
    PictureJob::Pixels made = first->Take();
    ASSERT_TRUE(made.surface);
    cache.Write(first->Entry(), made.surface, made.bounds);
    SDL_FreeSurface(made.surface);

    auto next = Planned(kMenu, 540, 960);
    EXPECT_EQ(next->PlannedRoad(), Road::Cached);
    EXPECT_EQ(next->Steps(), 0);
    ASSERT_TRUE(next->Cached());
    EXPECT_EQ(next->Cached()->Part(), made.bounds);
    next->Plan(cache, false);
    next->ReadyToDraw();
    EXPECT_EQ(next->PlannedRoad(), Road::Banded);
    EXPECT_EQ(next->Steps(), 8);
    EXPECT_EQ(next->Entry(), first->Entry());
}

}  // namespace
}  // namespace eng::sdl
