#include "app/web/PageHost.h"

#include <emscripten.h>

#include <cstdlib>

#include "engine/core/EngineParts.h"
#include "engine/core/HostMailbox.h"

namespace pastelle::web {
namespace {
eng::Engine* g_target = nullptr;

// 1: called; 0: the page has no such host method; -1: the method threw. What the page
// says about a failure goes to `why` (the caller frees it).
EM_JS(int, CallPageHost, (const char* method, const char* const* args, int count, char** why), {
    const host = Module.pastelleHost;
    const name = UTF8ToString(method);
    if (!host || !host.has(name)) return 0;
    const texts = [];
    for (let i = 0; i < count; ++i) texts.push(UTF8ToString(HEAPU32[(args >> 2) + i]));
    try {
        host.call(name, texts);
        return 1;
    } catch (e) {
        const text = String(e && e.message || e);
        const size = lengthBytesUTF8(text) + 1;
        const copy = _malloc(size);
        stringToUTF8(text, copy, size);
        HEAPU32[why >> 2] = copy;
        return -1;
    }
});
}  // namespace

void PageHost::Call(const std::string& method, const std::vector<std::string>& args) {
    std::vector<const char*> texts;
    texts.reserve(args.size());
    for (const std::string& a : args) texts.push_back(a.c_str());
    char* why = nullptr;
    int outcome = CallPageHost(method.c_str(), texts.data(), int(texts.size()), &why);
    if (outcome == 1) return;
    std::string message = outcome == 0 ? "the page has no host method " + method
                                       : "the host method " + method + " failed: " + (why ? why : "");
    free(why);
    // The game carries on without the host's answer, silently; the page's maintainer must
    // hear of a method it lacks or that broke, on the browser's console.
    emscripten_log(EM_LOG_CONSOLE | EM_LOG_ERROR, "pastelle: %s", message.c_str());
    throw eng::HostError(message);
}

PageMessageTarget::PageMessageTarget(eng::Engine& engine) { g_target = &engine; }
PageMessageTarget::~PageMessageTarget() { g_target = nullptr; }

}  // namespace pastelle::web

// The page's way into the game: 1 when the message was queued, 0 when it was refused (no
// game running, or no object or operation named).
extern "C" EMSCRIPTEN_KEEPALIVE int pastelle_send_message(
    const char* object, const char* operation, const char* argument) {
    if (!pastelle::web::g_target || !object || !operation || !*object || !*operation) return 0;
    eng::MailboxOf(*pastelle::web::g_target).Post(object, operation, argument ? argument : "");
    return 1;
}
