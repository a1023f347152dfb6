#pragma once
// Switches the camera of the scene object "Main Camera" (the one that draws the egg) on
// or off; nothing happens when the scene has none.

namespace Vantrel::Basic_Tovarin {

void SetMainCameraOn(bool on);

}  // namespace Vantrel::Basic_Tovarin
