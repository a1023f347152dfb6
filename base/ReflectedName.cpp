/*
 * Looks a class up in the game module's table first and falls back to the demangled C++ name. The
 * two forms differ: full names in the table are separated by dots, the fallback's by double
 * colons.
 */
#include "base/ReflectedName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "base/GlobalSystem.h"
#include "engine/core/Reflection.h"

namespace Vantrel::Base_Pastelle {
namespace {

const eng::TypeInfo* FindInGameModule(const std::type_info& type) {
    const eng::Module* module = eng::Reflection::FindModule(GLOBAL_SYSTEM::GAME_MODULE_NAME);
    return module ? module->Find(type) : nullptr;
}

std::string Demangled(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, so it must be released with free, not
    // delete. On failure the raw name is used.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

}  // namespace

std::string FullNameOf(const std::type_info& type) {
    if (const auto* info = FindInGameModule(type)) return info->fullName;
    return Demangled(type);
}

std::string SimpleNameOf(const std::type_info& type) {
    if (const auto* info = FindInGameModule(type)) return info->simpleName;
    std::string name = Demangled(type);
    auto colon = name.rfind("::");
    // Skips both colons: in Game::Panel the last pair is at 4, so the name starts at 6 and gives
    // Panel.
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace Vantrel::Base_Pastelle
