/*
 * Holds one table that ties each kind to its text. A new kind needs an entry here, or PartTypeName
 * falls back to its number.
 */
#include "egg/PartType.h"

#include <string>

namespace Vantrel::Basic_Tovarin {

const eng::XmlEnumNames<PartType>& PartTypeNames() {
    static const eng::XmlEnumNames<PartType> names{
        {PartType::NONE, "NONE"},
        {PartType::EMOJI, "EMOJI"},
        {PartType::ARM, "ARM"},
        {PartType::FOOT, "FOOT"},
        {PartType::BODY, "BODY"},
        {PartType::FACE, "FACE"},
        {PartType::HAT, "HAT"},
        {PartType::COAT, "COAT"},
    };
    return names;
}

std::string PartTypeName(PartType type) {
    // HAT gives "HAT", while a value of 9, which has no entry, gives "9".
    if (const auto* name = PartTypeNames().NameOf(type)) return std::string(*name);
    return std::to_string(static_cast<std::int32_t>(type));
}

}  // namespace Vantrel::Basic_Tovarin
