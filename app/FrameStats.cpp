/*
 * Collects one record per frame in m_current and writes them all out on destruction. A frame runs
 * BeginFrame, BeginDraw, EndDraw, EndFrame; the last appends the finished record. Scene names are
 * stored once and records refer to them by index.
 */
#include "app/FrameStats.h"

#include <chrono>
#include <stdexcept>

namespace pastelle {

// Opening with "w" empties an existing file at once. If opening fails, the throw means the
// destructor never runs, so it can rely on m_file. The reserved 65,536 records last about 18
// minutes at 60 frames a second.
FrameStats::FrameStats(const std::string& path) : m_file(std::fopen(path.c_str(), "w")) {
    if (!m_file) throw std::runtime_error("cannot write the stats file " + path);
    // Room for a long run, so that keeping a record seldom has to grow the buffer.
    m_records.reserve(1 << 16);
    m_marks.reserve(16);
}

FrameStats::~FrameStats() {
    // Only the pointer to the stage name was kept, so the text must still exist here; literals do.
    for (const Stage& m : m_marks) std::fprintf(m_file, "# stage %s %lld\n", m.name, static_cast<long long>(m.end));
    std::fprintf(m_file,
        "# frame start_ns end_ns draw_ns painted items pixels width height allocations tapped prepare_ns paint_ns scene\n");
    for (size_t i = 0; i < m_records.size(); ++i) {
        const Record& r = m_records[i];
        std::fprintf(m_file, "%zu %lld %lld %lld %d %d %.0f %d %d %llu %d %lld %lld %s\n", i + 1,
            static_cast<long long>(r.start), static_cast<long long>(r.end),
            static_cast<long long>(r.drawEnd - r.drawStart), r.painted ? 1 : 0, r.items, r.pixels, r.width, r.height,
            static_cast<unsigned long long>(r.allocations), r.tapped ? 1 : 0, static_cast<long long>(r.prepare),
            static_cast<long long>(r.paint), m_scenes[static_cast<size_t>(r.scene)].c_str());
    }
    std::fclose(m_file);
}

std::int64_t FrameStats::Now() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The newest name is tried first because consecutive frames mostly share a scene. Frames in scenes
// A, B, A get the indices 0, 1, 0.
int FrameStats::SceneIndex(const std::string& scene) {
    if (!m_scenes.empty() && m_scenes.back() == scene) return static_cast<int>(m_scenes.size() - 1);
    for (size_t i = 0; i < m_scenes.size(); ++i)
        if (m_scenes[i] == scene) return static_cast<int>(i);
    m_scenes.push_back(scene);
    return static_cast<int>(m_scenes.size() - 1);
}

void FrameStats::BeginFrame(bool tapped) {
    // Clearing the record makes a frame that never reaches BeginDraw report a drawing time of 0
    // rather than the previous frame's.
    m_current = Record{};
    m_current.tapped = tapped;
    m_allocationsAtStart = s_count ? s_count() : 0;
    m_current.start = Now();
}

void FrameStats::BeginDraw() { m_current.drawStart = Now(); }

void FrameStats::EndDraw(bool painted, int items, double pixels, std::int64_t prepareNs, std::int64_t paintNs) {
    m_current.drawEnd = Now();
    m_current.prepare = prepareNs;
    m_current.paint = paintNs;
    m_current.painted = painted;
    m_current.items = items;
    m_current.pixels = pixels;
}

void FrameStats::EndFrame(const std::string& scene, int width, int height) {
    m_current.end = Now();
    // The counter runs for the whole process, so the frame's share is the difference from
    // BeginFrame: 1,000 then 1,012 gives 12. Without a counter the figure is 0.
    m_current.allocations = s_count ? s_count() - m_allocationsAtStart : 0;
    m_current.width = width;
    m_current.height = height;
    // After the frame's figures are taken: a new scene name or a grown buffer is not the frame's.
    m_current.scene = SceneIndex(scene);
    m_records.push_back(m_current);
}

}  // namespace pastelle
