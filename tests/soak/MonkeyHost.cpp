/*
 * Plays the phone's side of rewarded requests: Call queues one or two answers with random due
 * times, and Update posts those that have come due.
 */
#include "MonkeyHost.h"

#include "tests/support/TestEngine.h"

namespace soak {

void MonkeyHost::Call(const std::string& method, const std::vector<std::string>&) {
    ++m_calls;
    if (method != "ADShowReward") return;
    ++m_requests;
    ++m_pending;
    std::uniform_real_distribution<double> delay(0.05, 3.0);
    std::bernoulli_distribution watched(0.75), twice(0.15);
    const double now = m_engine.RealTime();
    m_due.push_back({now + delay(m_random), watched(m_random) ? "Reward" : "fail", true});
    // The second delay is drawn afresh, so this answer can fall due before the first: 0.1 + 0.5
    // against 2.8, say.
    if (twice(m_random))
        m_due.push_back({now + delay(m_random) + 0.5, watched(m_random) ? "Reward" : "user cancel fail", false});
}

void MonkeyHost::Update() {
    const double now = m_engine.RealTime();
    for (size_t i = 0; i < m_due.size();) {
        // The index moves only past answers kept, since erasing shifts the next one into place.
        if (m_due[i].due > now) {
            ++i;
            continue;
        }
        m_engine.PostHostMessage("AdEmpty", "ReceiveRewardFromAndroid", m_due[i].text);
        if (m_due[i].first) {
            --m_pending;
            ++m_answers;
        } else {
            ++m_secondAnswers;
        }
        m_due.erase(m_due.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

}  // namespace soak
