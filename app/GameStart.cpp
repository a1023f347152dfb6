/*
 * Prints prefixed messages, opens a scene at once, and prepares a frame by fitting the window to
 * the engine's screen before the draw list is built.
 */
#include "app/GameStart.h"

#include <cstdio>

#include "engine/core/EngineParts.h"
#include "engine/core/Platform.h"
#include "engine/core/SceneSwitcher.h"
#include "engine/sdl/window/Window.h"
#include "engine/ui/FrameDrawList.h"

namespace pastelle {

// The text is passed as an argument, not as the format, so a percent sign in a scene name prints
// as it is.
void Say(const std::string& text) { std::fprintf(stderr, "pastelle: %s\n", text.c_str()); }

bool OpenFirstScene(eng::Engine& engine, const std::string& scene) {
    if (eng::ScenesOf(engine).SwitchNow(scene)) return true;
    Say("the scene '" + scene + "' could not be opened");
    return false;
}

void ListFrame(eng::Engine& engine, eng::sdl::Window& window, std::vector<eng::DrawItem>& items) {
    const eng::ScreenState& screen = eng::ScreenOf(engine);
    window.FollowSize(screen.Width(), screen.Height());
    eng::BuildDrawList(engine, items);
}

}  // namespace pastelle
