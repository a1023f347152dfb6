/*
 * Routes the engine's trace lines to a C stream from construction until destruction.
 */
#include "app/TraceFile.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "engine/core/Trace.h"

namespace pastelle {

TraceFile::TraceFile(const std::string& path)
    : m_file(path == "-" ? stdout : std::fopen(path.c_str(), "wb")), m_ownsFile(path != "-") {
    if (!m_file) throw std::runtime_error("cannot write the trace " + path + ": " + std::strerror(errno));
    eng::Trace::SetSink([file = m_file](std::string_view line) {
        std::fwrite(line.data(), 1, line.size(), file);
        std::fputc('\n', file);
        std::fflush(file);
    });
}

TraceFile::~TraceFile() {
    // The sink holds the bare stream pointer, so it must be removed before the stream is closed.
    eng::Trace::SetSink(nullptr);
    if (m_ownsFile) std::fclose(m_file);
    else std::fflush(m_file);
}

}  // namespace pastelle
