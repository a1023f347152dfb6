/*
 * Describes two XML data files as plain structs, each with a table that ties XML names to its
 * members. In both, a file struct wraps a single list whose items keep their values in attributes.
 * The tables are local statics, built on the first call and shared by later ones.
 */
#pragma once
// Stand-ins with the shape of the part catalogue and the pool file, used until the egg
// game and the Basic framework provide their own classes.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/XmlClass.h"

namespace fuzzlocal {

enum class PartType : std::int32_t { NONE, EMOJI, ARM, FOOT, BODY, FACE, HAT, COAT };
// Inline, so that all source files including this header share one table.
inline const eng::XmlEnumNames<PartType> kPartTypeNames = {
    {PartType::NONE, "NONE"}, {PartType::EMOJI, "EMOJI"}, {PartType::ARM, "ARM"}, {PartType::FOOT, "FOOT"},
    {PartType::BODY, "BODY"}, {PartType::FACE, "FACE"},   {PartType::HAT, "HAT"}, {PartType::COAT, "COAT"},
};

struct PartData {
    // The member has the same name as its type, so the type is qualified: inside the struct a bare
    // PartType means the member.
    fuzzlocal::PartType PartType = fuzzlocal::PartType::NONE;
    std::int32_t Number = 0;
    std::optional<std::string> SpriteLoadPath;
    std::int32_t ColorNumber = 0;
    static const eng::XmlClass<PartData>& XmlTable() {
        // All four members are attributes, so a part has no child elements. The enum also needs
        // its name table to turn words into values.
        static const auto table = eng::XmlClass<PartData>("PartData")
                                      .Attribute("PartType", &PartData::PartType, kPartTypeNames)
                                      .Attribute("Number", &PartData::Number)
                                      .Attribute("SpriteLoadPath", &PartData::SpriteLoadPath)
                                      .Attribute("ColorNumber", &PartData::ColorNumber);
        return table;
    }
};

struct PartDataFile {
    std::vector<PartData> PartDataList;
    static const eng::XmlClass<PartDataFile>& XmlTable() {
        static const auto table = eng::XmlClass<PartDataFile>("PartDataFile").Element("PartDataList", &PartDataFile::PartDataList);
        return table;
    }
};

// LiveTime and CacheMaxCount start at 0, so a zero does not tell whether the file gave one;
// PrefabPath can hold nothing and so keeps a missing path apart from an empty one.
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
    std::vector<RecycleObjData> RecycleObjArray;
    static const eng::XmlClass<RecycleObjDataFile>& XmlTable() {
        static const auto table =
            eng::XmlClass<RecycleObjDataFile>("RecycleObjDataFile").Element("RecycleObjArray", &RecycleObjDataFile::RecycleObjArray);
        return table;
    }
};

}  // namespace fuzzlocal
