// In-process fixture of the hit tests: every object slot defined and
// hidden, flat ground, and one collision shape for every shape number: three
// 20 x 20 squares side by side in the object's z = 0 plane, parts 0, 1 and 2
// centred at x = 0, 50 and 100.
#pragma once

#include <cstring>
#include <utility>
#include <vector>

#include "game/shell/world_state.h"
#include "tests/player/in_process_world.h"

class Hits : public InProcessWorld {
protected:
    void SetUp() override {
        InProcessWorld::SetUp();
        defineObjects(0, 227);
        std::memset(world.heightMap, 0, 1501 * 751);
        world.enemyStrength = world.enemyStrengthTotal = 100.0f;
        world.shield = 100;
        world.soundOn = 1;
        shape_ = squaresShape({0.0f, 50.0f, 100.0f});
        for (int k = 0; k < 10; ++k) world.collisionShapes.shapes[k] = shape_.data();
        world.collisionShapes.count = 10;
    }

    // The words of a shape whose part i is a 20 x 20 square centred at
    // (centres[i], 0, 0) facing along z.
    static std::vector<uint32_t> squaresShape(std::vector<float> centres) {
        std::vector<uint32_t> words;
        auto real = [&](float v) {
            uint32_t w;
            std::memcpy(&w, &v, 4);
            words.push_back(w);
        };
        for (float cx : centres) {
            words.push_back(2);
            words.push_back(4);
            for (auto [x, y] : {std::pair{-10.0f, -10.0f}, {-10.0f, 10.0f}, {10.0f, 10.0f}, {10.0f, -10.0f}}) {
                real(cx + x);
                real(y);
                real(0.0f);
            }
        }
        words.push_back(1);
        return words;
    }

    // A shown unit at (x, y, z) with its world placement as the unit
    // simulation would leave it.
    static void putUnit(int k, float x, float y, float z, int hitPoints = 1, int state = 5) {
        SceneObject& o = world.objects[k];
        o.visible = 1;
        o.basePosition[0] = o.position[0] = x;
        o.basePosition[1] = o.position[1] = y;
        o.basePosition[2] = o.position[2] = z;
        world.units[k].hitPoints = hitPoints;
        world.units[k].state = state;
    }

    std::vector<uint32_t> shape_;
};
