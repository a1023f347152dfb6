#pragma once
// The XML form of one plain data class, reachable without templates, so that the text
// loaders can offer their file operations as virtual functions.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/data/XmlSerializer.h"

namespace Vantrel::Basic_Tovarin {

struct XmlDataClass {
    // The object read from the text, or none when the text isn't XML of the class.
    std::function<std::shared_ptr<void>(std::string_view)> read;
    std::function<std::string(const void*)> write;

    template <eng::XmlData T> static const XmlDataClass& Of() {
        static const XmlDataClass c{[](std::string_view text) -> std::shared_ptr<void> {
                                        auto object = eng::XmlSerializer::Read<T>(text);
                                        return object ? std::make_shared<T>(std::move(*object)) : nullptr;
                                    },
            [](const void* object) { return eng::XmlSerializer::Write(*static_cast<const T*>(object)); }};
        return c;
    }
};

}  // namespace Vantrel::Basic_Tovarin
