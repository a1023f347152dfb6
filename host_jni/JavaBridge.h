#pragma once
// The process's link to its Java virtual machine, the same on a phone and on the desktop:
// what differs is only who hands over the VM (the Android runtime loading our library, or
// the desktop player creating it). Once bound, any thread can reach Java.
#include <jni.h>

#include <optional>
#include <string>

namespace pastelle::jni {

class JavaBridge {
public:
    static constexpr jint kJniVersion = JNI_VERSION_1_6;

    // Binds the bridge to `vm`; `env` is the calling thread's. Looks up our Java classes
    // now, while the caller's class loader can see them (a thread attached later from
    // native code on a phone sees only the system's classes), and registers the native
    // methods. Once per process; throws std::runtime_error when our classes are missing.
    static void Bind(JavaVM* vm, JNIEnv* env);
    static bool Bound();

    // The calling thread's environment; a thread that has never been in Java is attached
    // (as a daemon, detached when it ends). Throws eng::HostError when the bridge is not
    // bound, as on a platform without Java.
    static JNIEnv* Env();

    // The host activity registry (global reference) and its static current().
    static jclass RegistryClass();
    static jmethodID RegistryCurrent();
};

// Takes the Java exception pending on `env`, if any: clears it, so that the thread can
// call Java again, and describes it ("java.lang.IllegalStateException: text").
std::optional<std::string> TakePendingException(JNIEnv* env);
// When an exception is pending: clears it and throws eng::HostError "<doing>: <exception>".
void ThrowIfJavaFailed(JNIEnv* env, const std::string& doing);

}  // namespace pastelle::jni
