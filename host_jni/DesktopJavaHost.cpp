/*
 * Sets up the Java side of a desktop run in a fixed order: message target, VM, activity,
 * registration, and last the engine's host. The destructor takes the host away first, then
 * unregisters the activity and drops its reference.
 */
#include "host_jni/DesktopJavaHost.h"

#include <memory>

#include "engine/core/Host.h"
#include "host_jni/JavaBridge.h"
#include "host_jni/JniHostActivity.h"
#include "host_jni/LocalRef.h"

namespace pastelle::jni {
namespace {
constexpr const char* kActivityClass = "pastelle/host/DesktopActivity";

LocalRef<jclass> Find(JNIEnv* env, const char* name) {
    LocalRef<jclass> cls(env, env->FindClass(name));
    ThrowIfJavaFailed(env, std::string("finding ") + name);
    return cls;
}
}  // namespace

// The target is taken before Java starts, and as a finished member it is released again if a later
// step throws.
DesktopJavaHost::DesktopJavaHost(eng::Engine& engine, const DesktopJavaHostConfig& config) : m_target(engine) {
    StartDesktopJvm(config.jvm);
    JNIEnv* env = JavaBridge::Env();
    LocalRef<jclass> cls = Find(env, kActivityClass);
    jmethodID make = env->GetMethodID(cls.get(), "<init>", "(J)V");
    ThrowIfJavaFailed(env, "finding the desktop activity's constructor");
    // The cast matters: arguments pass through C varargs, and the constructor's J needs exactly a
    // 64-bit value.
    LocalRef<jobject> activity(env, env->NewObject(cls.get(), make, jlong(config.rewardDelayMillis)));
    ThrowIfJavaFailed(env, "creating the desktop activity");

    jclass registry = JavaBridge::RegistryClass();
    jmethodID registerId = env->GetStaticMethodID(registry, "register", "(Ljava/lang/Object;)V");
    ThrowIfJavaFailed(env, "finding ActivityRegistry.register");
    env->CallStaticVoidMethod(registry, registerId, activity.get());
    ThrowIfJavaFailed(env, "registering the desktop activity");
    // The local reference ends with this constructor; the global one lasts until the destructor
    // deletes it.
    m_activity = env->NewGlobalRef(activity.get());
    eng::Host::Install(std::make_shared<JniHostActivity>());
}

DesktopJavaHost::~DesktopJavaHost() {
    eng::Host::Install(nullptr);
    JNIEnv* env = JavaBridge::Env();
    jclass registry = JavaBridge::RegistryClass();
    jmethodID unregisterId = env->GetStaticMethodID(registry, "unregister", "(Ljava/lang/Object;)V");
    // A failed lookup gives a null id, with which no call may be made.
    if (unregisterId) env->CallStaticVoidMethod(registry, unregisterId, m_activity);
    env->ExceptionClear();  // nothing to do about it on the way out
    env->DeleteGlobalRef(m_activity);
}

}  // namespace pastelle::jni
