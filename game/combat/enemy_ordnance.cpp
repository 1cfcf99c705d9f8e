// Enemy missiles fly straight for 100 passes with a trail sprite 200 units
// ahead of them; bombs keep their aircraft's forward speed, losing 1 a pass,
// and fall faster by 1.5 a pass. A strike on land makes a blast whose sound
// is picked by its distance from the gun; a strike on the gun itself costs
// shield instead.
#include "game/combat/enemy_ordnance.h"

#include <algorithm>
#include <cmath>

#include "game/combat/collisions.h"
#include "game/combat/effect_spawns.h"
#include "game/combat/ground_area.h"
#include "game/shell/world_state.h"
#include "game/sim/sound.h"

namespace {

constexpr int kFirstMissile = 163, kLastMissile = 174;
constexpr int kFirstBomb = 175, kLastBomb = 190;
// One loop flies both: the bombs follow the missiles.
static_assert(kFirstBomb == kLastMissile + 1);

void flyMissile(int n) {
    SceneObject& missile = world.objects[n];
    UnitControl& flight = world.units[n];
    const int i = n - kFirstMissile;
    PoolItem& trail = world.trailPool.items[i];
    if (trail.active != 1) {
        world.textures[kTrailSlot + i].frame = 2;
        trail.active = 1;
    }
    const float direction[3] = {flight.headingX, flight.headingY, flight.headingZ};
    for (int a = 0; a < 3; ++a) {
        trail.position[a] = missile.basePosition[a] + direction[a] * 200.0f;
        missile.basePosition[a] += direction[a] * 280.0f;
    }
    if (--flight.hitPoints <= 0) missile.visible = 0;
}

void fallBomb(int n) {
    SceneObject& bomb = world.objects[n];
    UnitControl& flight = world.units[n];
    bomb.basePosition[0] += flight.headingX * flight.speed;
    bomb.basePosition[1] += flight.acceleration;
    bomb.basePosition[2] += flight.headingZ * flight.speed;
    flight.acceleration -= 1.5f;
    flight.speed = std::max(flight.speed - 1.0f, 0.0f);
}

// The explosion sound by the larger of |x| and |z|.
int blastSound(float x, float z) {
    const float d = std::max(std::fabs(x), std::fabs(z));
    if (d <= 1000.0f) return kEffectExClose;
    if (d < 4000.0f) return kEffectExFar;
    return kEffectExMuffle;
}

void strikeGround(float x, float y, float z, float ground) {
    const float blastY = ground + 10.0f;
    if (z <= kShoreZ) {
        spawnSplash(x, blastY, z);
        return;
    }
    if (std::sqrt(x * x + z * z) < 300.0f) {
        // A strike on the emplacement: the gun shakes and the shield suffers.
        world.cameraShake = 2.0f;
        world.shield -= 5;
    } else {
        spawnGroundBlast(x, blastY, z);
        playEffect(blastSound(x, z));
    }
    if (std::fabs(x) > 400.0f || std::fabs(z) > 400.0f) spawnDirt(x, blastY, z, kGroundDirtSpread);
    killSoldiersInExplosion(x, y, z, 300.0f, ExplosionSource::kMissileOrBomb, false);
}

void fly(int n) {
    SceneObject& object = world.objects[n];
    if (n <= kLastMissile) flyMissile(n);
    else fallBomb(n);

    const float x = object.basePosition[0], y = object.basePosition[1], z = object.basePosition[2];
    if (outsideBounds(x, z) || y > 15000.0f) {
        object.visible = 0;
    } else if (!insideGroundArea(x, z)) {
        if (y < 0.0f) object.visible = 0;
    } else {
        const float ground = groundInArea(x, z);
        if (y < ground) {
            object.visible = 0;
            strikeGround(x, y, z, ground);
        }
        hitTestEnemyOrdnance(n);
    }
    // A missile's trail goes with it.
    if (n <= kLastMissile && object.visible != 1) world.trailPool.items[n - kFirstMissile].active = 0;
}

}  // namespace

void moveEnemyOrdnance() {
    for (int n = kFirstMissile; n <= kLastBomb; ++n)
        if (world.objects[n].visible == 1) fly(n);
}
