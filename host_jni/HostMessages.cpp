#include "host_jni/HostMessages.h"

#include <mutex>
#include <stdexcept>
#include <string>

#include "engine/core/EngineParts.h"
#include "engine/core/HostMailbox.h"
#include "host_jni/JavaBridge.h"
#include "host_jni/JavaStrings.h"

namespace pastelle::jni {
namespace {
constexpr const char* kMessagesClass = "pastelle/host/GameMessages";

// Java threads may send while a target comes or goes; the lock makes the engine pointer
// valid for the whole posting. Never destroyed: a Java thread may still send while the
// process runs its exit handlers.
struct Receiver {
    std::mutex mutex;
    eng::Engine* engine = nullptr;
};
Receiver& TheReceiver() {
    static auto* receiver = new Receiver;
    return *receiver;
}

// Throws the Java exception `kind` in the calling Java thread; the native method then
// returns at once, and Java sees the exception.
jboolean Refuse(JNIEnv* env, const char* kind, const char* why) {
    LocalRef<jclass> cls(env, env->FindClass(kind));
    if (cls) env->ThrowNew(cls.get(), why);
    return JNI_FALSE;
}

jboolean SendMessage(JNIEnv* env, jclass, jstring object, jstring operation, jstring argument) {
    if (!object || !operation)
        return Refuse(env, "java/lang/NullPointerException", "object and operation must not be null");
    std::string objectName = FromJava(env, object);
    std::string operationName = FromJava(env, operation);
    if (objectName.empty() || operationName.empty())
        return Refuse(env, "java/lang/IllegalArgumentException", "object and operation must not be empty");
    std::string text = FromJava(env, argument);
    Receiver& receiver = TheReceiver();
    std::lock_guard lock(receiver.mutex);
    if (!receiver.engine) return JNI_FALSE;
    eng::MailboxOf(*receiver.engine).Post(std::move(objectName), std::move(operationName), std::move(text));
    return JNI_TRUE;
}
}  // namespace

HostMessageTarget::HostMessageTarget(eng::Engine& engine) {
    Receiver& receiver = TheReceiver();
    std::lock_guard lock(receiver.mutex);
    if (receiver.engine) throw std::logic_error("the host's messages already go to another engine");
    receiver.engine = &engine;
}

HostMessageTarget::~HostMessageTarget() {
    Receiver& receiver = TheReceiver();
    std::lock_guard lock(receiver.mutex);
    receiver.engine = nullptr;
}

void RegisterHostMessages(JNIEnv* env) {
    LocalRef<jclass> cls(env, env->FindClass(kMessagesClass));
    ThrowIfJavaFailed(env, std::string("finding ") + kMessagesClass);
    JNINativeMethod method{const_cast<char*>("sendMessage"),
        const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)Z"),
        reinterpret_cast<void*>(&SendMessage)};
    env->RegisterNatives(cls.get(), &method, 1);
    ThrowIfJavaFailed(env, std::string("registering ") + kMessagesClass + ".sendMessage");
}

}  // namespace pastelle::jni
