// PoolItem and ItemPool: the fixed records of every projectile, effect and
// soldier pool, spawned through a wrapping cursor.
#pragma once

#include <cstdint>

struct PoolItem {
    int32_t active = 0;  // only 1 counts as in use
    float scaleX = 0;
    float scaleY = 0;
    float position[3] = {};
    float velocity[3] = {};
};

template <int N>
struct ItemPool {
    static constexpr int kSize = N;
    int32_t spawnCursor = 0;
    PoolItem items[N];
};

// A soldier's behaviour record, parallel to its item of the soldier pool.
struct SoldierState {
    int32_t state = 0;
    int32_t nextState = 0;
    int32_t timer = 0;
    int32_t markIndex = 0;
};
