#pragma once
// Makes the game's code known to the player: the component kinds of every game library
// (so that scene files can name them) and the reflection table of the game's code module.
namespace pastelle {

// Called once at start-up, before the first scene is read.
void WireGame();

}  // namespace pastelle
