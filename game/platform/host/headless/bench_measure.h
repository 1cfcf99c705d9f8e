// The runner's --bench measurements: processor time to the first frame, the
// time and the pixels of every measured pass, and the floor (clear the view,
// write every pixel once, copy it out) measured in the same run. Under
// callgrind the instruction counts of start-up, of the measured passes and of
// the floor passes are written as separate dumps named "start-up", "passes"
// and "floor".
#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

struct BenchMeasure {
    double startUpCpuMs = 0;
    std::vector<double> passMs;
    std::vector<double> floorMs;
    uint64_t pixelsDrawn = 0;
};

// Called once the game has started, before the first pass.
void benchStartUpDone(BenchMeasure& m, bool warmUpFollows);
// Called before the first measured pass.
void benchBeginPasses(BenchMeasure& m);
// Called after the last measured pass: runs `floorPasses` floor passes.
void benchEndPasses(BenchMeasure& m, int floorPasses);
// Prints the measurements as "name value" lines, after the number of passes
// run and the seconds they took in all.
void benchPrint(const BenchMeasure& m, int passes, double seconds, std::FILE* out);
