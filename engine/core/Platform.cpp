/*
 * Holds the behaviour behind an engine's screen and application state, and the static faces that
 * reach that state through CurrentEngine(). Size changes pass through SetSize, the one place that
 * moves the revision, while the orientation and auto-rotation setters store their value first and
 * trace afterwards, so the trace shows the new state. Layer names are a fixed table, the same for
 * every engine.
 */
#include "engine/core/Platform.h"

#include "engine/core/EngineParts.h"
#include "engine/core/Trace.h"

namespace eng {

const char* ToString(ScreenOrientation o) {
    switch (o) {
        case ScreenOrientation::Portrait: return "Portrait";
        case ScreenOrientation::PortraitUpsideDown: return "PortraitUpsideDown";
        case ScreenOrientation::LandscapeLeft: return "LandscapeLeft";
        case ScreenOrientation::LandscapeRight: return "LandscapeRight";
        case ScreenOrientation::AutoRotation: return "AutoRotation";
    }
    // Reached only by a value outside the enumeration, such as a cast integer.
    return "Portrait";
}

void ScreenState::SetSize(int width, int height) {
    // An unchanged size must not move the revision, or whoever compares it would redo work for
    // nothing.
    if (width == m_width && height == m_height) return;
    m_width = width;
    m_height = height;
    ++m_revision;
}

void ScreenState::SetOrientation(ScreenOrientation o) {
    m_orientation = o;
    bool landscape = o == ScreenOrientation::LandscapeLeft || o == ScreenOrientation::LandscapeRight;
    bool portrait = o == ScreenOrientation::Portrait || o == ScreenOrientation::PortraitUpsideDown;
    // Swaps the sides only when they contradict the orientation: 1080 by 1920 becomes 1920 by 1080
    // on LandscapeLeft, and going on to LandscapeRight leaves it so. AutoRotation and a square
    // screen swap nothing.
    if ((landscape && m_width < m_height) || (portrait && m_width > m_height)) SetSize(m_height, m_width);
    TraceOrientation();
}

void ScreenState::SetAutorotateToPortrait(bool on) {
    m_rotPortrait = on;
    TraceOrientation();
}
void ScreenState::SetAutorotateToPortraitUpsideDown(bool on) {
    m_rotPortraitUpsideDown = on;
    TraceOrientation();
}
void ScreenState::SetAutorotateToLandscapeLeft(bool on) {
    m_rotLandscapeLeft = on;
    TraceOrientation();
}
void ScreenState::SetAutorotateToLandscapeRight(bool on) {
    m_rotLandscapeRight = on;
    TraceOrientation();
}

void ScreenState::TraceOrientation() const {
    if (!Trace::On()) return;
    std::string rot = "{\"portrait\":";
    rot += m_rotPortrait ? "true" : "false";
    rot += ",\"portraitUpsideDown\":";
    rot += m_rotPortraitUpsideDown ? "true" : "false";
    rot += ",\"landscapeLeft\":";
    rot += m_rotLandscapeLeft ? "true" : "false";
    rot += ",\"landscapeRight\":";
    rot += m_rotLandscapeRight ? "true" : "false";
    rot += "}";
    TraceEvent("orientation").Str("value", ToString(m_orientation)).Raw("autorotate", rot);
}

void ApplicationState::Quit() {
    // Only records the request; the caller goes on running, and nothing in this class takes the
    // request back.
    m_quit = true;
    TraceEvent("quit");
}

ScreenState& Screen::State() { return ScreenOf(CurrentEngine()); }
int Screen::Width() { return State().Width(); }
int Screen::Height() { return State().Height(); }
ScreenOrientation Screen::Orientation() { return State().Orientation(); }
void Screen::SetOrientation(ScreenOrientation o) { State().SetOrientation(o); }

namespace {
ApplicationState& CurrentApplication() { return ApplicationOf(CurrentEngine()); }
}  // namespace

RuntimePlatform Application::Platform() { return CurrentApplication().Platform(); }
void Application::Quit() { CurrentApplication().Quit(); }
const std::string& Application::PersistentDataPath() { return CurrentApplication().PersistentDataPath(); }
const std::string& Application::StreamingAssetsPath() { return CurrentApplication().StreamingAssetsPath(); }

namespace {
// The index is the layer number. Index 3 and everything after "UI" are null, so both lookups test
// the pointer before using it.
constexpr const char* kLayerNames[32] = {"Default", "TransparentFX", "Ignore Raycast", nullptr, "Water", "UI"};
}
int Layers::NameToLayer(std::string_view name) {
    for (int i = 0; i < 32; ++i)
        if (kLayerNames[i] && name == kLayerNames[i]) return i;
    return -1;
}
const char* Layers::LayerToName(int layer) {
    return layer >= 0 && layer < 32 && kLayerNames[layer] ? kLayerNames[layer] : "";
}
// "Water" and "UI" give 16 | 32 = 48. The test for -1 comes before the shift, because shifting by
// a negative count is undefined.
unsigned Layers::Mask(std::initializer_list<std::string_view> names) {
    unsigned m = 0;
    for (auto n : names)
        if (int l = NameToLayer(n); l >= 0) m |= 1u << l;
    return m;
}

}  // namespace eng
