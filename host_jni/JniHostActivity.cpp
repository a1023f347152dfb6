/*
 * Turns a method name and a list of texts into one JNI call on the current activity. The name is
 * checked first, then the activity is found, its method looked up, the texts converted and the
 * call made. Java steps that may throw are followed by ThrowIfJavaFailed, since most JNI functions
 * must not run with an exception pending. LocalRef holds the references, so they are also released
 * when a C++ exception leaves the function.
 */
#include "host_jni/JniHostActivity.h"

#include <algorithm>

#include "host_jni/JavaBridge.h"
#include "host_jni/JavaStrings.h"
#include "host_jni/LocalRef.h"

namespace pastelle::jni {
namespace {
// A Java identifier in plain letters. JNI takes names as C strings in its own encoding:
// anything else could be cut short at a zero byte and name a different method.
bool IsPlainJavaName(const std::string& name) {
    auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '$'; };
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    // Digits are allowed except in first place: "show2" passes, "2show" and "a.b" do not.
    return !name.empty() && letter(name[0]) &&
        std::all_of(name.begin(), name.end(), [&](char c) { return letter(c) || digit(c); });
}
}  // namespace

std::string JniHostActivity::SignatureFor(size_t argumentCount) {
    std::string signature = "(";
    for (size_t i = 0; i < argumentCount; ++i) signature += "Ljava/lang/String;";
    return signature + ")V";
}

void JniHostActivity::Call(const std::string& method, const std::vector<std::string>& args) {
    if (!IsPlainJavaName(method)) throw eng::HostError("not a host method name: '" + method + "'");
    JNIEnv* env = JavaBridge::Env();

    LocalRef<jobject> activity(
        env, env->CallStaticObjectMethod(JavaBridge::RegistryClass(), JavaBridge::RegistryCurrent()));
    // The exception is tested before the null check, so a failing lookup is not reported as a
    // missing activity.
    ThrowIfJavaFailed(env, "looking up the host activity");
    if (!activity) throw eng::HostError("no current host activity: cannot call " + method);

    const std::string signature = SignatureFor(args.size());
    // The runtime class of the activity is searched, so methods declared in a subclass are found
    // too.
    LocalRef<jclass> kind(env, env->GetObjectClass(activity.get()));
    jmethodID id = env->GetMethodID(kind.get(), method.c_str(), signature.c_str());
    ThrowIfJavaFailed(env, "the host activity has no method " + method + signature);

    std::vector<LocalRef<jstring>> texts;
    std::vector<jvalue> values(args.size());
    texts.reserve(args.size());
    for (size_t i = 0; i < args.size(); ++i) {
        texts.push_back(ToJava(env, args[i]));
        ThrowIfJavaFailed(env, "passing an argument to " + method);
        // The jvalue only borrows the reference; texts owns it and must outlive the call below.
        values[i].l = texts.back().get();
    }
    env->CallVoidMethodA(activity.get(), id, values.data());
    ThrowIfJavaFailed(env, "the host method " + method + " failed");
}

}  // namespace pastelle::jni
