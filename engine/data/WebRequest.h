#pragma once
// GET requests for packaged files, by file:// URL or plain path. A request never
// completes inside Get: the engine calls WebRequest::AdvanceFrame once a frame, which
// reads and completes every request started before that call, so a task that waits for
// a request resumes on a later frame.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"

namespace eng {

class WebRequestOperation : public AsyncOperation {
public:
    explicit WebRequestOperation(std::string url) : m_url(std::move(url)) {}

    const std::string& Url() const { return m_url; }
    // The response body, decoded as text the way files are (Files::DecodeText); empty
    // until done and after a failure.
    const std::string& Text() const { return m_text; }
    const std::vector<std::uint8_t>& Bytes() const { return m_bytes; }
    // Empty while pending and after success; says what went wrong otherwise.
    const std::string& Error() const { return m_error; }

private:
    friend class WebRequest;
    void Perform();

    std::string m_url;
    std::string m_text;
    std::vector<std::uint8_t> m_bytes;
    std::string m_error;
};

class WebRequest {
public:
    // Starts a GET. Supported: "file://" URLs (empty or "localhost" host, percent escapes
    // decoded) and plain file-system paths; any other scheme fails with the error
    // "unsupported URL scheme: <scheme>".
    static std::shared_ptr<WebRequestOperation> Get(std::string url);

    // Completes all requests started before this call. The pending requests are kept
    // alive until then even when their caller drops them.
    static void AdvanceFrame();
};

}  // namespace eng
