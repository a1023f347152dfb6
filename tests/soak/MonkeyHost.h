#pragma once
// A phone host for the monkey: accepts every call, and answers each rewarded request
// after a random delay of real time with "Reward" or a failure text, now and then twice.
// It knows which requests still wait for their first answer, which is what the time
// scale check needs.
#include <random>
#include <string>
#include <vector>

#include "engine/core/Host.h"

class TestEngine;

namespace soak {

class MonkeyHost : public eng::HostActivity {
public:
    MonkeyHost(TestEngine& engine, std::mt19937& random) : m_engine(engine), m_random(random) {}

    void Call(const std::string& method, const std::vector<std::string>& args) override;

    // Between frames: posts the answers that are due (delivered in the next frame).
    void Update();

    // Rewarded requests made whose first answer has not been posted.
    int Pending() const { return m_pending; }
    int Requests() const { return m_requests; }
    int Answers() const { return m_answers; }
    int SecondAnswers() const { return m_secondAnswers; }
    int Calls() const { return m_calls; }

private:
    struct Answer {
        double due;
        std::string text;
        bool first;
    };
    TestEngine& m_engine;
    std::mt19937& m_random;
    std::vector<Answer> m_due;
    int m_pending = 0, m_requests = 0, m_answers = 0, m_secondAnswers = 0, m_calls = 0;
};

}  // namespace soak
