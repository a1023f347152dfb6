/*
 * Checks two text helpers against inputs and expected results: one trims white space from both
 * ends, the other accepts a number only if it makes up the entire text.
 */
#include "engine/core/TextParse.h"

#include <gtest/gtest.h>

#include <string>

namespace eng {
namespace {

TEST(TextParse, TrimSpaceTakesSpaceOffBothEndsOnly) {
    EXPECT_EQ(TrimSpace(" \t\r\nwait 1 \r\n"), "wait 1");
    EXPECT_EQ(TrimSpace("a  b"), "a  b");
    EXPECT_EQ(TrimSpace(" \t "), "");
    EXPECT_EQ(TrimSpace(""), "");
}

TEST(TextParse, AWholeNumberIsTheWholeTextAndNothingElse) {
    const struct {
        const char* text;
        bool parses;
        double value;
    } cases[] = {
        {"42", true, 42},
        {"-2.5", true, -2.5},
        {"1e3", true, 1000},
        {"", false, 0},
        {" 1", false, 0},  // space is the caller's to trim
        {"1 ", false, 0},
        {"+1", false, 0},  // so is a sign the format allows
        {"1.5x", false, 0},
        {"x", false, 0},
    };
    for (const auto& c : cases) {
        // A value that no row expects, so a failed parse that wrote to its output would show.
        double value = -7;
        EXPECT_EQ(ParseWholeNumber(c.text, value), c.parses) << c.text;
        EXPECT_EQ(value, c.parses ? c.value : -7) << c.text << ": the value is set only when it parses";
    }
    // With an int as the target, 3000000000 is beyond the largest 32-bit value, 2147483647, and
    // "2.5" has text left over after the 2.
    int side = 0;
    EXPECT_FALSE(ParseWholeNumber("3000000000", side)) << "out of range for an int";
    EXPECT_FALSE(ParseWholeNumber("2.5", side));
}

}  // namespace
}  // namespace eng
