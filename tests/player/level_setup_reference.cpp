// Level start values from the set-up rules and the generator's formula.
#include "tests/player/level_setup_reference.h"

#include <cmath>


// Draws in the set-up's order: for each barge its z, its stop line, then x candidates until one
// lies at least 400 from every other barge's current x, barges not yet placed still at their
// bargeXBefore value; then jets, both helicopter groups and bombers.
ReferenceLevel referenceLevel(uint32_t seed, const float bargeXBefore[12]) {
    ReferenceLevel r;
    ReferenceRandom random{seed};
    float x[12];
    for (int i = 0; i < 12; ++i) x[i] = bargeXBefore[i];
    for (int i = 0; i < 12; ++i) {
        // next() gives 0 to 32767, so z spans -13000 to -8905.
        r.bargeZ[i] = float((random.next() >> 3) - 13000);
        r.bargeStopLine[i] = float((random.next() >> 5) - 7500);
        for (;;) {
            const float candidate = float((random.next() >> 1) - 8192);
            bool tooClose = false;
            for (int j = 0; j < 12; ++j)
                if (j != i && std::fabs(x[j] - candidate) < 400.0f) tooClose = true;
            if (!tooClose) {
                x[i] = candidate;
                break;
            }
            ++r.bargeRejections;
        }
        r.bargeX[i] = x[i];
    }
    for (int i = 0; i < 12; ++i) {
        r.jetX[i] = float((random.next() >> 1) - 8192);
        r.jetY[i] = float((random.next() >> 3) + 2000);
        r.jetZ[i] = float(random.next() - 65000);
        r.jetSpeed[i] = float((random.next() >> 10) + 160);
    }
    for (int i = 0; i < 6; ++i) {
        r.heli1X[i] = float((random.next() >> 1) - 8192);
        r.heli1Y[i] = float((random.next() >> 5) + 1500);
        r.heli1Z[i] = float(random.next() - 65000);
    }
    for (int i = 0; i < 3; ++i) {
        r.heli2X[i] = float((random.next() - 16384) * 1.5);
        r.heli2Y[i] = float((random.next() >> 6) + 2500);
        r.heli2Z[i] = float((random.next() >> 1) - 40000);
    }
    for (int i = 0; i < 3; ++i) {
        r.bomberX[i] = float((random.next() >> 1) - 8192);
        r.bomberZ[i] = float(random.next() - 63000);
    }
    r.seedAfter = random.seed;
    return r;
}
