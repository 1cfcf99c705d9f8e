// The soldiers' weapons: a rifle shot at the gun (muzzle flash, the rifle's
// report, and the chance of costing a shield point with a clang or a
// ricochet), and the grenade lobbed at a point around the gun.
#include <cmath>

#include "game/shell/random.h"
#include "game/sim/soldier_steps.h"
#include "game/sim/sound.h"

namespace {

// The muzzle flashes' first texture slot; flash i animates slot 6 + i.
constexpr int kFirstFlashSlot = 6;
constexpr float kFlashScale = 2.0f;
// The flash shows this far from the soldier toward the gun.
constexpr float kMuzzleReach = 20.0f;
// Grenades leave this high above the soldier's feet.
constexpr float kThrowHeight = 100.0f;

// The sounds of a bullet striking the emplacement, by rand >> 12.
constexpr int kImpactSounds[8] = {kEffectMetalbig, kEffectMetallong, kEffectMetalshort, kEffectRicocht1,
                                  kEffectRicocht2, kEffectRicocht3, kEffectRicocht4, kEffectRicocht5};

// The next item of a pool at its wrapping spawn cursor.
template <int N>
int takeItem(ItemPool<N>& pool) {
    if (pool.spawnCursor < 0 || pool.spawnCursor >= N) pool.spawnCursor = 0;
    const int item = pool.spawnCursor;
    if (++pool.spawnCursor >= N) pool.spawnCursor = 0;
    return item;
}

void spawnMuzzleFlash(const PoolItem& soldier, float height) {
    const float x = soldier.position[0];
    const float z = soldier.position[2];
    const float d = distanceFromGun(soldier);
    const float reach = d > 0.0f ? kMuzzleReach / d : 0.0f;
    const int i = takeItem(world.muzzleFlashPool);
    world.textures[kFirstFlashSlot + i].frame = 0;
    PoolItem& flash = world.muzzleFlashPool.items[i];
    flash.active = 1;
    flash.position[0] = x - x * reach;
    flash.position[1] = soldier.position[1] + height;
    flash.position[2] = z - z * reach;
    flash.scaleX = flash.scaleY = kFlashScale;
}

}  // namespace

void fireShot(int n, const RifleShot& shot) {
    spawnMuzzleFlash(soldierItem(n), shot.muzzleHeight);
    playEffect(kEffectRifle);
    const int draw = drawRandom();
    if (shot.hitsAbove ? draw > shot.threshold : draw < shot.threshold) {
        world.shield -= 1;
        // The impact sound's draw is only made while sound is on.
        if (world.soundOn == 1) playEffect(kImpactSounds[drawRandom() >> 12]);
    }
}

void throwGrenade(int n, float speed) {
    const PoolItem& soldier = soldierItem(n);
    const float aim[3] = {float((drawRandom() >> 6) - 256), float((drawRandom() >> 5) + 1024),
                          float((drawRandom() >> 6) - 256)};
    float path[3];
    for (int i = 0; i < 3; ++i) path[i] = aim[i] - soldier.position[i];
    const float length = std::sqrt(path[0] * path[0] + path[1] * path[1] + path[2] * path[2]);
    PoolItem& grenade = world.soldierShotPool.items[takeItem(world.soldierShotPool)];
    grenade.active = 1;
    grenade.position[0] = soldier.position[0];
    grenade.position[1] = soldier.position[1] + kThrowHeight;
    grenade.position[2] = soldier.position[2];
    for (int i = 0; i < 3; ++i) grenade.velocity[i] = length > 0.0f ? path[i] * speed / length : 0.0f;
}
