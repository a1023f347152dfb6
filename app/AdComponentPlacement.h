#pragma once
// The ad component comes with the hub scene, where the game starts. A run started in
// another scene gets it placed as the hub places it: an instance of the template
// "Ads/AdEmpty", which keeps itself across scene loads, so that the egg game finds it
// and the hub, once loaded, keeps this one in place of its own.
namespace eng {
class Engine;
}  // namespace eng

namespace pastelle {

// Right after the start scene is open, before its first frame. Assets without the
// template (a test board) get nothing.
void PlaceAdComponentIfMissing(eng::Engine& engine);

}  // namespace pastelle
