#pragma once
// The tests' side of the Java virtual machine: one per process, started once by a test
// environment with our host classes and the test probes, JNI checks on. The helpers use
// the main thread's environment and leave no local reference behind.
#include <jni.h>

#include <optional>
#include <string>
#include <vector>

#include "host_jni/DesktopJvm.h"

namespace probe {

// The configuration the process's VM runs with; DesktopJavaHost must be given the same.
pastelle::jni::DesktopJvmConfig TestJvm();

JNIEnv* Env();
// Whether a Java exception is pending on the main thread (it must never be after a call).
bool ExceptionPending();

// An activity of a class from the probes or the host classes, made with its no-argument
// constructor (or DesktopActivity's delay constructor) and put in front of the registry.
// Taken out of the registry again when it goes.
class RegisteredActivity {
public:
    explicit RegisteredActivity(const char* className);
    ~RegisteredActivity();
    RegisteredActivity(const RegisteredActivity&) = delete;
    RegisteredActivity& operator=(const RegisteredActivity&) = delete;

    jobject get() const { return m_activity; }
    std::vector<std::string> Calls() const { return RecordedCalls(m_activity); }

    static std::vector<std::string> RecordedCalls(jobject activity);

private:
    jobject m_activity;  // global reference
};

// Leaves no activity in front.
void ClearRegistry();

// DesktopActivity.answerLater and awaitAnswersSent (bounded by `timeoutMillis`).
void AnswerLater(
    jobject activity, const std::string& operation, const std::string& argument, long long delayMillis = 0);
bool AwaitAnswersSent(jobject activity, long long timeoutMillis = 10'000);

// Probes.sendFromThread; nullopt stands for Java's null.
std::string SendFromJavaThread(
    std::optional<std::string> object, std::optional<std::string> operation, std::optional<std::string> argument);

// Probes.track, Probes.allCollected, Probes.codePoints, Probes.sample.
void Track(jobject o);
bool AllTrackedCollected();
std::string JavaCodePoints(const std::string& utf8);
std::string JavaSample();

}  // namespace probe
