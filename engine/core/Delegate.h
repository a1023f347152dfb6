#pragma once
// Callbacks with comparable targets, and the multicast delegate that the whole code base
// uses for events and actions.
//
// A Callback is a bound member function (object + function), a free function, or a
// lambda. Two callbacks are equal when they name the same object and function; a lambda
// is a target of its own (copies of one Callback stay equal, two lambdas never are).
// Delegate::Combine appends, Remove takes out the last equal entry, Invoke walks a
// snapshot, so listeners may subscribe and unsubscribe while it runs. The list is
// copy-on-write: invoking never allocates.
#include <array>
#include <atomic>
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
template <class F>
std::array<unsigned char, 2 * sizeof(void*)> FunctionBytes(F f) {
    static_assert(sizeof(F) <= 2 * sizeof(void*), "function pointer too large");
    std::array<unsigned char, 2 * sizeof(void*)> bytes{};
    std::memcpy(bytes.data(), &f, sizeof(F));
    return bytes;
}
}  // namespace detail

template <class... Args>
class Callback {
public:
    Callback() = default;

    // A lambda or other callable: a target of its own.
    template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, Callback> &&
                                                std::is_invocable_v<F&, Args...>>>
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
    template <class T, class M>
    static Callback Member(T* object, M method) {
        Callback c;
        c.m_fn = [object, method](Args... a) { (object->*method)(std::forward<Args>(a)...); };
        c.m_key.object = object;
        c.m_key.function = detail::FunctionBytes(method);
        return c;
    }

    explicit operator bool() const { return static_cast<bool>(m_fn); }
    void operator()(Args... a) const { m_fn(std::forward<Args>(a)...); }
    const CallbackKey& Key() const { return m_key; }
    friend bool operator==(const Callback& a, const Callback& b) { return a.m_key == b.m_key && bool(a) == bool(b); }

private:
    std::function<void(Args...)> m_fn;
    CallbackKey m_key;
};

template <class... Args>
class Delegate {
public:
    using CallbackType = Callback<Args...>;

    void Combine(CallbackType cb) {
        if (!cb) return;
        auto next = Copy();
        next->push_back(std::move(cb));
        m_list = std::move(next);
    }
    // Removes the last entry equal to cb; false when there is none.
    bool Remove(const CallbackType& cb) {
        if (!m_list) return false;
        for (size_t i = m_list->size(); i-- > 0;) {
            if ((*m_list)[i] == cb) {
                auto next = Copy();
                next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
                m_list = next->empty() ? nullptr : std::move(next);
                return true;
            }
        }
        return false;
    }
    void Clear() { m_list.reset(); }

    Delegate& operator+=(CallbackType cb) { Combine(std::move(cb)); return *this; }
    Delegate& operator-=(const CallbackType& cb) { Remove(cb); return *this; }

    bool Empty() const { return !m_list || m_list->empty(); }
    explicit operator bool() const { return !Empty(); }
    size_t Count() const { return m_list ? m_list->size() : 0; }
    bool Contains(const CallbackType& cb) const {
        if (!m_list) return false;
        for (auto& c : *m_list) if (c == cb) return true;
        return false;
    }

    // Calls every listener of the list as it was when the call began.
    void Invoke(Args... a) const {
        auto snapshot = m_list;
        if (!snapshot) return;
        for (auto& c : *snapshot) c(a...);
    }
    void operator()(Args... a) const { Invoke(a...); }

private:
    using List = std::vector<CallbackType>;
    std::shared_ptr<List> Copy() const { return m_list ? std::make_shared<List>(*m_list) : std::make_shared<List>(); }
    std::shared_ptr<List> m_list;
};

}  // namespace eng
