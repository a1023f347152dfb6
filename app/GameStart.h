#pragma once
// How both programs, the desktop player and the web page, start the game and draw it.
#include <string>
#include <vector>

#include "app/ScreenSize.h"

namespace eng {
class Engine;
struct DrawItem;
namespace sdl {
class Window;
}  // namespace sdl
}  // namespace eng

namespace pastelle {

// The game's screen when none is named: a portrait phone's, which the game turns.
inline constexpr ScreenSize kPortrait{540, 960};
// The scene the game starts in, the hub's.
inline constexpr const char* kStartScene = "Game-Pastelle";

// Says a line about the run on the standard error, "pastelle: <text>".
void Say(const std::string& text);

// Switches to the first scene now; false, and said, when it cannot be opened.
bool OpenFirstScene(eng::Engine& engine, const std::string& scene);

// The first part of both render steps: the window takes the game's screen size (it turns
// with the game) and `items` the frame's draw list, for the program to add its own over
// it and paint.
void ListFrame(eng::Engine& engine, eng::sdl::Window& window, std::vector<eng::DrawItem>& items);

}  // namespace pastelle
