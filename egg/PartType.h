#pragma once
// The kinds of part the egg character is dressed with. The names are the ones the part
// catalogue writes and the error log prints.
#include <cstdint>
#include <string_view>

#include "engine/data/XmlClass.h"

namespace Vantrel::Basic_Tovarin {

enum class PartType : std::int32_t {
    NONE = 0,
    EMOJI = 1,  // the facial expression
    ARM = 2,
    FOOT = 3,  // the shoes
    BODY = 4,
    FACE = 5,
    HAT = 6,  // hat or headwear
    COAT = 7,
};

// The member names of PartType, as the catalogue writes them.
const eng::XmlEnumNames<PartType>& PartTypeNames();
// The member name of a kind ("HAT"); the number for a value outside the enumeration.
std::string PartTypeName(PartType type);

}  // namespace Vantrel::Basic_Tovarin
