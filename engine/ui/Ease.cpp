#include "engine/ui/Ease.h"

#include <algorithm>
#include <cmath>

namespace eng {

float Eased(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::In: return t * t * t;
        case Ease::Out: {
            float u = 1.0f - t;
            return 1.0f - u * u * u;
        }
        case Ease::InOut: return 0.5f - 0.5f * std::cos(t * 3.14159265358979f);
        case Ease::OutBack: {
            // Overshoots by about a tenth at two thirds of the way.
            constexpr float c1 = 1.70158f, c3 = c1 + 1.0f;
            float u = t - 1.0f;
            return 1.0f + c3 * u * u * u + c1 * u * u;
        }
    }
    return t;
}

}  // namespace eng
