#pragma once
// The XML property table of one plain data class. A data class declares its table once:
//
//   struct PartData {
//       PartType PartType = PartType::NONE;
//       std::int32_t Number = 0;
//       std::optional<std::string> SpriteLoadPath;
//       static const eng::XmlClass<PartData>& XmlTable() {
//           static const auto table = eng::XmlClass<PartData>("PartData")
//               .Attribute("PartType", &PartData::PartType, kPartTypeNames)
//               .Attribute("Number", &PartData::Number)
//               .Attribute("SpriteLoadPath", &PartData::SpriteLoadPath);
//           return table;
//       }
//   };
//
// Member kinds: std::string, bool, std::int32_t, std::int64_t, float, double, an enum
// (with its name table), a nested data class (one that has XmlTable()), std::vector of a
// nested data class, and std::vector of a string or number kind. Attributes hold the
// scalar kinds and enums only.
//
// Nullable members: any of these kinds wrapped in std::optional is left out of the text
// while it holds nothing, and is set when its element or attribute is present. Plain
// members are always written: an empty string as an empty element or attribute, an empty
// vector as an empty wrapper element.
//
// Arrays: the wrapper element is named after the property and holds one child per item,
// named after the item's class name, or for strings and numbers after the XML Schema
// type ("string", "boolean", "int", "long", "float", "double").
//
// Names compare case-sensitively; an element belongs to the table only when it is in no
// XML namespace. Properties are looked up by name, so their order in the text is free.
#include <pugixml.hpp>

#include <concepts>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/data/XmlText.h"

namespace eng {

template <class T> class XmlClass;

// The names of an enumeration's members, as written in the text. The names are viewed,
// not copied: give string literals.
template <class E> class XmlEnumNames {
    static_assert(std::is_enum_v<E>);

public:
    XmlEnumNames(std::initializer_list<std::pair<E, std::string_view>> names) : m_names(names) {}

    const std::string_view* NameOf(E value) const {
        for (const auto& [v, name] : m_names)
            if (v == value) return &name;
        return nullptr;
    }
    bool ValueOf(std::string_view name, E& value) const {
        for (const auto& [v, n] : m_names)
            if (n == name) {
                value = v;
                return true;
            }
        return false;
    }

private:
    std::vector<std::pair<E, std::string_view>> m_names;
};

// A data class: default-constructible with a static property table.
template <class T>
concept XmlData = std::is_default_constructible_v<T> && requires {
    { T::XmlTable() } -> std::same_as<const XmlClass<T>&>;
};

namespace xml_detail {

template <class V>
concept Scalar = std::is_same_v<V, std::string> || std::is_same_v<V, bool> || std::is_same_v<V, std::int32_t> ||
    std::is_same_v<V, std::int64_t> || std::is_same_v<V, float> || std::is_same_v<V, double>;

template <class V> struct IsVector : std::false_type {};
template <class V> struct IsVector<std::vector<V>> : std::true_type {};

template <class> inline constexpr bool kUnsupported = false;

// Reaches the value of a member, plain or std::optional.
template <class M> struct Slot {
    using Value = M;
    static const M* Get(const M& m) { return &m; }
    static M& Set(M& m) { return m; }
};
template <class V> struct Slot<std::optional<V>> {
    using Value = V;
    static const V* Get(const std::optional<V>& m) { return m ? &*m : nullptr; }
    static V& Set(std::optional<V>& m) { return m.emplace(); }
};

// Turns one value to text and back.
template <class V> struct Codec {
    std::function<std::string(const V&)> format;
    std::function<bool(std::string_view, V&)> parse;
};

template <class V> Codec<V> ScalarCodec() {
    return {[](const V& v) { return XmlFormat(v); }, [](std::string_view s, V& v) { return XmlParse(s, v); }};
}

template <class E> Codec<E> EnumCodec(const std::string& property, const XmlEnumNames<E>& names) {
    return {[property, names](const E& v) {
                if (const auto* name = names.NameOf(v)) return std::string(*name);
                throw std::invalid_argument("XML write: property " + property + " holds the value " +
                    std::to_string(static_cast<long long>(v)) + ", which has no name in its enumeration");
            },
        [names](std::string_view s, E& v) { return names.ValueOf(s, v); }};
}

template <class S> const char* ItemName() {
    if constexpr (std::is_same_v<S, std::string>) return "string";
    else if constexpr (std::is_same_v<S, bool>) return "boolean";
    else if constexpr (std::is_same_v<S, std::int32_t>) return "int";
    else if constexpr (std::is_same_v<S, std::int64_t>) return "long";
    else if constexpr (std::is_same_v<S, float>) return "float";
    else return "double";
}

// The first child element with this name in no namespace, or a null node.
pugi::xml_node FindChild(pugi::xml_node parent, std::string_view name);
// Whether a child element has this name and is in no namespace.
bool IsNamed(pugi::xml_node element, std::string_view name);
// The character data of an element (text and CDATA sections joined).
std::string ElementText(pugi::xml_node element);
void SetElementText(pugi::xml_node element, const std::string& text);

}  // namespace xml_detail

template <class T> class XmlClass {
public:
    explicit XmlClass(std::string className) : m_name(std::move(className)) {}

    // The class name: the root element's name, and the name of array items of this class.
    const std::string& Name() const { return m_name; }

    template <class M> XmlClass& Element(std::string name, M T::*member) {
        using V = typename xml_detail::Slot<M>::Value;
        if constexpr (xml_detail::Scalar<V>) {
            AddText(std::move(name), member, xml_detail::ScalarCodec<V>(), false);
        } else if constexpr (XmlData<V>) {
            AddNested(std::move(name), member);
        } else if constexpr (xml_detail::IsVector<V>::value) {
            using Item = typename V::value_type;
            if constexpr (XmlData<Item>) AddClassArray(std::move(name), member);
            else if constexpr (xml_detail::Scalar<Item>) AddScalarArray(std::move(name), member);
            else static_assert(xml_detail::kUnsupported<M>, "array items must be data classes, strings or numbers");
        } else {
            static_assert(xml_detail::kUnsupported<M>, "unsupported member kind (enums need their name table)");
        }
        return *this;
    }

    template <class M, class E> XmlClass& Element(std::string name, M T::*member, const XmlEnumNames<E>& names) {
        static_assert(std::is_same_v<typename xml_detail::Slot<M>::Value, E>, "the name table is for another enum");
        auto codec = xml_detail::EnumCodec(name, names);
        AddText(std::move(name), member, std::move(codec), false);
        return *this;
    }

    template <class M> XmlClass& Attribute(std::string name, M T::*member) {
        using V = typename xml_detail::Slot<M>::Value;
        static_assert(xml_detail::Scalar<V>, "attributes hold strings, booleans, numbers and enums");
        AddText(std::move(name), member, xml_detail::ScalarCodec<V>(), true);
        return *this;
    }

    template <class M, class E> XmlClass& Attribute(std::string name, M T::*member, const XmlEnumNames<E>& names) {
        static_assert(std::is_same_v<typename xml_detail::Slot<M>::Value, E>, "the name table is for another enum");
        auto codec = xml_detail::EnumCodec(name, names);
        AddText(std::move(name), member, std::move(codec), true);
        return *this;
    }

    // Writes the object's properties into its element: attributes, then child elements in
    // table order. Throws std::invalid_argument for an enum value without a name.
    void WriteMembers(const T& object, pugi::xml_node element) const {
        for (const auto& p : m_properties) p.write(object, element);
    }

    // Sets the members whose elements or attributes are present. False when one of them
    // cannot be read (an unparsable number or an unknown enum name).
    bool ReadMembers(T& object, pugi::xml_node element) const {
        for (const auto& p : m_properties)
            if (!p.read(object, element)) return false;
        return true;
    }

private:
    struct Property {
        std::function<void(const T&, pugi::xml_node)> write;
        std::function<bool(T&, pugi::xml_node)> read;
    };

    template <class M, class V>
    void AddText(std::string name, M T::*member, xml_detail::Codec<V> codec, bool attribute) {
        using S = xml_detail::Slot<M>;
        if (attribute) {
            m_properties.push_back({[=](const T& o, pugi::xml_node e) {
                                        if (const V* v = S::Get(o.*member))
                                            e.append_attribute(name.c_str()).set_value(codec.format(*v).c_str());
                                    },
                [=](T& o, pugi::xml_node e) {
                    const pugi::xml_attribute a = e.attribute(name.c_str());
                    return !a || codec.parse(a.value(), S::Set(o.*member));
                }});
        } else {
            m_properties.push_back({[=](const T& o, pugi::xml_node e) {
                                        if (const V* v = S::Get(o.*member))
                                            xml_detail::SetElementText(e.append_child(name.c_str()), codec.format(*v));
                                    },
                [=](T& o, pugi::xml_node e) {
                    const pugi::xml_node child = xml_detail::FindChild(e, name);
                    return !child || codec.parse(xml_detail::ElementText(child), S::Set(o.*member));
                }});
        }
    }

    template <class M> void AddNested(std::string name, M T::*member) {
        using S = xml_detail::Slot<M>;
        using U = typename S::Value;
        m_properties.push_back({[=](const T& o, pugi::xml_node e) {
                                    if (const U* v = S::Get(o.*member))
                                        U::XmlTable().WriteMembers(*v, e.append_child(name.c_str()));
                                },
            [=](T& o, pugi::xml_node e) {
                const pugi::xml_node child = xml_detail::FindChild(e, name);
                return !child || U::XmlTable().ReadMembers(S::Set(o.*member), child);
            }});
    }

    template <class M> void AddClassArray(std::string name, M T::*member) {
        using S = xml_detail::Slot<M>;
        using Items = typename S::Value;
        using U = typename Items::value_type;
        m_properties.push_back({[=](const T& o, pugi::xml_node e) {
                                    const Items* items = S::Get(o.*member);
                                    if (!items) return;
                                    pugi::xml_node wrapper = e.append_child(name.c_str());
                                    const XmlClass<U>& table = U::XmlTable();
                                    for (const U& item : *items)
                                        table.WriteMembers(item, wrapper.append_child(table.Name().c_str()));
                                },
            [=](T& o, pugi::xml_node e) {
                const pugi::xml_node wrapper = xml_detail::FindChild(e, name);
                if (!wrapper) return true;
                const XmlClass<U>& table = U::XmlTable();
                Items items;
                for (pugi::xml_node child : wrapper.children()) {
                    if (!xml_detail::IsNamed(child, table.Name())) continue;
                    if (!table.ReadMembers(items.emplace_back(), child)) return false;
                }
                S::Set(o.*member) = std::move(items);
                return true;
            }});
    }

    template <class M> void AddScalarArray(std::string name, M T::*member) {
        using S = xml_detail::Slot<M>;
        using Items = typename S::Value;
        using Item = typename Items::value_type;
        m_properties.push_back({[=](const T& o, pugi::xml_node e) {
                                    const Items* items = S::Get(o.*member);
                                    if (!items) return;
                                    pugi::xml_node wrapper = e.append_child(name.c_str());
                                    for (const Item& item : *items)
                                        xml_detail::SetElementText(
                                            wrapper.append_child(xml_detail::ItemName<Item>()), XmlFormat(item));
                                },
            [=](T& o, pugi::xml_node e) {
                const pugi::xml_node wrapper = xml_detail::FindChild(e, name);
                if (!wrapper) return true;
                Items items;
                for (pugi::xml_node child : wrapper.children()) {
                    if (!xml_detail::IsNamed(child, xml_detail::ItemName<Item>())) continue;
                    Item item{};
                    if (!XmlParse(xml_detail::ElementText(child), item)) return false;
                    items.push_back(std::move(item));
                }
                S::Set(o.*member) = std::move(items);
                return true;
            }});
    }

    std::string m_name;
    std::vector<Property> m_properties;
};

}  // namespace eng
