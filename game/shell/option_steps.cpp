// Pointer sensitivity steps and processor clock settings.
#include "game/shell/option_steps.h"

namespace {

// Both bounds are inclusive and compared as doubles, so a float such as 0.02f, which is not
// exactly 0.02, still falls inside its range.
bool near(float value, double low, double high) { return value >= low && value <= high; }

constexpr int32_t kCpuMhz[] = {233, 266, 300, 333, 350, 366, 400, 433, 450, 466,
                               500, 550, 600, 650, 667, 700, 733, 750, 800, 1000};
constexpr int kCpuMhzCount = int(sizeof kCpuMhz / sizeof kCpuMhz[0]);

}  // namespace

// No two ranges overlap, so at most one test matches. 0.03 has no range here, so the top end comes
// back unchanged.
float sensitivityStepUp(float s) {
    if (near(s, 0.019, 0.021)) return 0.03f;
    if (near(s, 0.009, 0.011)) return 0.02f;
    if (near(s, 0.0049, 0.0051)) return 0.01f;
    if (near(s, 0.0024, 0.0026)) return 0.005f;
    return s;
}

float sensitivityStepDown(float s) {
    if (near(s, 0.0049, 0.0051)) return 0.0025f;
    if (near(s, 0.009, 0.011)) return 0.005f;
    if (near(s, 0.019, 0.021)) return 0.01f;
    if (near(s, 0.029, 0.031)) return 0.02f;
    return s;
}

// A linear search; 1000 sits at index 19, so (19 + 1) % 20 wraps to index 0 and gives 233.
int32_t nextCpuMhz(int32_t mhz) {
    for (int i = 0; i < kCpuMhzCount; ++i)
        if (kCpuMhz[i] == mhz) return kCpuMhz[(i + 1) % kCpuMhzCount];
    return mhz;
}
