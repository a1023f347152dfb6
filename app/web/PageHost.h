#pragma once
// The page's host activity: each host method is a method of the page's own script
// (web/host.js), called by name with its text arguments. The page answers through
// `pastelle_send_message`, exported to it, which queues the message for the engine; the
// engine delivers it between frames, and only to an operation a component declares for
// the host.
#include <string>
#include <vector>

#include "engine/core/Host.h"

namespace eng {
class Engine;
}

namespace pastelle::web {

class PageHost : public eng::HostActivity {
public:
    // Throws HostError when the page has no host method of that name, or when it fails,
    // and says so on the browser's console.
    void Call(const std::string& method, const std::vector<std::string>& args) override;
};

// While it lives, what the page sends goes to `engine` (which must outlive it); without
// one the page's messages are refused.
class PageMessageTarget {
public:
    explicit PageMessageTarget(eng::Engine& engine);
    ~PageMessageTarget();
    PageMessageTarget(const PageMessageTarget&) = delete;
    PageMessageTarget& operator=(const PageMessageTarget&) = delete;
};

}  // namespace pastelle::web
