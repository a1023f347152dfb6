/*
 * Holds the process's one VM pointer and the registry class and method found at binding time, and
 * hands each thread its own JNIEnv. Bind fills this state once; Env later finds or attaches the
 * calling thread. The exception helpers turn a pending Java exception into text or a C++ error, so
 * callers run them after JNI calls that can fail.
 */
#include "host_jni/JavaBridge.h"

#include <atomic>
#include <stdexcept>

#include "engine/core/Host.h"
#include "host_jni/HostMessages.h"
#include "host_jni/JavaStrings.h"
#include "host_jni/LocalRef.h"

namespace pastelle::jni {
namespace {
constexpr const char* kRegistryClass = "pastelle/host/ActivityRegistry";

// Written once by Bind before any other thread can use the bridge, read afterwards.
std::atomic<JavaVM*> s_vm{nullptr};
jclass s_registryClass = nullptr;
jmethodID s_registryCurrent = nullptr;

// Keeps a thread that the bridge attached attached until it ends.
struct ThreadAttachment {
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    // Runs at thread exit. `env` is null when attaching failed, and then there is nothing to
    // detach.
    ~ThreadAttachment() {
        if (env) vm->DetachCurrentThread();
    }
};

// Android's jni.h declares the first parameter as JNIEnv**, the JDK's as void**.
jint AttachAsDaemon(JavaVM* vm, JNIEnv** env) {
#ifdef __ANDROID__
    return vm->AttachCurrentThreadAsDaemon(env, nullptr);
#else
    return vm->AttachCurrentThreadAsDaemon(reinterpret_cast<void**>(env), nullptr);
#endif
}
}  // namespace

void JavaBridge::Bind(JavaVM* vm, JNIEnv* env) {
    if (s_vm.load()) throw std::logic_error("the Java bridge is already bound");
    LocalRef<jclass> registry(env, env->FindClass(kRegistryClass));
    if (!registry) {
        auto why = TakePendingException(env);
        throw std::runtime_error(std::string("no Java class ") + kRegistryClass + " (" + why.value_or("?") + ")");
    }
    jmethodID current = env->GetStaticMethodID(registry.get(), "current", "()Ljava/lang/Object;");
    if (!current) {
        auto why = TakePendingException(env);
        throw std::runtime_error(std::string(kRegistryClass) + " lacks current() (" + why.value_or("?") + ")");
    }
    RegisterHostMessages(env);
    // A global reference outlives this call and works on any thread; it also keeps the class
    // loaded, and with it the method id valid.
    s_registryClass = static_cast<jclass>(env->NewGlobalRef(registry.get()));
    s_registryCurrent = current;
    // Stored last, so that Bound() and Env() see a VM only once the class and method are in place.
    // If anything above throws, the bridge stays unbound.
    s_vm.store(vm);
}

bool JavaBridge::Bound() { return s_vm.load() != nullptr; }

JNIEnv* JavaBridge::Env() {
    JavaVM* vm = s_vm.load();
    if (!vm) throw eng::HostError("no Java virtual machine in this process");
    void* env = nullptr;
    jint state = vm->GetEnv(&env, kJniVersion);
    // Java's own threads and those attached earlier end here, so the bridge never detaches a
    // thread it did not attach.
    if (state == JNI_OK) return static_cast<JNIEnv*>(env);
    if (state != JNI_EDETACHED) throw eng::HostError("the Java virtual machine refuses this thread");
    // Created only when a thread first gets this far, one for each thread.
    thread_local ThreadAttachment attachment;
    if (AttachAsDaemon(vm, &attachment.env) != JNI_OK) {
        attachment.env = nullptr;
        throw eng::HostError("cannot attach this thread to the Java virtual machine");
    }
    attachment.vm = vm;
    return attachment.env;
}

jclass JavaBridge::RegistryClass() { return s_registryClass; }
jmethodID JavaBridge::RegistryCurrent() { return s_registryCurrent; }

std::optional<std::string> TakePendingException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return std::nullopt;
    LocalRef<jthrowable> thrown(env, env->ExceptionOccurred());
    // Must come before the lookups below: JNI allows very few calls while an exception is pending.
    env->ExceptionClear();
    // toString of the throwable is Java code of its own, which may throw in turn.
    const char* undescribed = "an exception that cannot describe itself";
    LocalRef<jclass> kind(env, env->GetObjectClass(thrown.get()));
    jmethodID toString = env->GetMethodID(kind.get(), "toString", "()Ljava/lang/String;");
    if (!toString) {
        env->ExceptionClear();
        return undescribed;
    }
    LocalRef<jstring> text(env, static_cast<jstring>(env->CallObjectMethod(thrown.get(), toString)));
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        return undescribed;
    }
    // A toString that returns null gives an empty text, not nullopt, so the caller still learns
    // that something was thrown.
    return FromJava(env, text.get());
}

void ThrowIfJavaFailed(JNIEnv* env, const std::string& doing) {
    if (auto thrown = TakePendingException(env)) throw eng::HostError(doing + ": " + *thrown);
}

}  // namespace pastelle::jni
