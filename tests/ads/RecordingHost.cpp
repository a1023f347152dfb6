/*
 * Records each call before reacting or throwing, so a call that fails still appears in the list
 * that tests compare.
 */
#include "RecordingHost.h"

void RecordingHost::Call(const std::string& method, const std::vector<std::string>& args) {
    calls.push_back({method, args});
    if (react) react(calls.back());
    if (throwOnCall) throw std::runtime_error("host failed in " + method);
}

std::shared_ptr<RecordingHost> RecordingHost::Install() {
    auto host = std::make_shared<RecordingHost>();
    eng::Host::Install(host);
    return host;
}
