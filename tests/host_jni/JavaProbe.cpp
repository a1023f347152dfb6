/*
 * Drives Java code for the tests through JNI. A class and a method are looked up by name on each
 * use, the call is made, and ThrowIfJavaFailed runs before the result is used, so an exception
 * never lingers into the next call. A global test environment starts the VM before the first test,
 * so none of the helpers may run earlier, for example from a static initialiser. Local references
 * sit in LocalRef, while a RegisteredActivity holds its activity by a global reference, because it
 * outlives the constructor that made it.
 */
#include "JavaProbe.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "host_jni/JavaBridge.h"
#include "host_jni/JavaStrings.h"
#include "host_jni/LocalRef.h"

using pastelle::jni::LocalRef;
using pastelle::jni::ThrowIfJavaFailed;
using pastelle::jni::ToJava;

namespace probe {
namespace {
constexpr const char* kProbes = "pastelle/host/probe/Probes";
constexpr const char* kDesktopActivity = "pastelle/host/DesktopActivity";

LocalRef<jclass> Class(const char* name) {
    LocalRef<jclass> cls(Env(), Env()->FindClass(name));
    ThrowIfJavaFailed(Env(), std::string("finding ") + name);
    return cls;
}

// The signature is a JNI descriptor and must match the Java declaration exactly, return type
// included; otherwise the lookup raises NoSuchMethodError, which the check below picks up.
jmethodID Static(jclass cls, const char* name, const char* signature) {
    jmethodID id = Env()->GetStaticMethodID(cls, name, signature);
    ThrowIfJavaFailed(Env(), name);
    return id;
}

// The ID stays usable after the local class reference is released here, because the object itself
// keeps its class loaded.
jmethodID Method(jobject o, const char* name, const char* signature) {
    LocalRef<jclass> cls(Env(), Env()->GetObjectClass(o));
    jmethodID id = Env()->GetMethodID(cls.get(), name, signature);
    ThrowIfJavaFailed(Env(), name);
    return id;
}

// Keeps nullopt apart from an empty string: the first becomes an empty LocalRef, the second a real
// Java string of length zero.
LocalRef<jstring> Text(const std::optional<std::string>& text) {
    return text ? ToJava(Env(), *text) : LocalRef<jstring>();
}

// Takes over the local reference a call has just returned. Callers pass the call itself as the
// argument, so the check here is the one that covers it. The cast is unchecked: the Java method
// must return a String.
std::string Taken(jobject text) {
    LocalRef<jstring> owned(Env(), static_cast<jstring>(text));
    ThrowIfJavaFailed(Env(), "a probe");
    return pastelle::jni::FromJava(Env(), owned.get());
}

// The name serves as both the method to call and the label of a failure; a method used here must
// be static, take one Object and return nothing.
void Registry(const char* name, jobject activity) {
    jclass registry = pastelle::jni::JavaBridge::RegistryClass();
    Env()->CallStaticVoidMethod(registry, Static(registry, name, "(Ljava/lang/Object;)V"), activity);
    ThrowIfJavaFailed(Env(), name);
}

class JavaVmEnvironment : public ::testing::Environment {
public:
    void SetUp() override { pastelle::jni::StartDesktopJvm(TestJvm()); }
};
// Registered during static initialisation, ahead of the test run. GoogleTest owns the environment
// and deletes it, so the pointer is kept only to have something to initialise.
[[maybe_unused]] const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new JavaVmEnvironment);
}  // namespace

// The two jars form one class path, joined by the colon that Unix-like systems use.
pastelle::jni::DesktopJvmConfig TestJvm() {
    // -Xcheck:jni makes the VM itself check every JNI call of the bridge, and stop the
    // process on misuse such as a call made with an exception pending.
    return {std::string(PASTELLE_HOST_JAR) + ":" + PASTELLE_PROBE_JAR, {"-Xcheck:jni"}};
}

JNIEnv* Env() { return pastelle::jni::JavaBridge::Env(); }
// ExceptionCheck is among the few JNI calls allowed while an exception is pending, and it does not
// clear it.
bool ExceptionPending() { return Env()->ExceptionCheck(); }

RegisteredActivity::RegisteredActivity(const char* className) {
    LocalRef<jclass> cls = Class(className);
    bool desktop = std::string(className) == kDesktopActivity;
    jmethodID make = Env()->GetMethodID(cls.get(), "<init>", desktop ? "(J)V" : "()V");
    ThrowIfJavaFailed(Env(), std::string("the constructor of ") + className);
    // The explicit jlong matters: the arguments are variadic, and a plain 0 would be passed as an
    // int where Java reads 64 bits.
    LocalRef<jobject> activity(
        Env(), desktop ? Env()->NewObject(cls.get(), make, jlong(0)) : Env()->NewObject(cls.get(), make));
    ThrowIfJavaFailed(Env(), std::string("making ") + className);
    Registry("register", activity.get());
    m_activity = Env()->NewGlobalRef(activity.get());
}

RegisteredActivity::~RegisteredActivity() {
    // The registry call still needs the reference, so it comes before the release.
    Registry("unregister", m_activity);
    Env()->DeleteGlobalRef(m_activity);
}

std::vector<std::string> RegisteredActivity::RecordedCalls(jobject activity) {
    LocalRef<jobjectArray> calls(Env(),
        static_cast<jobjectArray>(
            Env()->CallObjectMethod(activity, Method(activity, "recordedCalls", "()[Ljava/lang/String;"))));
    ThrowIfJavaFailed(Env(), "recordedCalls");
    std::vector<std::string> out;
    // Taken releases each element's reference within its own round, so a long record does not pile
    // up local references.
    for (jsize i = 0; i < Env()->GetArrayLength(calls.get()); ++i)
        out.push_back(Taken(Env()->GetObjectArrayElement(calls.get(), i)));
    return out;
}

void ClearRegistry() {
    jclass registry = pastelle::jni::JavaBridge::RegistryClass();
    // Registering null empties the front place without knowing which activity holds it, which
    // unregister would need.
    Env()->CallStaticVoidMethod(registry, Static(registry, "register", "(Ljava/lang/Object;)V"), nullptr);
    ThrowIfJavaFailed(Env(), "clearing the registry");
}

void AnswerLater(jobject activity, const std::string& operation, const std::string& argument, long long delayMillis) {
    // The temporary strings live until the end of the full expression, so their references hold
    // for the whole call.
    Env()->CallVoidMethod(activity, Method(activity, "answerLater", "(Ljava/lang/String;Ljava/lang/String;J)V"),
        ToJava(Env(), operation).get(), ToJava(Env(), argument).get(), jlong(delayMillis));
    ThrowIfJavaFailed(Env(), "answerLater");
}

bool AwaitAnswersSent(jobject activity, long long timeoutMillis) {
    jboolean sent =
        Env()->CallBooleanMethod(activity, Method(activity, "awaitAnswersSent", "(J)Z"), jlong(timeoutMillis));
    ThrowIfJavaFailed(Env(), "awaitAnswersSent");
    return sent == JNI_TRUE;
}

std::string SendFromJavaThread(
    std::optional<std::string> object, std::optional<std::string> operation, std::optional<std::string> argument) {
    LocalRef<jclass> probes = Class(kProbes);
    jmethodID send = Static(
        probes.get(), "sendFromThread", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;");
    return Taken(Env()->CallStaticObjectMethod(
        probes.get(), send, Text(object).get(), Text(operation).get(), Text(argument).get()));
}

void Track(jobject o) {
    LocalRef<jclass> probes = Class(kProbes);
    Env()->CallStaticVoidMethod(probes.get(), Static(probes.get(), "track", "(Ljava/lang/Object;)V"), o);
    ThrowIfJavaFailed(Env(), "track");
}

bool AllTrackedCollected() {
    LocalRef<jclass> probes = Class(kProbes);
    jboolean all = Env()->CallStaticBooleanMethod(probes.get(), Static(probes.get(), "allCollected", "()Z"));
    ThrowIfJavaFailed(Env(), "allCollected");
    return all == JNI_TRUE;
}

std::string JavaCodePoints(const std::string& utf8) {
    LocalRef<jclass> probes = Class(kProbes);
    jmethodID codePoints = Static(probes.get(), "codePoints", "(Ljava/lang/String;)Ljava/lang/String;");
    return Taken(Env()->CallStaticObjectMethod(probes.get(), codePoints, ToJava(Env(), utf8).get()));
}

std::string JavaSample() {
    LocalRef<jclass> probes = Class(kProbes);
    return Taken(Env()->CallStaticObjectMethod(probes.get(), Static(probes.get(), "sample", "()Ljava/lang/String;")));
}

}  // namespace probe
