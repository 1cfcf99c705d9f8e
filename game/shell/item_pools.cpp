// Emptying the item pools at start-up and at every level change.
#include "game/shell/level_setup.h"
#include "game/shell/world_state.h"

namespace {

// Spawn cursors are left where they are: only the items are emptied.
template <int N>
void resetPool(ItemPool<N>& pool, float scaleX, float scaleY) {
    for (PoolItem& item : pool.items) {
        item = PoolItem{};
        item.scaleX = scaleX;
        item.scaleY = scaleY;
    }
}

}  // namespace

void resetItemPools() {
    resetPool(world.shellPool, 1.5f, 1.5f);
    resetPool(world.muzzleFlashPool, 1.0f, 1.0f);
    resetPool(world.soldierPool, 1.0f, 1.0f);
    resetPool(world.heavyShellPool, 2.0f, 2.0f);
    resetPool(world.bigExplosionPool, 4.0f, 4.0f);
    resetPool(world.shellBurstPool, 2.0f, 2.0f);
    resetPool(world.groundBlastPool, 1.5f, 1.5f);
    resetPool(world.splashPool, 2.5f, 3.0f);
    resetPool(world.dirtPool, 1.0f, 1.0f);
    resetPool(world.soldierHitPool, 0.5f, 0.5f);
    resetPool(world.impactPool, 2.5f, 3.0f);
    resetPool(world.smokePool, 1.0f, 1.0f);
    resetPool(world.trailPool, 2.0f, 2.0f);
    resetPool(world.unitSmokePool, 4.0f, 4.0f);
    resetPool(world.soldierMarkPool, 1.0f, 1.0f);
    resetPool(world.soldierShotPool, 1.0f, 1.0f);
}
