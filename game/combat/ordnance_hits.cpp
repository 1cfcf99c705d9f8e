// Enemy missiles and bombs against armour and the emplacement, and the
// soldiers' shots against the emplacement: distance tests, no rays.
#include "game/combat/collisions.h"
#include "game/combat/effect_spawns.h"
#include "game/combat/hit_targets.h"
#include "game/shell/world_state.h"
#include "game/sim/sound.h"

namespace {

constexpr int kWrecked = 20;

// Stops a vehicle that enemy ordnance hit. A tank is booked once: ordnance
// landing on a wreck throws dirt but counts nothing again.
void wreckVehicle(int k, bool tank, const float* at) {
    UnitControl& unit = world.units[k];
    if (tank && unit.state != kWrecked) {
        world.objects[k + 12].angles[0] = -20.0f;
        world.enemyStrength -= 5.0f;
        world.score += 5;
    }
    unit.acceleration = -1.0f;
    unit.state = kWrecked;
    if (!tank) unit.hitPoints = 0;
    const float* p = world.objects[k].basePosition;
    spawnDirt(p[0], p[1], p[2], kUnitDirtSpread);
    flashAt(at, 4.0f);
    playEffect(kEffectExFar);
}

}  // namespace

void hitTestEnemyOrdnance(int object) {
    const float* p = world.objects[object].basePosition;
    if (p[1] < kAirTargetHeight) {
        for (int k = kFirstTank; k <= kLastTank; ++k) {
            if (!shownWithin(k, p, 200.0f)) continue;
            spendObject(object);
            wreckVehicle(k, true, p);
        }
        for (int k = kFirstApc; k <= kLastApcSlot; ++k) {
            if (!shownWithin(k, p, 200.0f)) continue;
            spendObject(object);
            wreckVehicle(k, false, p);
        }
    }
    if (distanceBetween(p, kPlayerHitCentre) < 300.0f) {
        spendObject(object);
        heavyHitOnPlayer();
    }
}

bool hitTestSoldierShot(PoolItem& shot) {
    if (distanceBetween(shot.position, kPlayerHitCentre) >= 200.0f) return false;
    shot.active = 0;
    heavyHitOnPlayer();
    return true;
}
