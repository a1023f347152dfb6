#include "ads/HostRequest.h"

#include "engine/core/Host.h"

namespace Vantrel::Ads {

bool RequestFromHost(const std::string& method, const std::vector<std::string>& args) {
    try {
        eng::Host::Call(method, args);
        return true;
    } catch (...) {
        // Deliberately silent: a request that did not reach the host changes nothing in the game.
        return false;
    }
}

}  // namespace Vantrel::Ads
