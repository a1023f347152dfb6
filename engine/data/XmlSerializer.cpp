#include "engine/data/XmlSerializer.h"

namespace eng {
namespace {

struct StringWriter : pugi::xml_writer {
    std::string text;
    void write(const void* data, size_t size) override { text.append(static_cast<const char*>(data), size); }
};

// The parser keeps an unknown entity reference or a stray '&' as literal text; a
// well-formed document has only the predefined entities and character references.
bool ReferencesAreWellFormed(std::string_view text) {
    const auto skipPast = [&](std::size_t& i, std::string_view end) {
        const auto at = text.find(end, i);
        i = at == std::string_view::npos ? text.size() : at + end.size();
    };
    for (std::size_t i = 0; i < text.size();) {
        const std::string_view rest = text.substr(i);
        if (rest.starts_with("<!--")) {
            skipPast(i, "-->");
            continue;
        }
        if (rest.starts_with("<![CDATA[")) {
            skipPast(i, "]]>");
            continue;
        }
        if (rest.starts_with("<?")) {
            skipPast(i, "?>");
            continue;
        }
        if (text[i] != '&') {
            ++i;
            continue;
        }
        const auto semicolon = rest.find(';');
        if (semicolon == std::string_view::npos) return false;
        const std::string_view name = rest.substr(1, semicolon - 1);
        bool ok = name == "amp" || name == "lt" || name == "gt" || name == "quot" || name == "apos";
        if (!ok && name.starts_with("#x"))
            ok = name.size() > 2 && name.find_first_not_of("0123456789abcdefABCDEF", 2) == std::string_view::npos;
        else if (!ok && name.starts_with('#'))
            ok = name.size() > 1 && name.find_first_not_of("0123456789", 1) == std::string_view::npos;
        if (!ok) return false;
        i += semicolon + 1;
    }
    return true;
}

// The parser doesn't refuse an element that repeats an attribute name.
bool HasRepeatedAttribute(pugi::xml_node element) {
    for (pugi::xml_attribute a = element.first_attribute(); a; a = a.next_attribute())
        for (pugi::xml_attribute b = a.next_attribute(); b; b = b.next_attribute())
            if (std::string_view(a.name()) == b.name()) return true;
    for (pugi::xml_node child : element.children())
        if (child.type() == pugi::node_element && HasRepeatedAttribute(child)) return true;
    return false;
}

}  // namespace

pugi::xml_node XmlSerializer::ParseRoot(pugi::xml_document& doc, std::string_view text, const std::string& rootName) {
    // The encoding is fixed to UTF-8 so that the declaration's encoding is not consulted.
    // Fragment mode keeps top-level text, so that it can be refused below. Whitespace-only
    // text is kept too: a string of spaces is written as such and must read back.
    const pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size(),
        pugi::parse_default | pugi::parse_fragment | pugi::parse_ws_pcdata, pugi::encoding_utf8);
    if (!parsed || !ReferencesAreWellFormed(text)) return {};

    // The parser tolerates several top-level elements and top-level text; a well-formed
    // document has exactly one element and nothing else but markup.
    pugi::xml_node root;
    for (pugi::xml_node n : doc.children()) {
        switch (n.type()) {
            case pugi::node_element:
                if (root) return {};
                root = n;
                break;
            case pugi::node_pcdata:
            case pugi::node_cdata:
                if (std::string_view(n.value()).find_first_not_of(" \t\r\n") != std::string_view::npos) return {};
                break;
            default: break;
        }
    }
    if (!root || !xml_detail::IsNamed(root, rootName) || HasRepeatedAttribute(root)) return {};
    return root;
}

pugi::xml_node XmlSerializer::BeginDocument(pugi::xml_document& doc, const std::string& rootName) {
    pugi::xml_node declaration = doc.append_child(pugi::node_declaration);
    declaration.append_attribute("version").set_value("1.0");
    declaration.append_attribute("encoding").set_value("utf-16");
    pugi::xml_node root = doc.append_child(rootName.c_str());
    root.append_attribute("xmlns:xsi").set_value("http://www.w3.org/2001/XMLSchema-instance");
    root.append_attribute("xmlns:xsd").set_value("http://www.w3.org/2001/XMLSchema");
    return root;
}

std::string XmlSerializer::ToText(const pugi::xml_document& doc) {
    StringWriter writer;
    doc.save(writer, "  ", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
    if (!writer.text.empty() && writer.text.back() == '\n') writer.text.pop_back();
    // The writer leaves a carriage return in element text as it is, and every reader turns
    // it into a line feed; as a character reference it reads back as written. Nothing
    // else in the text holds one (attribute values are escaped, line ends are "\n").
    std::string text;
    text.reserve(writer.text.size());
    for (char c : writer.text) {
        if (c == '\r') text += "&#13;";
        else text += c;
    }
    return text;
}

}  // namespace eng
