// In-process fixture of the air war: the ground war's world (every slot
// defined and hidden, flat ground), aircraft put in place by hand, and the
// random generator's draws worked out here from its rule, so that tests can
// pick seeds for the draws a behaviour will make.
#pragma once

#include <cmath>
#include <cstdint>

#include "game/shell/random.h"
#include "tests/sim/ground_war_fixture.h"

class AirWar : public GroundWar {
protected:
    // A visible flying unit at (x, y, z) heading `yaw`, level, in `state`.
    static void putAircraft(int n, float x, float y, float z, float yaw, int state, float speed) {
        unit(n) = UnitControl{};
        object(n).visible = 1;
        for (float& rate : object(n).angleRates) rate = 0.0f;
        float* p = object(n).basePosition;
        p[0] = x;
        p[1] = y;
        p[2] = z;
        object(n).angles[0] = 0.0f;
        object(n).angles[1] = yaw;
        object(n).angles[2] = 0.0f;
        unit(n).state = state;
        unit(n).speed = speed;
        unit(n).maxSpeed = speed > 140.0f ? speed : 140.0f;
    }
    static void putJet(int n, float x, float y, float z, float yaw, int state) {
        putAircraft(n, x, y, z, yaw, state, 160.0f);
        unit(n).hitPoints = 4;
        unit(n).ammo = 2;
    }
    static void putAttackHelicopter(int n, float x, float y, float z, float yaw, int state, float speed = 140.0f) {
        putAircraft(n, x, y, z, yaw, state, speed);
        unit(n).maxSpeed = 140.0f;
        object(n + 6).visible = 1;
        object(n + 12).visible = 1;
        object(n + 6).angleRates[1] = 55.0f;
        unit(n).hitPoints = 8;
    }
    static void putTroopHelicopter(int n, float x, float y, float z, float yaw, int state, float speed = 140.0f) {
        putAircraft(n, x, y, z, yaw, state, speed);
        unit(n).maxSpeed = 140.0f;
        for (int part : {n + 3, n + 6, n + 9}) object(part).visible = 1;
        object(n + 6).angleRates[1] = 25.0f;
        unit(n).target[0] = 99999.0f;
        unit(n).hitPoints = 12;
    }

    // The k-th draw (from 1) after seeding with `seed`: seed := seed x 214013
    // + 2531011, draw = bits 16-30 of the seed.
    static int drawAfterSeed(uint32_t seed, int k) {
        for (int i = 0; i < k; ++i) seed = seed * 214013u + 2531011u;
        return int((seed >> 16) & 0x7FFF);
    }
    // Seeds spread over the whole range: the first draws after small seeds
    // are all small.
    static uint32_t spreadSeed(uint32_t k) { return k * 2654435761u + 12345u; }
    // The first seed from 1 up for which pred(seed) holds.
    template <typename Pred>
    static uint32_t seedWhere(Pred pred) {
        for (uint32_t seed = 1;; ++seed)
            if (pred(seed)) return seed;
    }

    template <typename Pool>
    static int activeItems(const Pool& pool) {
        int n = 0;
        for (const PoolItem& item : pool.items) n += item.active == 1;
        return n;
    }

    // Steps the two frame counters as the frame loop does.
    static void advanceFrameCounters() {
        if (++world.frameCounter2 == 2) world.frameCounter2 = 0;
        if (++world.frameCounter4 == 4) world.frameCounter4 = 0;
    }
};
