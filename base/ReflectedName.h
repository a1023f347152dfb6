#pragma once
// Names of game classes as the code module's reflection table lists them.
#include <string>
#include <typeinfo>

namespace Vantrel::Base_Pastelle {

// The class's full name ("Vantrel.Base_Pastelle.StartPanel"); the compiler's name when
// the class is not in the game's code module.
std::string FullNameOf(const std::type_info& type);
// The class's simple name ("StartPanel"), with the same fallback.
std::string SimpleNameOf(const std::type_info& type);

}  // namespace Vantrel::Base_Pastelle
