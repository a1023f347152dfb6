#pragma once
// A host activity for tests: records every call, and can throw from every call or
// answer a request through the engine's host messages, as the phone's activity would.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Host.h"

struct HostCall {
    std::string method;
    std::vector<std::string> args;
    friend bool operator==(const HostCall&, const HostCall&) = default;
};

class RecordingHost : public eng::HostActivity {
public:
    std::vector<HostCall> calls;
    bool throwOnCall = false;
    // Runs after a call is recorded (before throwing, when throwOnCall is set).
    std::function<void(const HostCall&)> react;

    void Call(const std::string& method, const std::vector<std::string>& args) override;

    // Installs a new recording host as the current host activity.
    static std::shared_ptr<RecordingHost> Install();
};

// Keeps a host installed for the lifetime of a test, then leaves none behind.
struct InstalledHost {
    std::shared_ptr<RecordingHost> host = RecordingHost::Install();
    ~InstalledHost() { eng::Host::Install(nullptr); }
    RecordingHost* operator->() const { return host.get(); }
};
