#pragma once
// Easing curves: how far along a motion is, from its share of time (0 to 1).

namespace eng {

enum class Ease {
    Linear,
    In,       // starts slowly
    Out,      // ends slowly
    InOut,    // starts and ends slowly (a sine), for breathing and swaying
    OutBack,  // ends slowly after going a little past the end, for pops
};

// 0 at 0 and 1 at 1; OutBack goes above 1 on the way.
float Eased(Ease ease, float t);

}  // namespace eng
