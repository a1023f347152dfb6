/*
 * Builds, on first use, the table that ties a row's XML attributes to its members. The kind goes
 * through the shared name table, so it is written as a word such as "HAT".
 */
#include "egg/PartData.h"

namespace Vantrel::Basic_Tovarin {

const eng::XmlClass<PartData>& PartData::XmlTable() {
    static const auto table = eng::XmlClass<PartData>("PartData")
                                  .Attribute("PartType", &PartData::Type, PartTypeNames())
                                  .Attribute("Number", &PartData::Number)
                                  .Attribute("SpriteLoadPath", &PartData::SpriteLoadPath)
                                  .Attribute("ColorNumber", &PartData::ColorNumber);
    return table;
}

}  // namespace Vantrel::Basic_Tovarin
