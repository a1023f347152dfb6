#pragma once
// A stand-in for the phone's host activity on the desktop. It accepts every call; for
// the advertisements that would cover part of the screen and for the privacy policy it
// shows a small notice (drawn by the backend) until the next tap or for two seconds;
// a rewarded advertisement is "watched" for one second of real time, then answered
// with "Reward" as the phone's activity would.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Host.h"

namespace eng {
class Engine;
}

namespace pastelle {

class SimulatedHost : public eng::HostActivity {
public:
    static constexpr double kNoticeSeconds = 2.0;
    static constexpr double kRewardSeconds = 1.0;

    // The engine must outlive the host; its real time is the host's clock.
    explicit SimulatedHost(eng::Engine& engine) : m_engine(engine) {}

    void Call(const std::string& method, const std::vector<std::string>& args) override;

    // Once a frame: answers the rewards that are due, takes down an old notice.
    void Update();
    // A tap anywhere takes the notice down.
    void DismissNotice() { m_notice.reset(); }
    const std::optional<std::string>& Notice() const { return m_notice; }

private:
    void ShowNotice(std::string text);

    eng::Engine& m_engine;
    std::optional<std::string> m_notice;
    double m_noticeEnds = 0;
    std::vector<double> m_rewardsDue;
};

}  // namespace pastelle
