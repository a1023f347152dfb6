#include "engine/data/XmlClass.h"

#include <cstring>

namespace eng::xml_detail {
namespace {

// The default namespace in scope at an element: the nearest xmlns declaration.
std::string_view DefaultNamespace(pugi::xml_node element) {
    for (pugi::xml_node n = element; n && n.type() == pugi::node_element; n = n.parent())
        if (const pugi::xml_attribute a = n.attribute("xmlns")) return a.value();
    return {};
}

}  // namespace

bool IsNamed(pugi::xml_node element, std::string_view name) {
    // A prefixed name ("x:PartData") never equals a plain one, so only the default
    // namespace needs a look.
    return element.type() == pugi::node_element && element.name() == name && DefaultNamespace(element).empty();
}

pugi::xml_node FindChild(pugi::xml_node parent, std::string_view name) {
    for (pugi::xml_node child : parent.children())
        if (IsNamed(child, name)) return child;
    return {};
}

std::string ElementText(pugi::xml_node element) {
    std::string text;
    for (pugi::xml_node child : element.children())
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) text += child.value();
    return text;
}

void SetElementText(pugi::xml_node element, const std::string& text) {
    // An empty value stays an empty element ("<Name />").
    if (!text.empty()) element.append_child(pugi::node_pcdata).set_value(text.c_str());
}

}  // namespace eng::xml_detail
