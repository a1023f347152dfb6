#pragma once
// Writes the engine's event trace to a file (or standard output for "-"), one JSON
// object a line, for as long as it lives. Each line is flushed at once, so a run that
// ends badly still leaves what happened up to there.
#include <cstdio>
#include <memory>
#include <string>

namespace pastelle {

class TraceFile {
public:
    // Throws std::runtime_error when the file cannot be opened.
    explicit TraceFile(const std::string& path);
    ~TraceFile();
    TraceFile(const TraceFile&) = delete;
    TraceFile& operator=(const TraceFile&) = delete;

private:
    std::FILE* m_file;
    bool m_ownsFile;
};

}  // namespace pastelle
