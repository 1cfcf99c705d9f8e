// The soldiers' weapons: a rifle shot at the gun (muzzle flash, the rifle's
// report, and the chance of costing a shield point with a clang or a
// ricochet), and the grenade lobbed at a point around the gun.
#include <cmath>

#include "game/combat/effect_spawns.h"
#include "game/shell/random.h"
#include "game/sim/soldier_steps.h"
#include "game/sim/sound.h"

namespace {

constexpr float kFlashScale = 2.0f;
// The flash shows this far from the soldier toward the gun.
constexpr float kMuzzleReach = 20.0f;
// Grenades leave this high above the soldier's feet.
constexpr float kThrowHeight = 100.0f;

// The sounds of a bullet striking the emplacement, by rand >> 12.
constexpr int kImpactSounds[8] = {kEffectMetalbig, kEffectMetallong, kEffectMetalshort, kEffectRicocht1,
                                  kEffectRicocht2, kEffectRicocht3, kEffectRicocht4, kEffectRicocht5};

// The next item of the soldiers' shot pool at its wrapping spawn cursor.
int takeShotItem() {
    int32_t& cursor = world.soldierShotPool.spawnCursor;
    constexpr int kItems = decltype(world.soldierShotPool)::kSize;
    if (cursor < 0 || cursor >= kItems) cursor = 0;
    const int item = cursor;
    if (++cursor >= kItems) cursor = 0;
    return item;
}

// The flash shows at the muzzle, 20 from the soldier toward the gun (a
// soldier on the gun itself fires from where it stands).
void flashAtMuzzle(const PoolItem& soldier, float height) {
    const float x = soldier.position[0];
    const float z = soldier.position[2];
    const float d = distanceFromGun(soldier);
    const float reach = d > 0.0f ? kMuzzleReach / d : 0.0f;
    spawnMuzzleFlash(x - x * reach, soldier.position[1] + height, z - z * reach, kFlashScale);
}

}  // namespace

void fireShot(int n, const RifleShot& shot) {
    flashAtMuzzle(soldierItem(n), shot.muzzleHeight);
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
    PoolItem& grenade = world.soldierShotPool.items[takeShotItem()];
    grenade.active = 1;
    grenade.position[0] = soldier.position[0];
    grenade.position[1] = soldier.position[1] + kThrowHeight;
    grenade.position[2] = soldier.position[2];
    for (int i = 0; i < 3; ++i) grenade.velocity[i] = length > 0.0f ? path[i] * speed / length : 0.0f;
}
