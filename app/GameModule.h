#pragma once
// The reflection table of the game's code module: every public class of the game, in
// declaration order. The panel registries and the manager discovery of both frameworks
// scan it.
#include <memory>

#include "engine/core/Reflection.h"

namespace pastelle {

std::shared_ptr<const eng::Module> GameModule();

}  // namespace pastelle
