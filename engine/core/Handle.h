#pragma once
// Weak handles to engine-owned things (scene objects, components).
//
// The engine owns every scene object and component; game code keeps a Ref, which tests
// as absent once the thing behind it has been destroyed. Using an absent Ref throws
// HandleError instead of touching freed memory.
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace eng {

class HandleError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// Shared between an engine thing and every handle to it; cleared when it is destroyed.
struct LifeToken {
    bool alive = true;
};

template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* ptr, std::shared_ptr<LifeToken> life) : m_ptr(ptr), m_life(std::move(life)) {
        if (!m_ptr) m_life.reset();
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other)
        : m_ptr(other.TryGet() ? static_cast<T*>(other.RawPointer()) : nullptr), m_life(other.Life()) {}

    bool IsAlive() const { return m_ptr && m_life && m_life->alive; }
    explicit operator bool() const { return IsAlive(); }

    T& Get() const {
        if (!IsAlive())
            throw HandleError(m_ptr ? "the object behind this handle has been destroyed" : "empty handle used");
        return *m_ptr;
    }
    T* TryGet() const { return IsAlive() ? m_ptr : nullptr; }
    T* operator->() const { return &Get(); }
    T& operator*() const { return Get(); }

    template <class U> Ref<U> Cast() const {
        U* p = dynamic_cast<U*>(TryGet());
        return p ? Ref<U>(p, m_life) : Ref<U>();
    }

    void Reset() {
        m_ptr = nullptr;
        m_life.reset();
    }

    // Absent handles are equal to each other (and to nullptr); live ones by identity.
    template <class U> bool operator==(const Ref<U>& o) const {
        const void* a = TryGet();
        const void* b = o.TryGet();
        return a == b;
    }
    bool operator==(std::nullptr_t) const { return !IsAlive(); }

    // For the engine and for identity checks; may dangle, never dereference it.
    T* RawPointer() const { return m_ptr; }
    const std::shared_ptr<LifeToken>& Life() const { return m_life; }

private:
    T* m_ptr = nullptr;
    std::shared_ptr<LifeToken> m_life;
};

}  // namespace eng
