/*
 * Plays the phone's part in the game's host calls. A recognised call sets the banner's end time or
 * opens the one page there can be, Update lets time act on both, and Draw turns what still stands
 * into draw items. Draw also leaves behind the rectangles that TakePress and Tappable answer from,
 * so a view opened since the last Draw cannot be tapped yet. A press that closes a view clears its
 * rectangle at once, so a second press in the same frame misses it.
 */
#include "app/SimulatedHost.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "app/VisibleButtons.h"
#include "engine/core/EngineParts.h"
#include "engine/core/FrameClock.h"
#include "engine/core/HostMailbox.h"
#include "engine/core/Platform.h"

namespace pastelle {
namespace {
constexpr std::string_view kNativeAds[] = {"ADShowNative", "ADShowNative_IntervalTime", "ADShowNative_IntervalNumber"};
// The object and operation through which the game hears the host's answers.
constexpr const char* kAdObject = "AdEmpty";
constexpr const char* kRewardAnswer = "ReceiveRewardFromAndroid";
constexpr const char* kClosedEarly = "Reward failed: the video was closed before its end";
// A small allowance, so that a count of 3 s at 1/60 s a frame ends on frame 180.
constexpr double kTick = 1e-9;

// Rounds up, so 1.5 s left reads 2 and the count reaches 0 only when the time is up; past the end
// it stays 0.
int SecondsLeft(double until, double now) { return std::max(0, int(std::ceil(until - now - kTick))); }
}  // namespace

void SimulatedHost::Call(const std::string& method, const std::vector<std::string>&) {
    double now = eng::ClockOf(m_engine).RealTime();
    // A repeated request moves the end time on, so the banner gets its full time again.
    if (std::find(std::begin(kNativeAds), std::end(kNativeAds), method) != std::end(kNativeAds))
        m_banner = now + kBannerSeconds;
    else if (method == "DestroyNativeAd") m_banner.reset();
    else if (method == "ADShowKaiPing") Open(Page::OpenScreen);
    else if (method == "ADShowChaPing") Open(Page::Interstitial);
    else if (method == "ADShowReward") Open(Page::Rewarded);
    else if (method == "YinSiZhengCe") Open(Page::Privacy);
    else if (method == "ADShowQuit")
        eng::ApplicationOf(m_engine).Quit();  // after its leaving advertisement, on a phone
}

void SimulatedHost::Open(Page kind) {
    // A new page replaces the one showing; a video replaced before its end has failed.
    ClosePage();
    m_page = OpenPage{kind, eng::ClockOf(m_engine).RealTime()};
}

void SimulatedHost::ClosePage() {
    // The kind and the answered flag have to be read before the reset; a page whose reward was
    // already sent closes without a second answer.
    if (m_page && m_page->kind == Page::Rewarded && !m_page->answered)
        eng::MailboxOf(m_engine).Post(kAdObject, kRewardAnswer, kClosedEarly);
    m_page.reset();
}

bool SimulatedHost::CloseShown(const OpenPage& page) const {
    switch (page.kind) {
        case Page::OpenScreen:
        case Page::Interstitial: return eng::ClockOf(m_engine).RealTime() + kTick >= page.opened + kCloseAfterSeconds;
        case Page::Rewarded:
        case Page::Privacy: return true;
    }
    return true;
}

void SimulatedHost::Update() {
    double now = eng::ClockOf(m_engine).RealTime() + kTick;
    if (m_banner && now >= *m_banner) m_banner.reset();
    // The page stays open after its reward, so the flag is what keeps later frames from posting
    // again: opened at 10 s, it answers once, on the first update at 15 s.
    if (m_page && m_page->kind == Page::Rewarded && !m_page->answered && now >= m_page->opened + kRewardSeconds) {
        m_page->answered = true;
        eng::MailboxOf(m_engine).Post(kAdObject, kRewardAnswer, "Reward");
    }
}

PageLook SimulatedHost::Look(const OpenPage& page) const {
    double now = eng::ClockOf(m_engine).RealTime();
    switch (page.kind) {
        case Page::OpenScreen:
        case Page::Interstitial: {
            // Opened at 10 s, the page shows "2" and no close button at 11.5 s; from 13 s the text
            // is empty and the button is there.
            int left = SecondsLeft(page.opened + kCloseAfterSeconds, now);
            return {0xB9A3FF, page.kind == Page::OpenScreen ? "Advertisement" : "Advertisement break",
                left > 0 ? std::to_string(left) : "", left == 0};
        }
        case Page::Rewarded: {
            int left = SecondsLeft(page.opened + kRewardSeconds, now);
            return {0x9BE3B5, "Video", left > 0 ? std::to_string(left) : "Reward", true};
        }
        case Page::Privacy:
            return {0xFFF6E5, "Privacy policy",
                "Pastelle keeps nothing about you: no account, no saved cards, no connection of its own.", true};
    }
    return {};
}

void SimulatedHost::Draw(std::vector<eng::DrawItem>& items, int width, int height) {
    // Forget the last frame's rectangles first, or a view that has gone since would still take
    // presses.
    m_drawnBanner.reset();
    m_drawnClose.reset();
    m_drawnPage = false;
    if (m_banner) {
        // Placed again every frame: the screen under it may change while it shows.
        std::vector<eng::Rect> buttons;
        for (const VisibleButton& b : VisibleButtons(m_engine)) buttons.push_back(b.rect);
        m_drawnBanner = PlaceBanner(width, height, buttons);
        AppendBanner(items, *m_drawnBanner, m_bannerLabel);
    }
    // Appended after the banner, so the page is painted over it.
    if (m_page) {
        m_look = Look(*m_page);
        AppendPage(items, width, height, m_look, m_closeLabel);
        m_drawnPage = true;
        if (m_look.closeButton) m_drawnClose = CloseButtonRect(width, height);
    }
}

const char* SimulatedHost::TakePress(eng::Vec2 p) {
    // The page is asked first and takes presses everywhere, even where it covers a banner.
    if (m_drawnPage) {
        if (m_drawnClose && m_drawnClose->Contains(p)) {
            ClosePage();
            m_drawnPage = false;
            m_drawnClose.reset();
            return kHostClose;
        }
        return kHostPage;
    }
    if (m_drawnBanner && m_drawnBanner->Contains(p)) {
        m_banner.reset();
        m_drawnBanner.reset();
        return kHostBanner;
    }
    return nullptr;
}

std::vector<std::pair<const char*, eng::Rect>> SimulatedHost::Tappable() const {
    std::vector<std::pair<const char*, eng::Rect>> out;
    // Offers one view at most: a page still counting down gives nothing, and a banner beneath a
    // page is left out because a press there would go to the page.
    if (m_drawnClose) out.emplace_back(kHostClose, *m_drawnClose);
    else if (m_drawnBanner && !m_drawnPage) out.emplace_back(kHostBanner, *m_drawnBanner);
    return out;
}

}  // namespace pastelle
