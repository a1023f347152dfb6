#pragma once
// How the text loaders read and write one plain data class as XML, behind a type-erased
// face so that the loaders' file operations can be overridden.
#include <any>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/data/XmlSerializer.h"

namespace Vantrel::Base_Pastelle {

struct DataCodec {
    // The object read from the text, or none when the text is not XML of the class.
    std::function<std::optional<std::any>(std::string_view)> read;
    std::function<std::string(const std::any&)> write;

    template <eng::XmlData T> static DataCodec For() {
        return {[](std::string_view text) -> std::optional<std::any> {
                    auto object = eng::XmlSerializer::Read<T>(text);
                    return object ? std::optional<std::any>(std::move(*object)) : std::nullopt;
                },
            [](const std::any& object) { return eng::XmlSerializer::Write(std::any_cast<const T&>(object)); }};
    }
};

// A read that finishes later hands its object (or none) to this.
using DataCallback = std::function<void(std::optional<std::any>)>;

template <class T> std::optional<T> DataAs(std::optional<std::any> object) {
    return object ? std::optional<T>(std::any_cast<T>(std::move(*object))) : std::nullopt;
}

}  // namespace Vantrel::Base_Pastelle
