#include "app/GameStart.h"

#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/sdl/window/Window.h"
#include "engine/ui/FrameDrawList.h"

namespace pastelle {

void Say(const std::string& text) { std::fprintf(stderr, "pastelle: %s\n", text.c_str()); }

bool OpenFirstScene(eng::Engine& engine, const std::string& scene) {
    if (engine.SwitchSceneNow(scene)) return true;
    Say("the scene '" + scene + "' could not be opened");
    return false;
}

void ListFrame(eng::Engine& engine, eng::sdl::Window& window, std::vector<eng::DrawItem>& items) {
    window.FollowSize(engine.GetScreen().Width(), engine.GetScreen().Height());
    eng::BuildDrawList(engine, items);
}

}  // namespace pastelle
