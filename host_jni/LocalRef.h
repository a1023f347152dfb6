#pragma once
// Local references of the calling thread, released when they go out of scope. A thread
// that never returns to Java (the game's main thread) keeps every local reference it does
// not release until it ends, which would keep the objects alive and exhaust the table.
#include <jni.h>

#include <utility>

namespace pastelle::jni {

template <class T> class LocalRef {
public:
    LocalRef() = default;
    LocalRef(JNIEnv* env, T ref) : m_env(env), m_ref(ref) {}
    LocalRef(LocalRef&& other) noexcept : m_env(other.m_env), m_ref(std::exchange(other.m_ref, nullptr)) {}
    LocalRef& operator=(LocalRef&& other) noexcept {
        if (this != &other) {
            Reset();
            m_env = other.m_env;
            m_ref = std::exchange(other.m_ref, nullptr);
        }
        return *this;
    }
    LocalRef(const LocalRef&) = delete;
    LocalRef& operator=(const LocalRef&) = delete;
    ~LocalRef() { Reset(); }

    T get() const { return m_ref; }
    explicit operator bool() const { return m_ref != nullptr; }

    // Releasing is allowed with a Java exception pending, so this is safe on error paths.
    void Reset() {
        if (m_ref) m_env->DeleteLocalRef(m_ref);
        m_ref = nullptr;
    }

private:
    JNIEnv* m_env = nullptr;
    T m_ref = nullptr;
};

}  // namespace pastelle::jni
