#pragma once
// The pool file of the recycle pools, as plain data classes read from XML:
//
//   <RecycleObjDataFile>
//     <RecycleObjArray>
//       <RecycleObjData LiveTime="2" PrefabPath="ORI-Tovarin/Effect/Star" CacheMaxCount="4"/>
//     </RecycleObjArray>
//   </RecycleObjDataFile>
//
// One row per template that may be pooled: how long a handed-out object lives, the
// template's resource path (the pool's key) and the initial room of its idle store.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/XmlClass.h"

namespace Vantrel::Basic_Tovarin {

struct RecycleObjData {
    float LiveTime = 0;
    std::optional<std::string> PrefabPath;
    std::int32_t CacheMaxCount = 0;

    static const eng::XmlClass<RecycleObjData>& XmlTable() {
        static const auto table = eng::XmlClass<RecycleObjData>("RecycleObjData")
                                      .Attribute("LiveTime", &RecycleObjData::LiveTime)
                                      .Attribute("PrefabPath", &RecycleObjData::PrefabPath)
                                      .Attribute("CacheMaxCount", &RecycleObjData::CacheMaxCount);
        return table;
    }
};

struct RecycleObjDataFile {
    std::optional<std::vector<RecycleObjData>> RecycleObjArray;

    static const eng::XmlClass<RecycleObjDataFile>& XmlTable() {
        static const auto table = eng::XmlClass<RecycleObjDataFile>("RecycleObjDataFile")
                                      .Element("RecycleObjArray", &RecycleObjDataFile::RecycleObjArray);
        return table;
    }
};

}  // namespace Vantrel::Basic_Tovarin
