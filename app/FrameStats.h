#pragma once
// Per-frame figures for the benchmarks (`--stats FILE`): when each frame began and ended
// on the monotonic clock, how long its drawing took, whether it painted, what it drew,
// and (in a build that counts them) the heap allocations made during the frame; and
// when each stage of the start before the first frame ended, so that the first frame's
// cost can be told apart by stage.
//
// Records are kept in memory and written when the run ends, so that keeping them costs
// the frames nothing: no file writes and no allocations inside a measured frame.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace pastelle {

class FrameStats {
public:
    // Allocations made so far by the process; a benchmark build installs one.
    using AllocationCount = std::uint64_t (*)();
    static void SetAllocationCounter(AllocationCount count) { s_count = count; }

    // Throws std::runtime_error when the file cannot be opened.
    explicit FrameStats(const std::string& path);
    ~FrameStats();  // writes the records
    FrameStats(const FrameStats&) = delete;
    FrameStats& operator=(const FrameStats&) = delete;

    // Around one engine frame; `scene` is the scene open when the frame ended.
    void BeginFrame(bool tapped);
    void EndFrame(const std::string& scene, int width, int height);
    // Around the backend's painting inside the frame's render step; of a painted frame,
    // how long making its new pictures and texts took, and painting them.
    void BeginDraw();
    void EndDraw(bool painted, int items, double pixels, std::int64_t prepareNs, std::int64_t paintNs);
    // A stage of the start ended now (or at `ns`). `stage` is a literal, one word.
    void Mark(const char* stage) { Mark(stage, Now()); }
    void Mark(const char* stage, std::int64_t ns) { m_marks.push_back({stage, ns}); }
    static std::int64_t Now();

private:
    struct Record {
        std::int64_t start, end, drawStart, drawEnd;  // monotonic nanoseconds
        std::int64_t prepare, paint;                  // durations within the drawing
        std::uint64_t allocations;
        int items, width, height;
        double pixels;  // screen area of the items drawn
        bool painted, tapped;
        int scene;  // index into m_scenes
    };
    struct Stage {
        const char* name;
        std::int64_t end;
    };
    int SceneIndex(const std::string& scene);

    static inline AllocationCount s_count = nullptr;
    std::FILE* m_file;
    std::vector<Record> m_records;
    std::vector<std::string> m_scenes;
    std::vector<Stage> m_marks;
    Record m_current{};
    std::uint64_t m_allocationsAtStart = 0;
};

}  // namespace pastelle
