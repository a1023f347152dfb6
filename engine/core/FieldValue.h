/*
 * Turns field text into typed values through FieldValue<T>::Parse, chosen at compile time by the
 * field's type. Number, vector and rotation parsers share ParseNumber, and lists call the parser
 * of their item type. Whatever depends on the file being loaded, such as finding an object or a
 * resource, goes through the FieldContext, and so does failure. The parsers keep no state of their
 * own.
 */
#pragma once
// Parsing of component field values as they appear in scene and template files.
//
// Numbers and booleans are plain ("1.5", "true"); vectors are space separated ("0.5 1");
// colours are "#RRGGBB" or "#RRGGBBAA"; rotations are degrees about z; resources are
// resource paths; object and component references are paths from the top of the file
// (in a template, "" or "." is the template's root); lists separate items with ";".
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/CharConv.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Resources.h"

namespace eng {

class SceneObject;

class FieldContext {
public:
    virtual ~FieldContext() = default;
    // The referenced object; fails when there is none.
    virtual SceneObject& ResolveObject(std::string_view path) = 0;
    // The resource; fails when it is missing or broken.
    virtual std::shared_ptr<Resource> LoadResource(ResourceKind kind, std::string_view path) = 0;
    // Must leave by throwing or by ending the program: callers go straight on to index parts that
    // exist only if their check passed.
    [[noreturn]] virtual void Fail(const std::string& message) = 0;
};

// Left undefined, so a field of a type without a specialisation does not compile.
template <class T, class = void> struct FieldValue;

namespace detail {
template <class N> N ParseNumber(std::string_view s, FieldContext& ctx) {
    N v{};
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    auto [p, ec] = eng::FromChars(s.data(), s.data() + s.size(), v);
    // Stopping short of the end is a failure too, so "12px" is refused and not read as 12.
    if (ec != std::errc() || p != s.data() + s.size()) ctx.Fail("not a number: '" + std::string(s) + "'");
    return v;
}
std::vector<std::string_view> SplitFields(std::string_view s, char sep);
SceneObject& ResolveForComponent(FieldContext& ctx, std::string_view path);
template <class C> Ref<C> ComponentOf(SceneObject& o, FieldContext& ctx, std::string_view path);
}  // namespace detail

template <> struct FieldValue<bool> {
    static bool Parse(std::string_view s, FieldContext& ctx) {
        // Matched exactly, with no trimming or case folding: "True" and " true" both fail.
        if (s == "true" || s == "1") return true;
        if (s == "false" || s == "0") return false;
        ctx.Fail("not a boolean: '" + std::string(s) + "'");
        return false;
    }
};
template <class N> struct FieldValue<N, std::enable_if_t<std::is_arithmetic_v<N> && !std::is_same_v<N, bool>>> {
    static N Parse(std::string_view s, FieldContext& ctx) { return detail::ParseNumber<N>(s, ctx); }
};
template <> struct FieldValue<std::string> {
    static std::string Parse(std::string_view s, FieldContext&) { return std::string(s); }
};
template <> struct FieldValue<Vec2> {
    static Vec2 Parse(std::string_view s, FieldContext& ctx) {
        auto p = detail::SplitFields(s, ' ');
        if (p.size() != 2) ctx.Fail("expected two numbers: '" + std::string(s) + "'");
        return {detail::ParseNumber<float>(p[0], ctx), detail::ParseNumber<float>(p[1], ctx)};
    }
};
template <> struct FieldValue<Vec3> {
    static Vec3 Parse(std::string_view s, FieldContext& ctx) {
        auto p = detail::SplitFields(s, ' ');
        // Two numbers are enough and leave z at 0: "3 4" gives {3, 4, 0}.
        if (p.size() != 3 && p.size() != 2) ctx.Fail("expected three numbers: '" + std::string(s) + "'");
        return {detail::ParseNumber<float>(p[0], ctx), detail::ParseNumber<float>(p[1], ctx),
            p.size() == 3 ? detail::ParseNumber<float>(p[2], ctx) : 0.0f};
    }
};
template <> struct FieldValue<Quat> {
    static Quat Parse(std::string_view s, FieldContext& ctx) {
        return Quat::FromEulerZ(detail::ParseNumber<float>(s, ctx));
    }
};
template <> struct FieldValue<Color> { static Color Parse(std::string_view s, FieldContext& ctx); };

template <class R> struct FieldValue<std::shared_ptr<R>, std::enable_if_t<std::is_base_of_v<Resource, R>>> {
    static std::shared_ptr<R> Parse(std::string_view s, FieldContext& ctx) {
        if (s.empty()) return nullptr;
        // The cast is unchecked, so LoadResource must return an object that really is an R when
        // asked for R::kKind.
        return std::static_pointer_cast<R>(ctx.LoadResource(R::kKind, s));
    }
};

template <class C> struct FieldValue<Ref<C>> {
    static Ref<C> Parse(std::string_view s, FieldContext& ctx) {
        // Empty text gives an empty handle without asking the context; other text must resolve to
        // an object that has the component.
        if (s.empty()) return {};
        SceneObject& o = ctx.ResolveObject(s);
        return detail::ComponentOf<C>(o, ctx, s);
    }
};

template <class T> struct FieldValue<std::vector<T>> {
    static std::vector<T> Parse(std::string_view s, FieldContext& ctx) {
        std::vector<T> out;
        if (s.empty()) return out;
        // Blank items vanish in the split, so "a;;b" gives two elements, and an item cannot stand
        // for an empty reference or string.
        for (auto part : detail::SplitFields(s, ';')) out.push_back(FieldValue<T>::Parse(part, ctx));
        return out;
    }
};

}  // namespace eng

#include "engine/core/SceneObject.h"

namespace eng::detail {
// Defined down here because it calls members of SceneObject, which is only forward declared until
// the include above. A Ref to SceneObject itself yields the object; for another C the component
// must exist, or the parse fails.
template <class C> Ref<C> ComponentOf(SceneObject& o, FieldContext& ctx, std::string_view path) {
    if constexpr (std::is_same_v<C, SceneObject>) {
        return o.SelfRef();
    } else {
        auto r = o.GetComponentRef<C>();
        if (!r) ctx.Fail("object '" + std::string(path) + "' has no component of the kind asked for");
        return r;
    }
}
}  // namespace eng::detail
