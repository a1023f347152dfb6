#pragma once
// The percentages that a background scene load reports, one a frame: the load's own
// progress (cut to a whole number) while it is below 0.9, then one more per frame up to
// 100, then 100 once more. So the bar never jumps past what was shown, never goes over
// 100, and rests one frame on 100 before the switch.
#include <optional>

namespace Vantrel::Basic_Tovarin {

class LoadingProgressCounter {
public:
    // The value to report this frame for the load's progress (0 to 1), or none once the
    // reports are over and the switch may be allowed.
    std::optional<int> Next(float progress);
    int Current() const { return m_curLoadingProgress; }

private:
    int m_curLoadingProgress = 0;
    bool m_countingUp = false;
    bool m_restedOnFull = false;
    bool m_over = false;
};

}  // namespace Vantrel::Basic_Tovarin
