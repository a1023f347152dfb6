/*
 * Pins down how numbers and booleans turn into XML text through XmlFormat and are read back
 * through XmlParse. Two tables fix the exact spelling written for doubles and floats, a run over
 * random bit patterns checks that written text reads back to the same value, and the last test
 * fixes which texts are accepted. XmlParse reports success by its return value and delivers the
 * result through its second argument, so most checks look at both.
 */
#include "engine/data/XmlText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

namespace eng {
namespace {

// Size alone does not choose the exponent form: 1e15 is written 1E+15, while the larger
// 1234567890123456 stays plain. Exponents carry a sign and at least two digits, and negative zero
// keeps its sign.
TEST(XmlTextTest, DoublesUseShortestRoundTripForm) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.5, "0.5"},
        {1.0, "1"},
        {3.25, "3.25"},
        {-2.5, "-2.5"},
        {0.1, "0.1"},
        {0.1 + 0.2, "0.30000000000000004"},
        {100.0, "100"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"},
        {1234567890123456.0, "1234567890123456"},
        {1.5e300, "1.5E+300"},
        {-0.0, "-0"},
        {0.0, "0"},
        {std::numeric_limits<double>::infinity(), "INF"},
        {-std::numeric_limits<double>::infinity(), "-INF"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
    };
    for (const auto& c : cases) EXPECT_EQ(XmlFormat(c.value), c.text) << c.text;
}

// A float must not be widened before it is written: 0.1f as a double would need
// 0.10000000149011612 to read back, where the float needs only 0.1.
TEST(XmlTextTest, FloatsUseTheirOwnShortestForm) {
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {0.1f, "0.1"},
        {2.5f, "2.5"},
        {1234567.0f, "1234567"},
        {1e7f, "1E+07"},
        {16777216.0f, "16777216"},
        {3.4028235e38f, "3.4028235E+38"},
        {1e-6f, "1E-06"},
    };
    for (const auto& c : cases) EXPECT_EQ(XmlFormat(c.value), c.text) << c.text;
}

TEST(XmlTextTest, WrittenRealsReadBackExactly) {
    std::mt19937_64 random(7);
    // Drawing raw bits over the full 64-bit range spreads the exponents evenly, so huge and tiny
    // magnitudes turn up as often as ordinary ones.
    std::uniform_int_distribution<std::uint64_t> bits;
    for (int i = 0; i < 2000; ++i) {
        const std::uint64_t b = bits(random);
        double d;
        float f;
        std::memcpy(&d, &b, sizeof d);
        const auto b32 = static_cast<std::uint32_t>(b);
        std::memcpy(&f, &b32, sizeof f);
        // NaN never equals itself, so the comparisons below would fail on it; a pattern is dropped
        // when either reading of it is NaN.
        if (std::isnan(d) || std::isnan(f)) continue;
        double d2 = 0;
        float f2 = 0;
        ASSERT_TRUE(XmlParse(XmlFormat(d), d2)) << XmlFormat(d);
        ASSERT_TRUE(XmlParse(XmlFormat(f), f2)) << XmlFormat(f);
        EXPECT_EQ(d2, d) << XmlFormat(d);
        EXPECT_EQ(f2, f) << XmlFormat(f);
    }
}

TEST(XmlTextTest, ParsesOnlyInvariantForms) {
    std::int32_t i32 = 0;
    std::int64_t i64 = 0;
    double d = 0;
    bool b = false;
    const struct {
        const char* text;
        bool ok;
        std::int32_t value;
    } ints[] = {
        {"42", true, 42},
        {" -7\n", true, -7},
        {"+7", true, 7},
        {"2147483647", true, 2147483647},
        {"2147483648", false, 0},
        {"1.5", false, 0},
        {"", false, 0},
        {"abc", false, 0},
        {"+-1", false, 0},
        {"0x10", false, 0},
        {"1 2", false, 0},
    };
    for (const auto& c : ints) {
        // Cleared for each row, so a refused text must leave 0: a leading 1 kept from "1.5" would
        // show.
        i32 = 0;
        EXPECT_EQ(XmlParse(c.text, i32), c.ok) << c.text;
        EXPECT_EQ(i32, c.value) << c.text;
    }
    EXPECT_TRUE(XmlParse("9223372036854775807", i64));
    EXPECT_EQ(i64, 9223372036854775807);
    EXPECT_FALSE(XmlParse("9223372036854775808", i64));

    // A value too large for a double, 1e999, is refused rather than turned into infinity, and
    // "inf" is refused although "-INF" is read below.
    const struct {
        const char* text;
        bool ok;
        double value;
    } reals[] = {
        {"1.5", true, 1.5},
        {" 2 ", true, 2.0},
        {"-3.25e2", true, -325.0},
        {"1E-05", true, 1e-5},
        {".5", true, 0.5},
        {"+4", true, 4.0},
        {"1,5", false, 0},
        {"inf", false, 0},
        {"nan", false, 0},
        {"0x1p3", false, 0},
        {"", false, 0},
        {"1e999", false, 0},
    };
    for (const auto& c : reals) {
        d = 0;
        EXPECT_EQ(XmlParse(c.text, d), c.ok) << c.text;
        EXPECT_EQ(d, c.value) << c.text;
    }
    EXPECT_TRUE(XmlParse("-INF", d));
    EXPECT_EQ(d, -std::numeric_limits<double>::infinity());
    EXPECT_TRUE(XmlParse("NaN", d));
    EXPECT_TRUE(std::isnan(d));

    const struct {
        const char* text;
        bool ok;
        bool value;
    } bools[] = {
        {"true", true, true},
        {"1", true, true},
        {" false ", true, false},
        {"0", true, false},
        {"True", false, false},
        {"yes", false, false},
        {"", false, false},
    };
    for (const auto& c : bools) {
        b = false;
        EXPECT_EQ(XmlParse(c.text, b), c.ok) << c.text;
        EXPECT_EQ(b, c.value) << c.text;
    }
}

}  // namespace
}  // namespace eng
