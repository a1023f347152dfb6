#pragma once
// The XML form of one plain data class, reachable without templates, so that the
// frameworks' text loaders can offer their file operations as virtual functions: the
// object travels as an untyped pointer, and the typed faces around the loaders cast it
// back to the class the codec was made for.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/data/XmlSerializer.h"

namespace eng {

struct XmlCodec {
    // The object read from the text, or null when the text is not XML of the class.
    std::function<std::shared_ptr<void>(std::string_view)> read;
    std::function<std::string(const void*)> write;

    template <XmlData T> static const XmlCodec& Of() {
        static const XmlCodec codec{[](std::string_view text) -> std::shared_ptr<void> {
                                        auto object = XmlSerializer::Read<T>(text);
                                        return object ? std::make_shared<T>(std::move(*object)) : nullptr;
                                    },
            [](const void* object) { return XmlSerializer::Write(*static_cast<const T*>(object)); }};
        return codec;
    }
};

}  // namespace eng
