// In-process fixture of the ground war: every object slot defined and
// hidden, flat ground, and helpers that put barges and vehicles in place.
#pragma once

#include <cstring>

#include "game/shell/world_state.h"
#include "tests/player/in_process_world.h"

class GroundWar : public InProcessWorld {
protected:
    void SetUp() override {
        InProcessWorld::SetUp();
        defineObjects(0, kObjectCount - 1);
        flattenGround(0);
    }

    // Every cell of the height map at `byte` (height byte x 8).
    static void flattenGround(uint8_t byte) { std::memset(world.heightMap, byte, 1501 * 751); }

    static SceneObject& object(int n) { return world.objects[n]; }
    static UnitControl& unit(int n) { return world.units[n]; }

    // A visible barge in state `state` at (x, z).
    static void putBarge(int barge, float x, float z, int state = 1, float stopLine = -7000.0f) {
        object(barge).visible = 1;
        object(barge + 12).visible = 1;
        object(barge).basePosition[0] = x;
        object(barge).basePosition[2] = z;
        object(barge).angles[1] = 180.0f;
        unit(barge).state = state;
        unit(barge).speed = 30.0f;
        unit(barge).stopLine = stopLine;
    }

    // A visible ground vehicle (tank with its three parts, or APC with its
    // ramp) on the sand at (x, z) with yaw `yaw`, state `state` and `speed`,
    // with a 200 x 400 box.
    static void putVehicle(int hull, float x, float z, float yaw, int state, float speed) {
        const bool tank = hull <= 42;
        object(hull).visible = 1;
        if (tank)
            for (int part : {hull + 6, hull + 12, hull + 18}) object(part).visible = 1;
        else
            object(hull + 6).visible = 1;
        SceneObject& o = object(hull);
        o.basePosition[0] = x;
        o.basePosition[1] = 0.0f;
        o.basePosition[2] = z;
        o.angles[1] = yaw;
        UnitControl& u = unit(hull);
        u.state = state;
        u.speed = speed;
        u.maxSpeed = 20.0f;
        u.hitPoints = 1;
        static constexpr float kBox[8] = {100, -200, -100, -200, 100, 200, -100, 200};
        for (int i = 0; i < 8; ++i) u.bboxCorners[i] = kBox[i];
    }
};
