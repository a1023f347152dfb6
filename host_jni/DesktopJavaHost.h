#pragma once
// The Java host of one desktop run: the process's VM (started on first use), a fresh
// pastelle.host.DesktopActivity in front, the bridge installed as the engine's host
// activity, and the activity's answers going to `engine`. All of it is undone when the
// host goes, except the VM, which the process keeps.
#include "host_jni/DesktopJvm.h"
#include "host_jni/HostMessages.h"

namespace eng {
class Engine;
}

namespace pastelle::jni {

struct DesktopJavaHostConfig {
    DesktopJvmConfig jvm{DefaultHostClassPath(), {}};
    long long rewardDelayMillis = 1000;  // how long a rewarded advertisement "plays"
};

class DesktopJavaHost {
public:
    // Throws std::runtime_error when Java cannot start or lacks our classes.
    explicit DesktopJavaHost(eng::Engine& engine, const DesktopJavaHostConfig& config = {});
    ~DesktopJavaHost();
    DesktopJavaHost(const DesktopJavaHost&) = delete;
    DesktopJavaHost& operator=(const DesktopJavaHost&) = delete;

    // The activity (a global reference), for callers that want to read its record.
    jobject Activity() const { return m_activity; }

private:
    HostMessageTarget m_target;
    jobject m_activity = nullptr;
};

}  // namespace pastelle::jni
