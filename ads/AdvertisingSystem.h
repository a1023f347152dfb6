#pragma once
// Requests to the host activity, which owns the advertising, privacy and account
// services. Each writes its log line first (so it shows even when the call fails), then
// calls one host method by name; no request ever fails or returns anything. No state.
#include <string>

namespace Vantrel::Ads {

class AdvertisingSystem {
public:
    AdvertisingSystem() = delete;

    static void ADShowKaiPing();  // open-screen advertisement
    static void ADShowBanner();
    static void ADShowReward(const std::string& award);  // the host answers later
    // The same request; false when it never reached a host, so no answer will come.
    static bool RequestReward(const std::string& award);
    static void ADShowNative();
    static void ADShowNative_IntervalTime();
    static void ADShowNative_IntervalNumber();
    static void ADShowChaPing();  // interstitial advertisement
    static void ADShowQuit();     // the host's own quit request; no log line
    static void ADShowMoreExciting();
    static void ADShowMobileType();
    static void YinSiZhengCe();  // privacy policy
};

}  // namespace Vantrel::Ads
