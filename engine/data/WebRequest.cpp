/*
 * Serves file reads as requests that finish at a later engine step. Get only queues an operation
 * in a shared list; AdvanceFrame takes the whole list and runs each operation, which turns its URL
 * into a path, reads the bytes and decodes them. Failures are thrown as exceptions and kept as the
 * operation's error text, so a failed request completes too. The list has no lock, so both calls
 * belong on one thread.
 */
#include "engine/data/WebRequest.h"

#include <cctype>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "engine/data/Files.h"

namespace eng {
namespace {

std::vector<std::shared_ptr<WebRequestOperation>>& Pending() {
    static std::vector<std::shared_ptr<WebRequestOperation>> pending;
    return pending;
}

// The URL's scheme in lower case, or none for a plain path. One letter before a colon
// is a drive name, not a scheme.
std::optional<std::string> SchemeOf(std::string_view url) {
    const auto colon = url.find(':');
    if (colon == std::string_view::npos || colon < 2 || !std::isalpha(static_cast<unsigned char>(url[0])))
        return std::nullopt;
    std::string scheme;
    for (char c : url.substr(0, colon)) {
        const auto u = static_cast<unsigned char>(c);
        // A character that no scheme may hold makes the whole string a plain path, so "dir/a:b" is
        // looked up as a file name.
        if (!std::isalnum(u) && c != '+' && c != '-' && c != '.') return std::nullopt;
        scheme += static_cast<char>(std::tolower(u));
    }
    return scheme;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string PercentDecode(std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Both hex digits must be there: "%41" gives 4 * 16 + 1 = 65, 'A', while a cut-off "%4"
        // stays as written.
        if (s[i] == '%' && i + 2 < s.size() && HexValue(s[i + 1]) >= 0 && HexValue(s[i + 2]) >= 0) {
            out += static_cast<char>(HexValue(s[i + 1]) * 16 + HexValue(s[i + 2]));
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}

// The file-system path a URL names; throws with the request's error text otherwise.
std::string FilePathOf(std::string_view url) {
    const std::optional<std::string> scheme = SchemeOf(url);
    if (!scheme) return std::string(url);
    if (*scheme != "file") throw std::runtime_error("unsupported URL scheme: " + *scheme);
    std::string_view rest = url.substr(url.find(':') + 1);
    if (rest.starts_with("//")) {
        rest.remove_prefix(2);
        const auto slash = rest.find('/');
        const std::string_view host = rest.substr(0, slash);
        if (!host.empty() && host != "localhost")
            throw std::runtime_error("unsupported file URL host: " + std::string(host));
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash);
    }
    return PercentDecode(rest);
}

}  // namespace

void WebRequestOperation::Perform() {
    try {
        const std::string path = FilePathOf(m_url);
        if (!Files::Exists(path)) throw std::runtime_error("file not found: " + path);
        m_bytes = Files::ReadAllBytes(path);
        m_text = Files::DecodeText(m_bytes);
    } catch (const std::exception& e) {
        // If decoding throws, the bytes are already stored; clearing keeps a failed request
        // without a body.
        m_bytes.clear();
        m_text.clear();
        m_error = e.what();
        // An empty error reads as success, so an exception without text still gets a message.
        if (m_error.empty()) m_error = "request failed";
    }
    Complete();
}

std::shared_ptr<WebRequestOperation> WebRequest::Get(std::string url) {
    auto request = std::make_shared<WebRequestOperation>(std::move(url));
    Pending().push_back(request);
    return request;
}

void WebRequest::AdvanceFrame() {
    // Requests started while these complete wait for the next call.
    std::vector<std::shared_ptr<WebRequestOperation>> due;
    // The loop below walks a local list, so a Get made during a completion cannot invalidate its
    // iterators.
    due.swap(Pending());
    for (const auto& request : due) request->Perform();
}

}  // namespace eng
