#pragma once
// Component kinds by name, with their fields and the operations the host may reach.
//
// Each component kind declares its fields once; the scene and template loader uses the
// declaration to set them from files, and host messages reach only declared operations.
//
//   ComponentRegistry::Register<SpriteRenderer>("SpriteRenderer")
//       .Field("sprite", &SpriteRenderer::SetSprite)
//       .Field("sortingOrder", &SpriteRenderer::sortingOrder);
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/FieldValue.h"

namespace eng {

class Component;

struct FieldDecl {
    std::string name;
    std::function<void(Component&, std::string_view, FieldContext&)> apply;
};

struct MessageDecl {
    std::string name;
    std::function<void(Component&, const std::string&)> call;
};

struct ComponentKind {
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> create;  // empty for Transform kinds
    bool isTransform = false;
    bool isRectTransform = false;
    std::vector<FieldDecl> fields;
    std::vector<MessageDecl> messages;

    const FieldDecl* FindField(std::string_view n) const {
        for (auto& f : fields)
            if (f.name == n) return &f;
        return nullptr;
    }
    const MessageDecl* FindMessage(std::string_view n) const {
        for (auto& m : messages)
            if (m.name == n) return &m;
        return nullptr;
    }
};

template <class T> class KindBuilder {
public:
    explicit KindBuilder(ComponentKind& k) : m_kind(k) {}

    // A public data member.
    template <class V, class B, class = std::enable_if_t<std::is_base_of_v<B, T> && !std::is_function_v<V>>>
    KindBuilder& Field(std::string name, V B::*member) {
        m_kind.fields.push_back({std::move(name), [member](Component& c, std::string_view s, FieldContext& ctx) {
                                     static_cast<T&>(c).*member = FieldValue<V>::Parse(s, ctx);
                                 }});
        return *this;
    }
    // A setter taking the value (by value or const reference).
    template <class V, class B, class = std::enable_if_t<std::is_base_of_v<B, T>>>
    KindBuilder& Field(std::string name, void (B::*setter)(V)) {
        using Plain = std::remove_cvref_t<V>;
        m_kind.fields.push_back({std::move(name), [setter](Component& c, std::string_view s, FieldContext& ctx) {
                                     (static_cast<T&>(c).*setter)(FieldValue<Plain>::Parse(s, ctx));
                                 }});
        return *this;
    }
    // Any other way of applying a value.
    template <class V> KindBuilder& Custom(std::string name, std::function<void(T&, V)> apply) {
        m_kind.fields.push_back({std::move(name), [apply](Component& c, std::string_view s, FieldContext& ctx) {
                                     apply(static_cast<T&>(c), FieldValue<V>::Parse(s, ctx));
                                 }});
        return *this;
    }
    // An enumeration stored in a public member, read by member name.
    template <class E> KindBuilder& Enum(std::string name, E T::*member, std::vector<std::pair<std::string, E>> names) {
        m_kind.fields.push_back({std::move(name), [member, names](Component& c, std::string_view s, FieldContext& ctx) {
                                     for (auto& [n, v] : names)
                                         if (n == s) {
                                             static_cast<T&>(c).*member = v;
                                             return;
                                         }
                                     ctx.Fail("unknown value '" + std::string(s) + "'");
                                 }});
        return *this;
    }
    // An operation the host activity may reach by send-message, with one text argument.
    KindBuilder& Message(std::string name, void (T::*method)(const std::string&)) {
        m_kind.messages.push_back(
            {std::move(name), [method](Component& c, const std::string& a) { (static_cast<T&>(c).*method)(a); }});
        return *this;
    }
    KindBuilder& Message(std::string name, void (T::*method)(std::string)) {
        m_kind.messages.push_back(
            {std::move(name), [method](Component& c, const std::string& a) { (static_cast<T&>(c).*method)(a); }});
        return *this;
    }

private:
    ComponentKind& m_kind;
};

class ComponentRegistry {
public:
    // Registering a name again replaces the earlier declaration.
    template <class T> static KindBuilder<T> Register(std::string name) {
        ComponentKind k;
        k.name = name;
        k.type = typeid(T);
        if constexpr (std::is_default_constructible_v<T>) k.create = [] { return std::unique_ptr<Component>(new T()); };
        return KindBuilder<T>(Add(std::move(k)));
    }
    static ComponentKind& RegisterTransformKind(std::string name, std::type_index type, bool rect);

    static const ComponentKind* Find(std::string_view name);
    static const ComponentKind* Find(std::type_index type);

private:
    static ComponentKind& Add(ComponentKind k);
};

// Declares the engine's own component kinds (Transform, RectTransform, and what the UI,
// sprite, camera and audio modules add through their own Register functions).
void RegisterCoreComponents();

}  // namespace eng
