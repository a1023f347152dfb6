/*
 * Maps the catalogue file to XML; the table is built on the first call and then shared.
 */
#include "egg/PartDataFile.h"

namespace Vantrel::Basic_Tovarin {

const eng::XmlClass<PartDataFile>& PartDataFile::XmlTable() {
    static const auto table =
        eng::XmlClass<PartDataFile>("PartDataFile").Element("PartDataList", &PartDataFile::PartDataList);
    return table;
}

}  // namespace Vantrel::Basic_Tovarin
