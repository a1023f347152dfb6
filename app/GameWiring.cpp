#include "app/GameWiring.h"

#include "engine/EngineModules.h"

namespace pastelle {

void WireGame() {
    eng::RegisterEngineComponents();
    // The game libraries register here: each library's Register...Components() for its
    // component kinds, then the game module's reflection table. Link the library to
    // pastelle_app in app/CMakeLists.txt when adding its call.
}

}  // namespace pastelle
