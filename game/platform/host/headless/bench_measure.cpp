// Benchmark bookkeeping of the headless runner.
#include "game/platform/host/headless/bench_measure.h"

#include <time.h>

#include <algorithm>
#include <chrono>

#include "game/platform/display.h"
#include "game/shell/world_state.h"

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
// Without the callgrind header these four macros expand to nothing, so the bench calls still
// compile and simply skip the dumps and the instrumentation switches.
#define CALLGRIND_DUMP_STATS_AT(name)
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#define CALLGRIND_ZERO_STATS
#endif

namespace {

// This is processor time used by the whole process so far, read from the POSIX per-process clock,
// not wall time. For example, tv_sec 2 and tv_nsec 500000000 give 2500 ms.
double processCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// The least a frame can cost: the view cleared, every pixel of it written
// once, and the view copied to the screen.
void floorPass(int pass) {
    clearView();
    const RenderContext& rc = world.renderContext;
    // framePitch is in bytes, so halving it gives the row stride in 16-bit pixels.
    const int pitch = rc.framePitch / 2;
    for (int y = 0; y < rc.viewHeightInt; ++y) {
        uint16_t* row = rc.frameBuffer + y * pitch;
        // Each pixel is written exactly once, with a value that depends on x, y and the pass
        // number.
        for (int x = 0; x < rc.viewWidthInt; ++x) row[x] = uint16_t(x ^ (y << 6) ^ pass);
    }
    presentFrame(world.viewOffsetX, world.viewOffsetY);
}

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    // With an even count this takes the upper of the two middle values instead of averaging them:
    // four values give index 2.
    return values[values.size() / 2];
}

double percentile95(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    // The index is size*95/100 rounded down, capped at the last element. Twenty values give 19,
    // ten give 9, and one gives 0.
    return values[std::min(values.size() - 1, values.size() * 95 / 100)];
}

}  // namespace

void benchStartUpDone(BenchMeasure& m, bool warmUpFollows) {
    m.startUpCpuMs = processCpuMs();
    CALLGRIND_DUMP_STATS_AT("start-up");
    // Warm-up passes run uninstrumented: callgrind then runs them several
    // times faster.
    if (warmUpFollows) CALLGRIND_STOP_INSTRUMENTATION;
}

void benchBeginPasses(BenchMeasure& m) {
    CALLGRIND_START_INSTRUMENTATION;
    // Zeroing right after instrumentation resumes means the "passes" dump counts only what runs
    // from here on.
    CALLGRIND_ZERO_STATS;
    // This keeps the running pixel total as a baseline, which benchEndPasses subtracts so that
    // only the measured passes' pixels remain.
    m.pixelsDrawn = world.renderStats.pixelsDrawn;
}

void benchEndPasses(BenchMeasure& m, int floorPasses) {
    m.pixelsDrawn = world.renderStats.pixelsDrawn - m.pixelsDrawn;
    // The dump comes before any floor pass, so the floor work stays out of the "passes" counts.
    CALLGRIND_DUMP_STATS_AT("passes");
    for (int pass = 0; pass < floorPasses; ++pass) {
        const auto start = std::chrono::steady_clock::now();
        floorPass(pass);
        // Each floor pass is timed on the steady clock and adds one millisecond duration.
        m.floorMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    CALLGRIND_DUMP_STATS_AT("floor");
}

void benchPrint(const BenchMeasure& m, int passes, double seconds, std::FILE* out) {
    // The median and 95th percentile are those of the measured passes.
    const double measured = double(m.passMs.size());
    std::fprintf(out, "passes %d\nseconds %.3f\nmedian_ms %.3f\np95_ms %.3f\n", passes, seconds, median(m.passMs),
                 percentile95(m.passMs));
    std::fprintf(out, "measured_passes %zu\n", m.passMs.size());
    std::fprintf(out, "startup_cpu_ms %.3f\n", m.startUpCpuMs);
    // The per-pass figure divides by the number of entries in passMs. With none, it prints 0
    // instead of dividing by zero.
    std::fprintf(out, "pixels_per_pass %.0f\n", measured > 0 ? double(m.pixelsDrawn) / measured : 0.0);
    std::fprintf(out, "floor_passes %zu\nfloor_median_ms %.3f\nfloor_p95_ms %.3f\n", m.floorMs.size(),
                 median(m.floorMs), percentile95(m.floorMs));
}
