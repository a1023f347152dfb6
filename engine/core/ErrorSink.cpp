/*
 * Keeps each reported error in a list that drops its oldest entry past a thousand, then logs it
 * and, with tracing on, traces it.
 */
#include "engine/core/ErrorSink.h"

#include "engine/core/Log.h"
#include "engine/core/Trace.h"

namespace eng {

void ErrorSink::Report(const char* where, const std::string& message) {
    m_errors.push_back({where, message});
    if (m_errors.size() > 1000) m_errors.erase(m_errors.begin());
    Log::Error(message);
    if (Trace::On()) TraceEvent("error").Str("msg", message);
}

}  // namespace eng
