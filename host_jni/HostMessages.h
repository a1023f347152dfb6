#pragma once
// The host's way into the game: the Java method GameMessages.sendMessage, which any Java
// thread may call. It does nothing but queue the message on the engine's host-message
// queue, which delivers it on the main thread between frames and only to an operation a
// component kind declares for the host; any other name reaches nothing.
#include <jni.h>

namespace eng {
class Engine;
}

namespace pastelle::jni {

// While it lives, the host's messages go to `engine` (which must outlive it); without one
// they are refused. One at a time.
class HostMessageTarget {
public:
    explicit HostMessageTarget(eng::Engine& engine);
    ~HostMessageTarget();
    HostMessageTarget(const HostMessageTarget&) = delete;
    HostMessageTarget& operator=(const HostMessageTarget&) = delete;
};

// Registers the native method of GameMessages with the VM of `env`. Throws
// std::runtime_error when the class or its method is missing.
void RegisterHostMessages(JNIEnv* env);

}  // namespace pastelle::jni
