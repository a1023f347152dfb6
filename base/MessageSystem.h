#pragma once
// The Base framework's message bus: listeners of any of the MsgAc types register under a
// message name; a call reaches only the listeners whose type matches its argument types
// exactly, the most recently added first. A call allocates nothing: its name is looked
// up as given and its arguments reach the listeners by reference.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "base/MsgAc.h"

namespace Vantrel::Base_Pastelle {

class MessageSystem {
public:
    static void Init();
    static void Clear();
    static bool IsStarted() { return m_init; }

    // An empty callback is kept as a registration that no call runs.
    template <class... A> static void Add(std::string_view msg, eng::Delegate<A...> callback) {
        auto it = Callbacks().find(msg);
        if (it == Callbacks().end()) it = Callbacks().emplace(std::string(msg), nullptr).first;
        auto& slot = it->second;
        auto next = slot ? std::make_shared<Listeners>(*slot) : std::make_shared<Listeners>();
        next->push_back({typeid(eng::Delegate<A...>), std::any(std::move(callback))});
        slot = std::move(next);
    }

    // Takes out the earliest registration equal to `callback` (the same type and the same
    // targets in the same order); the name keeps its entry.
    template <class... A> static void Remove(std::string_view msg, const eng::Delegate<A...>& callback) {
        auto it = Callbacks().find(msg);
        if (it == Callbacks().end() || !it->second) return;
        const Listeners& list = *it->second;
        for (size_t i = 0; i < list.size(); ++i) {
            const auto* stored = std::any_cast<eng::Delegate<A...>>(&list[i].callback);
            if (list[i].type == typeid(eng::Delegate<A...>) && stored && *stored == callback) {
                auto next = std::make_shared<Listeners>(list);
                next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
                it->second = std::move(next);
                return;
            }
        }
    }

    // The argument types are the ones given, or else those of the arguments as a parameter
    // taken by value would have them (a string literal is a const char*).
    static void Call(std::string_view msg) { Deliver<>(msg); }
    template <class T> static void Call(std::string_view msg, const T& param) { Deliver<Passed<T>>(msg, param); }
    template <class T1, class T2> static void Call(std::string_view msg, const T1& param, const T2& param2) {
        Deliver<Passed<T1>, Passed<T2>>(msg, param, param2);
    }
    template <class T1, class T2, class T3>
    static void Call(std::string_view msg, const T1& param, const T2& param2, const T3& param3) {
        Deliver<Passed<T1>, Passed<T2>, Passed<T3>>(msg, param, param2, param3);
    }

    // Registrations under a name (0 when it has no entry) and whether it has an entry.
    static size_t Count(std::string_view msg);
    static bool HasEntry(std::string_view msg);

private:
    struct Listener {
        std::type_index type;
        std::any callback;
    };
    // Copied on change, so a delivery walks the list as it was when the call began:
    // listeners added or removed meanwhile neither shift it nor run twice.
    using Listeners = std::vector<Listener>;
    // Looked up by any view of a name, so that finding one builds no string.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    using Map = std::unordered_map<std::string, std::shared_ptr<const Listeners>, NameHash, std::equal_to<>>;
    // Arrays and functions deduced from an argument, as pointers.
    template <class T>
    using Passed = std::conditional_t<std::is_array_v<T> || std::is_function_v<T>, std::decay_t<const T>, T>;

    static Map& Callbacks();

    template <class... A> static void Deliver(std::string_view msg, const A&... args) {
        auto it = Callbacks().find(msg);
        if (it == Callbacks().end() || !it->second) return;
        std::shared_ptr<const Listeners> list = it->second;
        for (size_t i = list->size(); i-- > 0;) {
            const Listener& l = (*list)[i];
            if (l.type != typeid(eng::Delegate<A...>)) continue;
            std::any_cast<const eng::Delegate<A...>&>(l.callback).Invoke(args...);
        }
    }

    static bool m_init;
};

}  // namespace Vantrel::Base_Pastelle
