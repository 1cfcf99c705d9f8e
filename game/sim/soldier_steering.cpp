// How soldiers pick their way: the running cycle, heading for the gun or a
// point near it, and circling the gun while crawling.
#include <cmath>

#include "game/shell/random.h"
#include "game/sim/soldier_steps.h"

// The wrap goes to 0 instead of taking a remainder. Frame 9 with step 3 gives 12, which becomes 0,
// so the overshoot is dropped.
void advanceRun(int n, int step) {
    int frame = soldierFrame(n) + step;
    if (frame > 10) frame = 0;
    setSoldierFrame(n, frame);
}

float distanceFromGun(const PoolItem& soldier) {
    const float x = soldier.position[0];
    const float z = soldier.position[2];
    return std::sqrt(x * x + z * z);
}

void headFor(PoolItem& soldier, float tx, float tz) {
    const float dx = tx - soldier.position[0];
    const float dz = tz - soldier.position[2];
    const float length = std::sqrt(dx * dx + dz * dz);
    // The negated test also catches a NaN length.
    if (!(length > 0.0f)) {
        soldier.velocity[0] = soldier.velocity[2] = 0.0f;
        return;
    }
    soldier.velocity[0] = dx / length;
    soldier.velocity[2] = dz / length;
}

void chooseHeading(PoolItem& soldier, int shift, int half) {
    if (distanceFromGun(soldier) >= kFarFromGun) {
        // With shift 3 and half 2048, x is drawn before z.
        const float tx = float((drawRandom() >> shift) - half);
        const float tz = float((drawRandom() >> shift) - half);
        headFor(soldier, tx, tz);
    } else {
        headFor(soldier, 0.0f, 0.0f);
    }
}

void circleGun(PoolItem& soldier, bool left) {
    const float x = soldier.position[0];
    const float z = soldier.position[2];
    const float d = distanceFromGun(soldier);
    if (!(d > 0.0f)) {
        soldier.velocity[0] = soldier.velocity[2] = 0.0f;
        return;
    }
    // This is (x, z) turned a quarter turn, already of unit length. A soldier at (d, 0) circling
    // left gets (0, 1) and moves toward +z.
    soldier.velocity[0] = left ? -z / d : z / d;
    soldier.velocity[2] = left ? x / d : -x / d;
}
