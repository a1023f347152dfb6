#pragma once
// Callbacks with comparable targets, and the multicast delegate that the whole code base
// uses for events, actions and callbacks.
//
// A Callback is one target: a bound member function (object + function), a free
// function, or a lambda. Two targets are equal when they name the same object and
// function; a lambda is a target of its own (copies of one Callback stay equal, two
// lambdas never are).
//
// A Delegate is an ordered list of targets; an empty list is "no callback". Combining
// appends the other delegate's list; removing takes out the last occurrence of the other
// delegate's whole list, as one run, and leaves the rest in order. Two delegates are equal
// when they hold equal targets in the same order. Invoking calls every target of the list
// as it was when the call began, so listeners may subscribe and unsubscribe meanwhile.
// The list is shared and copied on change: copying or invoking a delegate never
// allocates, whatever its targets capture. Arguments reach every target by const
// reference, so invoking copies none of them: a target that takes one by value makes its
// own copy, and whatever it does to it, the next target sees the caller's value.
#include <algorithm>
#include <array>
#include <atomic>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace eng {

struct CallbackKey {
    const void* object = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> function{};
    unsigned long long lambdaId = 0;
    friend bool operator==(const CallbackKey&, const CallbackKey&) = default;
};

namespace detail {
inline unsigned long long NextLambdaId() {
    static std::atomic<unsigned long long> next{1};
    return next++;
}
template <class F> std::array<unsigned char, 2 * sizeof(void*)> FunctionBytes(F f) {
    static_assert(sizeof(F) <= 2 * sizeof(void*), "function pointer too large");
    std::array<unsigned char, 2 * sizeof(void*)> bytes{};
    std::memcpy(bytes.data(), &f, sizeof(F));
    return bytes;
}
}  // namespace detail

template <class... Args> class Callback {
public:
    Callback() = default;

    // A lambda or other callable: a target of its own.
    template <class F,
        class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, Callback> && std::is_invocable_v<F&, const Args&...>>>
    Callback(F&& f) : m_fn(std::forward<F>(f)) {
        m_key.lambdaId = detail::NextLambdaId();
    }

    // A free function: equal to every other callback of the same function.
    static Callback Free(void (*f)(Args...)) {
        Callback c;
        c.m_fn = f;
        c.m_key.function = detail::FunctionBytes(f);
        return c;
    }

    // A member function bound to an object: equal for the same object and function.
    template <class T, class M> static Callback Member(T* object, M method) {
        Callback c;
        c.m_fn = [object, method](const Args&... a) { (object->*method)(a...); };
        c.m_key.object = object;
        c.m_key.function = detail::FunctionBytes(method);
        return c;
    }

    explicit operator bool() const { return static_cast<bool>(m_fn); }
    void operator()(const Args&... a) const { m_fn(a...); }
    const CallbackKey& Key() const { return m_key; }
    friend bool operator==(const Callback& a, const Callback& b) { return a.m_key == b.m_key && bool(a) == bool(b); }

private:
    std::function<void(const Args&...)> m_fn;
    CallbackKey m_key;
};

template <class... Args> class Delegate {
public:
    using CallbackType = Callback<Args...>;

    Delegate() = default;
    Delegate(std::nullptr_t) {}
    // A delegate of one target; an empty callback gives an empty delegate.
    Delegate(CallbackType cb) {
        if (cb) m_list = std::make_shared<const List>(1, std::move(cb));
    }
    // A lambda or other callable, as a target of its own.
    template <class F,
        class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, Delegate> &&
            !std::is_same_v<std::decay_t<F>, CallbackType> && !std::is_same_v<std::decay_t<F>, std::nullptr_t> &&
            std::is_invocable_v<F&, const Args&...>>>
    Delegate(F&& f) : Delegate(CallbackType(std::forward<F>(f))) {}

    static Delegate Free(void (*f)(Args...)) { return CallbackType::Free(f); }
    template <class T, class M> static Delegate Member(T* object, M method) {
        return CallbackType::Member(object, method);
    }

    // Appends the targets of `other`.
    void Combine(const Delegate& other) {
        if (other.Empty()) return;
        if (Empty()) {
            m_list = other.m_list;
            return;
        }
        auto next = std::make_shared<List>(*m_list);
        next->insert(next->end(), other.m_list->begin(), other.m_list->end());
        m_list = std::move(next);
    }
    // Takes out the last run of targets equal to the list of `other`; false when there is
    // none. Removing the last target leaves the delegate empty.
    bool Remove(const Delegate& other) {
        if (Empty() || other.Empty()) return false;
        const List& list = *m_list;
        const List& run = *other.m_list;
        if (run.size() > list.size()) return false;
        for (size_t start = list.size() - run.size() + 1; start-- > 0;) {
            if (!std::equal(run.begin(), run.end(), list.begin() + static_cast<std::ptrdiff_t>(start))) continue;
            auto next = std::make_shared<List>();
            next->reserve(list.size() - run.size());
            next->insert(next->end(), list.begin(), list.begin() + static_cast<std::ptrdiff_t>(start));
            next->insert(next->end(), list.begin() + static_cast<std::ptrdiff_t>(start + run.size()), list.end());
            if (next->empty()) m_list.reset();
            else m_list = std::move(next);
            return true;
        }
        return false;
    }
    void Clear() { m_list.reset(); }

    Delegate& operator+=(const Delegate& other) {
        Combine(other);
        return *this;
    }
    Delegate& operator-=(const Delegate& other) {
        Remove(other);
        return *this;
    }

    bool Empty() const { return !m_list; }
    explicit operator bool() const { return !Empty(); }
    // The number of targets.
    size_t Count() const { return m_list ? m_list->size() : 0; }
    bool Contains(const CallbackType& cb) const {
        if (!m_list) return false;
        for (auto& c : *m_list)
            if (c == cb) return true;
        return false;
    }
    friend bool operator==(const Delegate& a, const Delegate& b) {
        if (a.m_list == b.m_list) return true;
        if (a.Empty() || b.Empty()) return false;
        return *a.m_list == *b.m_list;
    }

    // Calls every target of the list as it was when the call began.
    void Invoke(const Args&... a) const {
        auto snapshot = m_list;
        if (!snapshot) return;
        for (auto& c : *snapshot) c(a...);
    }
    void operator()(const Args&... a) const { Invoke(a...); }

private:
    using List = std::vector<CallbackType>;
    std::shared_ptr<const List> m_list;  // never empty: no targets is no list
};

}  // namespace eng
