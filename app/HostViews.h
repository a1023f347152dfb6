#pragma once
// How the simulated host's views look over the game's frame, as a phone's host activity
// shows its own views over the game: a native advertisement's banner at an edge of the
// screen, and full-screen pages (advertisements, the privacy policy) with a close button.
// Layout and drawing only, in the frame's pixels; SimulatedHost decides what shows when.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/graphics/DrawList.h"

namespace pastelle {

// The names by which scripts tap the views, and by which taps on them are traced.
inline constexpr const char* kHostBanner = "Host/Banner";
inline constexpr const char* kHostClose = "Host/Close";
inline constexpr const char* kHostPage = "Host/Page";

// The places a banner may take, in order of preference: from the largest banner to the
// smallest, the middle of the bottom edge, the middle of the top edge, then the corners.
std::vector<eng::Rect> BannerSpots(int width, int height);
// How much of `spot` the buttons cover, in square pixels (0: none of it).
float CoveredArea(const eng::Rect& spot, const std::vector<eng::Rect>& buttons);
// The first of those spots that overlaps none of `buttons`, else the one that overlaps
// them least.
eng::Rect PlaceBanner(int width, int height, const std::vector<eng::Rect>& buttons);
// A page's close button, at its top right corner.
eng::Rect CloseButtonRect(int width, int height);

struct PageLook {
    uint32_t background;  // RGB
    std::string title;
    std::string line;  // under the title: a count, a word, a sentence
    bool closeButton;
};

// Append draw items; the texts must outlive the items.
void AppendBanner(std::vector<eng::DrawItem>& items, const eng::Rect& banner, const std::string& label);
void AppendPage(
    std::vector<eng::DrawItem>& items, int width, int height, const PageLook& look, const std::string& closeLabel);

}  // namespace pastelle
