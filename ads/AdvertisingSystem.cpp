/*
 * Turns each advertising call into a named host request, with a log line before it except for the
 * quit request. Calls whose log text equals the host's method name share LoggedRequest; the others
 * spell out both steps. RequestReward alone passes on whether the host took the call, because its
 * caller has to wait for an answer.
 */
#include "ads/AdvertisingSystem.h"

#include "ads/HostRequest.h"
#include "engine/core/Log.h"

namespace Vantrel::Ads {
namespace {
// Most requests log and call under the same name.
void LoggedRequest(const std::string& name) {
    eng::Log::Info(name);
    RequestFromHost(name);
}
}  // namespace

void AdvertisingSystem::ADShowKaiPing() { LoggedRequest("ADShowKaiPing"); }
void AdvertisingSystem::ADShowBanner() { LoggedRequest("ADShowBanner"); }

// Drops the result, so a caller that must know whether an answer can come has to use
// RequestReward.
void AdvertisingSystem::ADShowReward(const std::string& award) { RequestReward(award); }

bool AdvertisingSystem::RequestReward(const std::string& award) {
    eng::Log::Info("ADShowReward:" + award);
    // The award travels as the single argument. True means only that the call went through, not
    // that an advertisement was watched.
    return RequestFromHost("ADShowReward", {award});
}

void AdvertisingSystem::ADShowNative() { LoggedRequest("ADShowNative"); }
void AdvertisingSystem::ADShowNative_IntervalTime() { LoggedRequest("ADShowNative_IntervalTime"); }
void AdvertisingSystem::ADShowNative_IntervalNumber() { LoggedRequest("ADShowNative_IntervalNumber"); }
void AdvertisingSystem::ADShowChaPing() { LoggedRequest("ADShowChaPing"); }
void AdvertisingSystem::ADShowQuit() { RequestFromHost("ADShowQuit"); }

void AdvertisingSystem::ADShowMoreExciting() {
    eng::Log::Info("ADShowMoreExciting");
    RequestFromHost("MoreExciting");  // the host's name for it differs
}

void AdvertisingSystem::ADShowMobileType() { LoggedRequest("ADShowMobileType"); }
void AdvertisingSystem::YinSiZhengCe() { LoggedRequest("YinSiZhengCe"); }

}  // namespace Vantrel::Ads
