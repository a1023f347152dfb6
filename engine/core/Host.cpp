/*
 * Keeps one process-wide host activity and forwards named calls to it, tracing each call with its
 * outcome once that is known.
 */
#include "engine/core/Host.h"

#include "engine/core/Trace.h"

namespace eng {
namespace {
std::shared_ptr<HostActivity>& Current() {
    static std::shared_ptr<HostActivity> h;
    return h;
}
void TraceCall(const std::string& method, const std::vector<std::string>& args, bool ok) {
    // Leaves before any JSON is built when tracing is off.
    if (!Trace::On()) return;
    std::string json = "[";
    for (size_t i = 0; i < args.size(); ++i) {
        if (i) json += ',';
        AppendJsonString(json, args[i]);
    }
    json += ']';
    TraceEvent("host").Str("method", method).Raw("args", json).Bool("ok", ok);
}
}  // namespace

void Host::Install(std::shared_ptr<HostActivity> activity) { Current() = std::move(activity); }
// The pointer is borrowed: it may dangle once another activity is installed.
HostActivity* Host::Installed() { return Current().get(); }

void Host::Call(const std::string& method, const std::vector<std::string>& args) {
    auto activity = Current();  // keeps it alive through the call
    if (!activity) {
        TraceCall(method, args, false);
        throw HostError("no host activity: cannot call " + method);
    }
    try {
        activity->Call(method, args);
    } catch (...) {
        // The failure is traced first, then the activity's own exception goes on unchanged to the
        // caller.
        TraceCall(method, args, false);
        throw;
    }
    TraceCall(method, args, true);
}

}  // namespace eng
