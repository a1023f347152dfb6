#pragma once
// The part catalogue file: every row, in file order, under the wrapper "PartDataList".
#include <vector>

#include "egg/PartData.h"
#include "engine/data/XmlClass.h"

namespace Vantrel::Basic_Tovarin {

struct PartDataFile {
    std::vector<PartData> PartDataList;

    static const eng::XmlClass<PartDataFile>& XmlTable();
};

}  // namespace Vantrel::Basic_Tovarin
