// RenderStats: how much the renderer drew, for the benchmarks. Counted per
// span, never per pixel, so that keeping count costs next to nothing.
#pragma once

#include <cstdint>

struct RenderStats {
    // Pixels of every span a fill routine walked (whether the depth test
    // passed or not; of the kept backdrop only the pixels it wrote), plus
    // the pixels of the view clears.
    uint64_t pixelsDrawn = 0;
};
