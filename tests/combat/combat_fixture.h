// In-process fixture of the combat step: every object slot defined and
// hidden, flat ground, the emplacement's twin gun at the origin facing -z,
// and counters of sound starts.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>

#include "game/shell/world_state.h"
#include "game/sim/sound.h"
#include "tests/player/in_process_world.h"

// The game's generator written out again: seed x 214013 + 2531011, draw =
// bits 16-30 of the new seed.
struct RandomDraws {
    uint32_t seed;
    int next() {
        seed = seed * 214013u + 2531011u;
        return int((seed >> 16) & 0x7FFF);
    }
};

class Combat : public InProcessWorld {
protected:
    void SetUp() override {
        InProcessWorld::SetUp();
        defineObjects(0, kObjectCount - 1);
        flattenGround(0);
        // Weapon 0's mount at the gunner's height, unturned.
        object(8).position[1] = 800.0f;
        object(142).position[1] = 800.0f;
    }

    static SceneObject& object(int n) { return world.objects[n]; }
    static UnitControl& unit(int n) { return world.units[n]; }

    // Every cell of the height map at `byte` (height byte x 8).
    static void flattenGround(uint8_t byte) { std::memset(world.heightMap, byte, 1501 * 751); }

    // Turns the object's matrix to yaw `yaw` and pitch `pitch` (degrees), as
    // the world pass does from its angles: about x, then about y. Written
    // out from the rotation formulas: rows (cb, sb sa, sb ca), (0, ca, -sa),
    // (-sb, cb sa, cb ca).
    static void turn(int n, float yaw, float pitch) {
        const double a = pitch * 0.017453292, b = yaw * 0.017453292;
        const double ca = std::cos(a), sa = std::sin(a), cb = std::cos(b), sb = std::sin(b);
        const double m[9] = {cb, sb * sa, sb * ca, 0, ca, -sa, -sb, cb * sa, cb * ca};
        for (int i = 0; i < 9; ++i) object(n).matrix[i] = float(m[i]);
        object(n).angles[0] = pitch;
        object(n).angles[1] = yaw;
    }

    static void place(int n, float x, float y, float z) {
        object(n).position[0] = x;
        object(n).position[1] = y;
        object(n).position[2] = z;
    }

    static void putHome(int n, float x, float y, float z) {
        object(n).basePosition[0] = x;
        object(n).basePosition[1] = y;
        object(n).basePosition[2] = z;
    }

    // Sound starts of an effect since the copy counter was last read: each
    // start advances the effect's copy counter by one, wrapping at its copies.
    static int copyIndex(SoundEffect effect) { return world.soundCopyIndex[effect]; }

    static const PoolItem& shell(int i) { return world.shellPool.items[i]; }
    static const PoolItem& heavyShell(int i) { return world.heavyShellPool.items[i]; }
};
