/*
 * Moves one way, from copying the progress to counting up to over, so once counting has begun a
 * drop in progress changes nothing.
 */
#include "basic/LoadingProgressCounter.h"

namespace Vantrel::Basic_Tovarin {

std::optional<int> LoadingProgressCounter::Next(float progress) {
    if (m_over) return std::nullopt;
    if (!m_countingUp && progress < 0.9f) {
        m_curLoadingProgress = static_cast<int>(progress * 100);
        return m_curLoadingProgress;
    }
    m_countingUp = true;
    // If 50 was the last value, a progress of 0.9 yields 51, 52 and so on up to 100.
    if (m_curLoadingProgress < 100) return ++m_curLoadingProgress;
    if (!m_restedOnFull) {
        m_curLoadingProgress = 100;
        m_restedOnFull = true;
        return m_curLoadingProgress;
    }
    m_over = true;
    return std::nullopt;
}

}  // namespace Vantrel::Basic_Tovarin
