#pragma once
// The host activity (on a phone, the Android activity that shows advertisements),
// called by method name with text arguments. With none installed every call fails.
// The host answers through Engine::PostHostMessage, delivered between frames to the
// operations that a component kind declares as messages.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace eng {

class HostError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class HostActivity {
public:
    virtual ~HostActivity() = default;
    // Throws when the method cannot be called.
    virtual void Call(const std::string& method, const std::vector<std::string>& args) = 0;
};

class Host {
public:
    static void Install(std::shared_ptr<HostActivity> activity);
    static HostActivity* Installed();
    // Calls the current activity; throws HostError when there is none, or passes on the
    // activity's own error. Traced with its outcome.
    static void Call(const std::string& method, const std::vector<std::string>& args = {});
};

}  // namespace eng
