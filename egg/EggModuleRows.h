#pragma once
// The egg game's rows of the game's code module table, in declaration order, and its
// component kinds for scene and template files.
//
// The panel registry creates the panels in the order of these rows: the part panel, the
// start panel, the end panel, then the colour panel.
#include <vector>

#include "engine/core/Reflection.h"

namespace Vantrel::Basic_Tovarin {

std::vector<eng::TypeInfo> EggTypeRows();

// Declares "GameInit" and "MainEgg".
void RegisterEggComponents();

}  // namespace Vantrel::Basic_Tovarin
