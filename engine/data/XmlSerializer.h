#pragma once
// Reads and writes plain data objects as XML text, driven by each class's property table
// (see XmlClass.h).
//
// Writing gives an XML declaration naming "utf-16", as the game's data files always
// have (the bytes written to files are UTF-8 all the same), a root element
// named after the class carrying the xsi and xsd namespace declarations, child elements
// indented by two spaces, and "\n" line ends without a final one.
//
// Reading makes a default object and sets only the members present in the text; unknown
// elements and attributes are skipped and the declared encoding is ignored, since the
// text is already decoded. The result is std::nullopt when the text is not well-formed
// XML, when its root element is not the class's name in no namespace, or when a present
// value cannot be read (an unparsable number or boolean, an unknown enum name).
#include <optional>
#include <string>
#include <string_view>

#include "engine/data/XmlClass.h"

namespace eng {

class XmlSerializer {
public:
    template <XmlData T> static std::optional<T> Read(std::string_view text) {
        pugi::xml_document doc;
        const pugi::xml_node root = ParseRoot(doc, text, T::XmlTable().Name());
        if (!root) return std::nullopt;
        T object{};
        if (!T::XmlTable().ReadMembers(object, root)) return std::nullopt;
        return object;
    }

    // Throws std::invalid_argument when an enum member holds a value without a name.
    template <XmlData T> static std::string Write(const T& object) {
        pugi::xml_document doc;
        const pugi::xml_node root = BeginDocument(doc, T::XmlTable().Name());
        T::XmlTable().WriteMembers(object, root);
        return ToText(doc);
    }

private:
    // The document's single root element when it is well-formed and has this name.
    static pugi::xml_node ParseRoot(pugi::xml_document& doc, std::string_view text, const std::string& rootName);
    static pugi::xml_node BeginDocument(pugi::xml_document& doc, const std::string& rootName);
    static std::string ToText(const pugi::xml_document& doc);
};

}  // namespace eng
