#pragma once
// A small data class for the text and save tests.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/data/XmlClass.h"

namespace basic_tests {

struct CardData {
    std::optional<std::string> Title;
    std::int32_t Stickers = 0;

    static const eng::XmlClass<CardData>& XmlTable() {
        static const auto table = eng::XmlClass<CardData>("CardData")
                                      .Element("Title", &CardData::Title)
                                      .Element("Stickers", &CardData::Stickers);
        return table;
    }
};

}  // namespace basic_tests
