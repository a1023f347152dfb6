// Cutting an SVG into bands by rewriting its root tag: the band's size and viewBox show
// exactly its rows of the picture stretched to the drawn size, and root tags whose
// geometry is not plain are refused.
#include <gtest/gtest.h>

#include <string>

#include "engine/sdl/pictures/SvgBands.h"

namespace eng::sdl {
namespace {

// Ends each source the tests build: it closes the root tag's element and is expected back
// unchanged behind a rewritten root. It has no percentages and no gradients, so by itself it never
// keeps a band from being cut short.
const std::string kBody = R"(<rect x="0" y="0" width="10" height="10"/></svg>)";

// One band asked of a picture. The sizes and rows are in drawn pixels, while the viewBoxes inside
// the two root tags are in the picture's own units, so each expected tag shows the conversion
// between them.
struct Cut {
    const char* what;
    std::string root;
    int width, height;  // drawn size
    int top, rows;      // the band asked for
    std::string band;   // its root tag
};

TEST(SvgBands, RewritesTheRootTagToShowTheBandsRowsStretchedToTheDrawnSize) {
    // A band's viewBox comes from its rows times the viewBox height over the drawn height, plus
    // the viewBox's own offset. In the second case 200 units over 50 rows are 4 units a row: row
    // 10 starts at 20 + 10 * 4 = 60, and 20 rows span 80 units. x and the viewBox width stay as
    // they were. preserveAspectRatio="none" goes in right after the tag's name, or replaces the
    // value already there; quotes, commas, spacing and anything before the root are kept.
    const Cut cuts[] = {
        {"a full-screen picture at half size",
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="1080" height="1920" viewBox="0 0 1080 1920">)", 540, 960,
            240, 240,
            R"(<svg preserveAspectRatio="none" xmlns="http://www.w3.org/2000/svg" width="540" height="240" viewBox="0 480 1080 480">)"},
        {"a viewBox of other units and offset", R"(<svg width="200" height="100" viewBox="10 20 400 200">)", 100, 50,
            10, 20, R"(<svg preserveAspectRatio="none" width="100" height="20" viewBox="10 60 400 80">)"},
        {"a prolog, px, single quotes, commas, the viewBox first",
            "<?xml version=\"1.0\"?>\n<!-- not the <svg x=\"1\"> root -->\n<!DOCTYPE svg>\n"
            R"(<svg viewBox='0,0,300,150' width="300px"
              height='150px'>)",
            600, 300, 100, 50,
            "<?xml version=\"1.0\"?>\n<!-- not the <svg x=\"1\"> root -->\n<!DOCTYPE svg>\n"
            R"(<svg preserveAspectRatio="none" viewBox='0 50 300 25' width="600"
              height='50'>)"},
        {"drawn into a box of other proportions: stretched to fill it",
            R"(<svg width="200" height="100" viewBox="0 0 200 100">)", 100, 100, 0, 50,
            R"(<svg preserveAspectRatio="none" width="100" height="50" viewBox="0 0 200 50">)"},
        {"the default alignment said aloud",
            R"(<svg width="100" height="100" viewBox="0 0 100 100" preserveAspectRatio=" xMidYMid meet">)", 100, 100,
            50, 50, R"(<svg width="100" height="50" viewBox="0 50 100 50" preserveAspectRatio="none">)"},
        {"stretched already, whole",
            R"(<svg width="200" height="100" viewBox="0 0 100 100" preserveAspectRatio="none">)", 50, 100, 0, 100,
            R"(<svg width="50" height="100" viewBox="0 0 100 100" preserveAspectRatio="none">)"},
    };
    for (const Cut& c : cuts) {
        SCOPED_TRACE(c.what);
        std::string source = c.root + kBody;
        auto bands = SvgBands::Of(source, c.width, c.height);
        // ASSERT leaves the whole test here, so an empty result is not dereferenced, and the cuts
        // after it are not run.
        ASSERT_TRUE(bands);
        EXPECT_EQ(bands->Band(c.top, c.rows), c.band + kBody);
    }
}

// A band cut short at the right and the bottom keeps its viewBox's origin, and is cut
// only to sizes on whole units of the viewBox, where the reader's scale stays the band's
// to the last bit; where none is, or something in the picture is measured against the
// viewBox's size, the band is drawn whole.
TEST(SvgBands, CutsABandShortOnlyWhereTheReadersScaleStaysTheSame) {
    const std::string source = R"(<svg width="1920" height="2560" viewBox="0 0 1920 2560">)" + kBody;
    // 1920 / 1800 and 2560 / 2400 are both 16 / 15, so sizes across and down fall on whole units
    // only at multiples of 15 pixels: 1441 columns widen to 97 * 15 = 1455.
    auto menu = SvgBands::Of(source, 1800, 2400);  // 15 pixels are 16 units
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->CropColumns(1440), 1440) << "on whole units already";
    EXPECT_EQ(menu->CropColumns(1441), 1455) << "widened to the next whole units";
    EXPECT_EQ(menu->CropColumns(1799), 1800);
    EXPECT_EQ(menu->CropRows(300, 100), 105) << "a band of 300 rows is 320 units";
    // Row 600 lies at 600 * 16 / 15 = 640 units; 1455 columns are 1552 units and 105 rows are 112.
    EXPECT_EQ(menu->Part(600, 1455, 105),
        R"(<svg preserveAspectRatio="none" width="1455" height="105" viewBox="0 640 1552 112">)" + kBody)
        << "the band from row 600, its origin kept";

    // 2560 and 2401 have no common factor, so no count of rows below 2401 makes whole units and
    // the band keeps its 300.
    auto odd = SvgBands::Of(source, 1800, 2401);
    ASSERT_TRUE(odd);
    EXPECT_EQ(odd->CropRows(300, 100), 300) << "no height on whole units scales as the band's 319.87 units";
    const std::string wide = R"(<svg width="1920" height="1080" viewBox="0 0 1920 1080">)" + kBody;
    // The band itself need not be on whole units: 167 rows are 133.6 units, yet 32 rows still
    // widen to 35, the next multiple of 5.
    auto egg = SvgBands::Of(wide, 2400, 1350);  // 5 pixels are 4 units
    ASSERT_TRUE(egg);
    EXPECT_EQ(egg->CropRows(167, 32), 35)
        << "the last band, 133.6 units, scales by 1.25 exactly as 35 rows of 28 units";
    const std::string half = R"(<svg width="100.5" height="100" viewBox="0 0 100.5 100">)" + kBody;
    // At 2 pixels a unit, 50 columns would be 25 whole units; it is the viewBox's width of 100.5
    // that forbids the cut.
    auto units = SvgBands::Of(half, 201, 200);
    ASSERT_TRUE(units);
    EXPECT_EQ(units->CropColumns(50), 201) << "a viewBox of no whole units across";
    const std::string measured[] = {
        R"(<rect width="50%" height="10"/></svg>)",
        R"(<linearGradient id="g" gradientUnits="userSpaceOnUse" x2="10"/></svg>)",
    };
    // 50 pixels are 25 whole units here, so only the body can be what keeps the band whole: a
    // percentage length, or a gradient in userSpaceOnUse, would change with a smaller viewBox.
    for (const std::string& body : measured) {
        std::string source = R"(<svg width="100" height="100" viewBox="0 0 100 100">)" + body;
        auto bands = SvgBands::Of(source, 200, 200);
        ASSERT_TRUE(bands);
        EXPECT_EQ(bands->CropColumns(50), 200) << body;
        EXPECT_EQ(bands->CropRows(200, 50), 200) << body;
    }
    // The percentages here are a gradient's without userSpaceOnUse and a stop's offset, neither of
    // which depends on the viewBox. The cut goes ahead, from 51 columns to 52, which are 26 units.
    std::string stops = R"(<svg width="100" height="100" viewBox="0 0 100 100">)"
                        R"(<linearGradient id="g" x2="0%" y2="100%"><stop offset="50%"/></linearGradient></svg>)";
    auto onBox = SvgBands::Of(stops, 200, 200);
    ASSERT_TRUE(onBox);
    EXPECT_EQ(onBox->CropColumns(51), 52) << "a gradient on its shape's box is not measured against the viewBox";
}

TEST(SvgBands, RefusesRootTagsWhoseGeometryIsNotPlain) {
    // Each root departs from a plain one in its own way. The square viewBox in a 200 by 100
    // picture is refused because the default alignment would centre it with margins; the same
    // shape with preserveAspectRatio="none" is accepted above. The tag without its closing bracket
    // runs into the body's rect, and the unclosed comment swallows the root.
    const std::pair<const char*, std::string> refused[] = {
        {"a percent width", R"(<svg width="100%" height="100" viewBox="0 0 100 100">)"},
        {"a width in other units", R"(<svg width="10cm" height="10cm" viewBox="0 0 100 100">)"},
        {"a zero width", R"(<svg width="0" height="100" viewBox="0 0 0 100">)"},
        {"no width", R"(<svg height="100" viewBox="0 0 100 100">)"},
        {"no viewBox", R"(<svg width="100" height="100">)"},
        {"a viewBox of three numbers", R"(<svg width="100" height="100" viewBox="0 0 100">)"},
        {"a viewBox of five numbers", R"(<svg width="100" height="100" viewBox="0 0 100 100 1">)"},
        {"a viewBox of other proportions, centred", R"(<svg width="200" height="100" viewBox="0 0 100 100">)"},
        {"another alignment", R"(<svg width="100" height="100" viewBox="0 0 100 100" preserveAspectRatio="xMinYMin">)"},
        {"a height said twice", R"(<svg width="100" height="100" height="50" viewBox="0 0 100 100">)"},
        {"a root of a prefixed name", R"(<svg:svg width="100" height="100" viewBox="0 0 100 100">)"},
        {"a root that is not svg", R"(<html width="100" height="100" viewBox="0 0 100 100">)"},
        {"a tag run into the next", R"(<svg width="100" height="100" viewBox="0 0 100 100")"},
        {"an unclosed comment first", R"(<!-- <svg width="100" height="100" viewBox="0 0 100 100">)"},
    };
    for (const auto& [what, root] : refused) {
        std::string source = root + kBody;
        EXPECT_FALSE(SvgBands::Of(source, 100, 100)) << what;
    }
    // The root is one that can be cut, so the refusal comes from the drawn width of 0 alone.
    std::string plain = R"(<svg width="100" height="100" viewBox="0 0 100 100">)" + kBody;
    EXPECT_FALSE(SvgBands::Of(plain, 0, 100)) << "no pixels to cut";
}

}  // namespace
}  // namespace eng::sdl
