/*
 * Lets tests compare float rectangles within a tolerance and prints both on failure.
 */
#pragma once
// Comparing rectangles of floats in tests.
#include <gtest/gtest.h>

#include <ostream>

#include "engine/core/Math.h"

namespace eng {
// Kept in eng beside Rect, so that argument-dependent lookup finds it from inside GoogleTest.
inline std::ostream& operator<<(std::ostream& os, const Rect& r) {
    return os << "[" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << "]";
}
}  // namespace eng

inline ::testing::AssertionResult RectNear(
    const eng::Rect& actual, const eng::Rect& expected, float tolerance = 0.01f) {
    // Both differences are checked instead of an absolute value; a NaN fails either way.
    auto near = [&](float a, float b) { return a - b <= tolerance && b - a <= tolerance; };
    if (near(actual.x, expected.x) && near(actual.y, expected.y) && near(actual.width, expected.width) &&
        near(actual.height, expected.height))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is not " << expected;
}
