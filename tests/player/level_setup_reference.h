// The start values of a level written out from the level set-up's rules and
// the random generator's formula, for comparison with the game's own set-up.
#pragma once

#include <cstdint>

// The game's generator written out again from its formula.
struct ReferenceRandom {
    uint32_t seed;
    int next() {
        seed = seed * 214013u + 2531011u;
        return int((seed >> 16) & 0x7FFF);
    }
};

struct ReferenceLevel {
    float bargeX[12], bargeZ[12], bargeStopLine[12];  // barges 11-22
    int bargeRejections = 0;                          // candidates refused as too close
    float jetX[12], jetY[12], jetZ[12], jetSpeed[12];  // jets 76-87
    float heli1X[6], heli1Y[6], heli1Z[6];             // helicopters 88-93
    float heli2X[3], heli2Y[3], heli2Z[3];             // helicopters 106-108
    float bomberX[3], bomberZ[3];                      // bombers 73-75
    uint32_t seedAfter = 0;
};

// `bargeXBefore` holds the base x of barges 11-22 before the set-up (the
// values the rejection test compares with until each barge is placed).
ReferenceLevel referenceLevel(uint32_t seed, const float bargeXBefore[12]);
