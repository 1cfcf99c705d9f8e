// The stepped options of the key commands: pointer sensitivity and the
// processor clock that scales the rate line.
#pragma once

#include <cstdint>

// One step up or down through 0.0025, 0.005, 0.01, 0.02, 0.03, each value
// recognised by a small range around it; the ends, and values outside every
// range, stay as they are.
float sensitivityStepUp(float sensitivity);
float sensitivityStepDown(float sensitivity);
// The next processor clock setting in MHz (233 ... 1000, then 233 again);
// a value not in the list stays.
int32_t nextCpuMhz(int32_t mhz);
