// In-process fixture of the infantry: the ground-war world (every slot
// defined and hidden, flat ground) with helpers that put soldiers in place,
// run the soldiers' step, and predict the random generator's draws.
#pragma once

#include <cstdint>

#include "game/shell/random.h"
#include "game/shell/world_state.h"
#include "game/sim/unit_families.h"
#include "tests/sim/ground_war_fixture.h"

// The game's generator written out again: seed x 214013 + 2531011, draw =
// bits 16-30 of the new seed.
struct Draws {
    uint32_t seed;
    int next() {
        seed = seed * 214013u + 2531011u;
        return int((seed >> 16) & 0x7FFF);
    }
};

// A seed whose first draw is `draw` (0..32767).
inline uint32_t seedForDraw(int draw) {
    // 214013 is odd, so it has an inverse modulo 2^32 (Newton's iteration).
    uint32_t inverse = 214013u;
    for (int i = 0; i < 5; ++i) inverse *= 2u - 214013u * inverse;
    const uint32_t after = (uint32_t(draw) << 16) | 0x1234u;
    return (after - 2531011u) * inverse;
}

class Soldiers : public GroundWar {
protected:
    void SetUp() override {
        GroundWar::SetUp();
        world.soundOn = 0;
        for (int n = 0; n < kSoldierCount; ++n) world.soldierStates[n].state = 0;
    }

    static PoolItem& soldier(int n) { return world.soldierPool.items[n]; }
    static SoldierState& record(int n) { return world.soldierStates[n]; }
    static int frame(int n) { return world.textures[247 + n].frame; }
    static void setFrame(int n, int f) { world.textures[247 + n].frame = uint16_t(f); }
    static float x(int n) { return soldier(n).position[0]; }
    static float z(int n) { return soldier(n).position[2]; }

    // An active soldier on the ground at (x, 0, z), standing still.
    static void putSoldier(int n, float x, float z, int state, int f = 0, int nextState = 6) {
        PoolItem& s = soldier(n);
        s.active = 1;
        s.position[0] = x;
        s.position[1] = 0.0f;
        s.position[2] = z;
        s.velocity[0] = s.velocity[2] = 0.0f;
        record(n).state = state;
        record(n).nextState = nextState;
        record(n).timer = 0;
        setFrame(n, f);
    }

    // Runs the soldiers' step `passes` times.
    static void run(int passes) {
        for (int i = 0; i < passes; ++i) updateSoldiers();
    }
    // Runs the soldiers' step while soldier n stays in `state` (at most
    // `limit` passes); returns the passes made.
    static int runWhile(int n, int state, int limit = 5000) {
        int passes = 0;
        while (record(n).state == state && passes < limit) updateSoldiers(), ++passes;
        return passes;
    }
};
