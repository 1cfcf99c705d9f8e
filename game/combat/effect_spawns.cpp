// Spawning sprite effects into their pools.
#include "game/combat/effect_spawns.h"

#include "game/shell/random.h"
#include "game/shell/world_state.h"

namespace {

// The item at the cursor starts again at frame 0 at (x, y, z); the cursor
// wraps after the pool's last item.
template <int N>
int spawnAt(ItemPool<N>& pool, int firstSlot, float x, float y, float z) {
    int c = pool.spawnCursor;
    if (c < 0 || c >= N) c = 0;
    world.textures[firstSlot + c].frame = 0;
    PoolItem& item = pool.items[c];
    item.active = 1;
    item.position[0] = x;
    item.position[1] = y;
    item.position[2] = z;
    pool.spawnCursor = c + 1 > N - 1 ? 0 : c + 1;
    return c;
}

template <int N>
int spawnScaled(ItemPool<N>& pool, int firstSlot, float x, float y, float z, float scaleX, float scaleY) {
    const int c = spawnAt(pool, firstSlot, x, y, z);
    pool.items[c].scaleX = scaleX;
    pool.items[c].scaleY = scaleY;
    return c;
}

}  // namespace

int spawnMuzzleFlash(float x, float y, float z, float scale) {
    return spawnScaled(world.muzzleFlashPool, kMuzzleFlashSlot, x, y, z, scale, scale);
}

int spawnBigExplosion(float x, float y, float z) {
    return spawnScaled(world.bigExplosionPool, kBigExplosionSlot, x, y, z, 4.0f, 4.0f);
}

int spawnShellBurst(float x, float y, float z) { return spawnAt(world.shellBurstPool, kShellBurstSlot, x, y, z); }

int spawnGroundBlast(float x, float y, float z) {
    return spawnAt(world.groundBlastPool, kGroundBlastSlot, x, y, z);
}

int spawnSplash(float x, float y, float z) { return spawnAt(world.splashPool, kSplashSlot, x, y, z); }

int spawnImpact(float x, float y, float z, float scale) {
    return spawnScaled(world.impactPool, kImpactSlot, x, y, z, scale, scale);
}

int spawnSoldierHit(float x, float y, float z) { return spawnAt(world.soldierHitPool, kSoldierHitSlot, x, y, z); }

int spawnSmoke(float x, float y, float z) { return spawnAt(world.smokePool, kSmokeSlot, x, y, z); }

int spawnUnitSmoke(float x, float y, float z) { return spawnAt(world.unitSmokePool, kUnitSmokeSlot, x, y, z); }

int spawnSoldierMark(float x, float y, float z, float scaleX, float scaleY) {
    return spawnScaled(world.soldierMarkPool, kSoldierMarkSlot, x, y, z, scaleX, scaleY);
}

// Dirt comes in bursts of six, so the 36 clods are used six at a time; each
// clod's index is still wrapped, so a burst never writes past the pool.
void spawnDirt(float cx, float y, float cz, float spread) {
    ItemPool<36>& pool = world.dirtPool;
    int c = pool.spawnCursor;
    if (c < 0 || c >= 36) c = 0;
    for (int i = 0; i < 6; ++i) {
        const int index = (c + i) % 36;
        PoolItem& clod = pool.items[index];
        world.textures[kDirtSlot + index].frame = 0;
        clod.active = 1;
        clod.position[0] = cx + float(drawRandom() - 16384) * 0.004f;
        clod.position[2] = cz + float(drawRandom() - 16384) * 0.004f;
        clod.position[1] = y;
        clod.velocity[0] = float(drawRandom() - 16384) * spread;
        clod.velocity[2] = float(drawRandom() - 16384) * spread;
        clod.velocity[1] = float(drawRandom()) * 0.002f;
    }
    c += 6;
    pool.spawnCursor = c > 35 ? 0 : c;
}
