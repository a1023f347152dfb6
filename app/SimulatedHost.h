#pragma once
// A stand-in for the phone's host activity on the desktop, showing the host's views over
// the game's frame (HostViews) as a phone does. It accepts every call:
// - a native advertisement shows as a small banner at an edge of the screen, kept off
//   the buttons of whatever screen shows, for a few seconds, until DestroyNativeAd or
//   the next request, or until it is tapped;
// - open-screen and interstitial advertisements cover the screen; their close button
//   comes after a short count;
// - the rewarded advertisement covers the screen as a "video" with a count, at whose
//   end the host answers "Reward"; closed before that, it answers a failure;
// - the privacy policy is a page with a close button;
// - the leaving advertisement closes the program.
// While a page covers the screen the game gets no taps. Taps are judged by what was last
// drawn, so a view that is not on the screen never takes a tap. Its clock is the
// engine's real time: a headless run shows the same views on the same frames.
#include <optional>
#include <string>
#include <vector>

#include "app/HostViews.h"
#include "engine/core/Host.h"
#include "engine/core/Math.h"
#include "engine/graphics/DrawList.h"

namespace eng {
class Engine;
}

namespace pastelle {

class SimulatedHost : public eng::HostActivity {
public:
    static constexpr double kBannerSeconds = 5.0;
    static constexpr double kCloseAfterSeconds = 3.0;  // open-screen and interstitial
    static constexpr double kRewardSeconds = 5.0;      // the rewarded "video"

    enum class Page { OpenScreen, Interstitial, Rewarded, Privacy };

    // The engine must outlive the host; its real time is the host's clock.
    explicit SimulatedHost(eng::Engine& engine) : m_engine(engine) {}

    void Call(const std::string& method, const std::vector<std::string>& args) override;

    // Once a frame: answers a reward that is due, takes down an old banner.
    void Update();
    // Appends the views to the frame's items (the game's screen is width × height).
    void Draw(std::vector<eng::DrawItem>& items, int width, int height);

    // A press at a frame point: the name of the view that took it (kHostClose, kHostBanner,
    // kHostPage), or nullptr when it is the game's.
    const char* TakePress(eng::Vec2 point);
    // The views that can be tapped, as (name, rectangle), for a script's "dump".
    std::vector<std::pair<const char*, eng::Rect>> Tappable() const;

    std::optional<Page> ShownPage() const { return m_page ? std::optional<Page>(m_page->kind) : std::nullopt; }
    bool BannerShown() const { return m_banner.has_value(); }

private:
    struct OpenPage {
        Page kind;
        double opened;
        bool answered = false;  // rewarded: "Reward" has been sent
    };
    void Open(Page kind);
    void ClosePage();
    bool CloseShown(const OpenPage& page) const;
    PageLook Look(const OpenPage& page) const;

    eng::Engine& m_engine;
    std::optional<double> m_banner;  // when it goes
    std::optional<OpenPage> m_page;
    // What the last frame showed, in frame pixels: what taps are judged by.
    std::optional<eng::Rect> m_drawnBanner, m_drawnClose;
    bool m_drawnPage = false;
    PageLook m_look;  // the drawn page's texts live here while the frame is painted
    std::string m_bannerLabel = "Ad", m_closeLabel = "\u00D7";
};

}  // namespace pastelle
