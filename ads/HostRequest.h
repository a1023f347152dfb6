#pragma once
// The one way the game calls the host activity: by method name, with text arguments,
// never failing. The host may be missing (desktop, tests) or may throw; the game cannot
// do anything useful about either, so the caller simply carries on.
#include <string>
#include <vector>

namespace Vantrel::Ads {

// Calls `method` on the current host activity and drops every error. Says whether the
// host took the call, for the one caller that waits for an answer.
bool RequestFromHost(const std::string& method, const std::vector<std::string>& args = {});

}  // namespace Vantrel::Ads
