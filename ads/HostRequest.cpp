#include "ads/HostRequest.h"

#include "engine/core/Host.h"

namespace Vantrel::Ads {

void RequestFromHost(const std::string& method, const std::vector<std::string>& args) {
    try {
        eng::Host::Call(method, args);
    } catch (...) {
        // Deliberately silent: a request that did not reach the host changes nothing in the game.
    }
}

}  // namespace Vantrel::Ads
