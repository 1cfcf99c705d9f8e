// Spawning shells and heavy shells. A spawn overwrites whatever the item at
// the cursor holds, so a full pool recycles its oldest shots.
#include "game/combat/projectile_spawns.h"

#include "game/shell/world_state.h"

namespace {

void place(PoolItem& item, Vec3 position, Vec3 velocity) {
    item.active = 1;
    item.position[0] = position.x;
    item.position[1] = position.y;
    item.position[2] = position.z;
    item.velocity[0] = velocity.x;
    item.velocity[1] = velocity.y;
    item.velocity[2] = velocity.z;
}

}  // namespace

int spawnShell(Vec3 position, Vec3 velocity, int wrapAfter) {
    ItemPool<80>& pool = world.shellPool;
    int c = pool.spawnCursor;
    if (c < 0 || c >= 80) c = 0;
    PoolItem& shell = pool.items[c];
    place(shell, position, velocity);
    shell.scaleX = 1.5f;
    shell.scaleY = 1.5f;
    pool.spawnCursor = c + 1 > wrapAfter ? 0 : c + 1;
    return c;
}

int spawnHeavyShell(Vec3 position, Vec3 velocity) {
    ItemPool<4>& pool = world.heavyShellPool;
    int c = pool.spawnCursor;
    if (c < 0 || c >= 4) c = 0;
    place(pool.items[c], position, velocity);
    pool.spawnCursor = c + 1 > 3 ? 0 : c + 1;
    return c;
}
