// The game's screens on phones and tablets of every shape: the real player plays the
// start menu, the sticker game and the egg game headless at each shape of the table, and
// what its screenshots and its `dump` lines show is held against the same screens on the
// reference shape, a 9:16 portrait phone (the egg game turned to landscape, 16:9).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "Picture.h"
#include "PlayerProcess.h"

namespace pastelle::test {
namespace {

// The hub's main camera and the egg game's UI camera clear the screen with these; neither
// may show more on another shape than on the reference one.
const Rgb kHubClear = Hex(0xFFF6E5), kEggClear = Hex(0x314D79);

// Each screen is shot and dumped once, in this order.
constexpr const char* kScript = R"(frames 2
shot start.png
dump
tap Button_Pastelle
wait 0.5
tap Item_Background6
wait 0.3
shot backgrounds.png
dump
tap Button_Sticker
wait 0.3
tap Button_Select1
tap Item_Animal1
tap Item_Animal3
wait 0.3
shot stickers.png
dump
tap Button_Save
wait 0.5
shot saved.png
dump
tap Button_Back
tap Button_Back
tap Button_Back
wait 0.5
tap Button_Egg
wait 1
shot egg-start.png
dump
tap Button-StartGame
wait 0.6
shot egg-colours.png
dump
tap Button-Next
tap Button-Next
tap Button-Next
wait 0.3
shot egg-parts.png
dump
tap Button-Next
tap Button-Next
tap Button-Next
tap Button-Next
tap Button-Finish
wait 1
shot egg-end.png
dump
quit
)";

struct Screen {
    const char* shot;
    bool egg;          // the egg game, in landscape
    const char* tray;  // the sticker pages' picking tray, below the card
};
const Screen kScreens[] = {
    {"start.png", false, nullptr},
    {"backgrounds.png", false, "Panel_Background/Image_Tray"},
    {"stickers.png", false, "Empty_Select/Image_Bg"},
    {"saved.png", false, "Panel_End/Image_Bg"},
    {"egg-start.png", true, nullptr},
    {"egg-colours.png", true, nullptr},
    {"egg-parts.png", true, nullptr},
    {"egg-end.png", true, nullptr},
};

struct Box {
    std::string obj, kind;
    double x = 0, y = 0, w = 0, h = 0;
    double Right() const { return x + w; }
    double Bottom() const { return y + h; }
    double CentreY() const { return y + h / 2; }
    bool Target() const { return kind == "button" || kind == "toggle"; }
};

bool Overlap(const Box& a, const Box& b) {
    constexpr double kTouch = 0.5;  // rounding: rectangles that only touch do not overlap
    return std::min(a.Right(), b.Right()) - std::max(a.x, b.x) > kTouch &&
        std::min(a.Bottom(), b.Bottom()) - std::max(a.y, b.y) > kTouch;
}
bool Same(const Box& a, const Box& b) {
    auto near = [](double p, double q) { return std::abs(p - q) < 0.5; };
    return near(a.x, b.x) && near(a.y, b.y) && near(a.w, b.w) && near(a.h, b.h);
}
bool EndsWith(const std::string& s, const std::string& end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// What one run of the script saw: for each screen, its dump lines and its screenshot.
struct Played {
    std::vector<std::vector<Box>> dumps;
    std::vector<Picture> shots;
};

Played Play(int width, int height) {
    // Without motion, so that every shot shows the screen at rest.
    PlayerRun run = RunGame(
        kScript, {"--host", "none", "--no-motion", "--size", std::to_string(width) + "x" + std::to_string(height)});
    EXPECT_EQ(run.exitStatus, 0) << run.errors;
    Played played;
    double frame = -1;
    for (const nlohmann::json& line : run.Events("ui")) {
        if (line["f"].get<double>() != frame) played.dumps.emplace_back();
        frame = line["f"].get<double>();
        const auto& r = line["rect"];
        played.dumps.back().push_back({line["obj"].get<std::string>(), line["kind"].get<std::string>(),
            r[0].get<double>(), r[1].get<double>(), r[2].get<double>(), r[3].get<double>()});
    }
    for (const Screen& s : kScreens) played.shots.emplace_back(run.folder / s.shot);
    std::filesystem::remove_all(run.folder);
    EXPECT_EQ(played.dumps.size(), std::size(kScreens)) << "one dump a screen";
    played.dumps.resize(std::size(kScreens));
    return played;
}

const Played& Reference() {
    static const Played reference = Play(540, 960);
    return reference;
}

enum class Edge { Top, Bottom, Left, Right };
const char* Name(Edge e) {
    return e == Edge::Top ? "top" : e == Edge::Bottom ? "bottom" : e == Edge::Left ? "left" : "right";
}

// The colour of the strip along an edge (1.5% of the screen deep) when all of it is that
// one colour: a flat band.
std::optional<Rgb> FlatBand(const Picture& p, Edge edge) {
    bool rows = edge == Edge::Top || edge == Edge::Bottom;
    int depth = std::max(2, int((rows ? p.Height() : p.Width()) * 0.015));
    int x0 = edge == Edge::Right ? p.Width() - depth : 0, y0 = edge == Edge::Bottom ? p.Height() - depth : 0;
    int x1 = rows || edge == Edge::Right ? p.Width() : depth, y1 = !rows || edge == Edge::Bottom ? p.Height() : depth;
    Rgb first = p.At(x0, y0);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (!Near(p.At(x, y), first, 2)) return std::nullopt;
    return first;
}

double Share(const Picture& p, Rgb colour) {
    long count = 0;
    for (int y = 0; y < p.Height(); ++y)
        for (int x = 0; x < p.Width(); ++x) count += p.At(x, y) == colour;
    return double(count) / (double(p.Width()) * p.Height());
}

void CheckPicture(const Picture& shot, const Picture& reference, const Screen& screen, int width, int height) {
    ASSERT_EQ(shot.Width(), screen.egg ? height : width);
    ASSERT_EQ(shot.Height(), screen.egg ? width : height);
    Rgb clear = screen.egg ? kEggClear : kHubClear;
    EXPECT_LE(Share(shot, clear), Share(reference, clear) + 0.01) << "the camera's clear colour shows";
    for (Edge e : {Edge::Top, Edge::Bottom, Edge::Left, Edge::Right}) {
        std::optional<Rgb> band = FlatBand(shot, e);
        if (!band) continue;
        std::optional<Rgb> there = FlatBand(reference, e);
        EXPECT_TRUE(there && Near(*band, *there, 8))
            << "a flat band of #" << std::hex << (band->r << 16 | band->g << 8 | band->b) << " along the " << Name(e)
            << " edge, which the reference shape does not show";
    }
}

// The buttons, toggles and texts: on the screen, apart, and at least `least` of their
// reference size measured against the screen's shorter side.
void CheckLayout(const std::vector<Box>& boxes, const std::vector<Box>& reference, const Screen& screen, int width,
    int height, double least) {
    const double w = screen.egg ? height : width, h = screen.egg ? width : height;
    const double shorter = std::min(w, h), referenceShorter = 540;
    std::vector<const Box*> widgets;
    for (const Box& b : boxes)
        if (b.Target() || b.kind == "text") widgets.push_back(&b);
    for (const Box* b : widgets) {
        SCOPED_TRACE(b->obj);
        EXPECT_TRUE(b->x >= -0.5 && b->y >= -0.5 && b->Right() <= w + 0.5 && b->Bottom() <= h + 0.5)
            << "off the screen";
        for (const Box* other : widgets) {
            // A lock covers its item exactly, on purpose.
            if (other <= b || Same(*b, *other)) continue;
            EXPECT_FALSE(Overlap(*b, *other)) << "overlaps " << other->obj;
        }
        // The egg is drawn over the panels: it must leave every one of them free.
        if (screen.egg) {
            for (const Box& s : boxes) {
                if (s.kind == "sprite") {
                    EXPECT_FALSE(Overlap(*b, s)) << "under the egg's " << s.obj;
                }
            }
        }
    }
    std::map<std::string, const Box*> before;
    for (const Box& b : reference)
        if (b.Target()) before[b.obj] = &b;
    size_t targets = 0;
    for (const Box* b : widgets) {
        if (!b->Target()) continue;
        ++targets;
        auto it = before.find(b->obj);
        ASSERT_NE(it, before.end()) << b->obj << " is not on the reference screen";
        double size = std::min(b->w, b->h) / shorter, was = std::min(it->second->w, it->second->h) / referenceShorter;
        EXPECT_GE(size, least * was) << b->obj << " is too small for a finger";
    }
    EXPECT_EQ(targets, before.size()) << "the same buttons and toggles as on the reference screen";
}

// The sticker card: wholly on the screen, below everything above its middle and above the
// picking tray.
void CheckCard(const std::vector<Box>& boxes, const Screen& screen, int width, int height) {
    auto card = std::find_if(boxes.begin(), boxes.end(), [](const Box& b) { return b.obj == "Card/Background"; });
    ASSERT_NE(card, boxes.end());
    EXPECT_TRUE(card->x >= 0 && card->y >= 0 && card->Right() <= width && card->Bottom() <= height)
        << "the card is cut";
    bool tray = false;
    for (const Box& b : boxes) {
        if (EndsWith(b.obj, screen.tray)) {
            tray = true;
            EXPECT_GE(b.y, card->Bottom()) << "the tray covers the card";
        } else if ((b.Target() || b.kind == "text") && b.CentreY() < card->CentreY()) {
            EXPECT_LE(b.Bottom(), card->y) << b.obj << " covers the card";
        }
    }
    EXPECT_TRUE(tray) << "no picking tray on the screen";
}

struct Shape {
    const char* name;
    int width, height;  // in portrait; the egg game turns it to landscape
};

void PrintTo(const Shape& s, std::ostream* os) { *os << s.width << "x" << s.height; }

class ScreenShapes : public ::testing::TestWithParam<Shape> {};

TEST_P(ScreenShapes, EveryScreenCoversTheScreenAndKeepsItsTargetsOnItApartAndFingerSized) {
    const Shape& shape = GetParam();
    const Played& reference = Reference();
    Played played = Play(shape.width, shape.height);
    // Phones, 9:16 and longer, keep 80% of a target's size; tablets, physically larger, 60%.
    const double least = shape.height * 9 >= shape.width * 16 ? 0.8 : 0.6;
    for (size_t i = 0; i < std::size(kScreens); ++i) {
        const Screen& screen = kScreens[i];
        SCOPED_TRACE(screen.shot);
        CheckPicture(played.shots[i], reference.shots[i], screen, shape.width, shape.height);
        CheckLayout(played.dumps[i], reference.dumps[i], screen, shape.width, shape.height, least);
        if (screen.tray) CheckCard(played.dumps[i], screen, shape.width, shape.height);
    }
}

// Phones from 9:16 to 9:21, tablets from 10:16 to 3:4, a near-square foldable; pixel
// sizes from 540 on the short side to a large phone's 1440 x 3200.
INSTANTIATE_TEST_SUITE_P(Table, ScreenShapes,
    ::testing::Values(Shape{"Phone9x16", 720, 1280}, Shape{"Phone9x19_5", 540, 1170}, Shape{"Phone9x20", 1440, 3200},
        Shape{"Phone9x21", 540, 1260}, Shape{"Tablet10x16", 600, 960}, Shape{"Tablet2x3", 640, 960},
        Shape{"Tablet3x4", 768, 1024}, Shape{"Foldable9x10", 900, 1000}),
    [](const ::testing::TestParamInfo<Shape>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pastelle::test
