// Hit tests of the player's guided missiles: ray tests against armour low
// down, and anything within reach destroyed outright in the air.
#include "game/combat/collisions.h"
#include "game/combat/hit_targets.h"
#include "game/shell/world_state.h"

namespace {

// The ray runs 280 units from the missile's `origin` along `direction`.
constexpr float kMissileRayLength = 280.0f;
// Above 750 there is no ray test. Any listed aircraft whose home position is within 300 of the
// missile is destroyed.
constexpr float kAirBurstRadius = 300.0f;

// The air targets in the order the missile's burst meets them.
bool isAirTarget(int k) {
    // The range bomber to attack helicopter must hold the jets, since `destroyInTheAir` picks the
    // kind by comparing against each family's last index in turn. So it relies on bombers, jets,
    // attack helicopters, troop helicopters and the transport coming in that order.
    return (k >= kFirstBomber && k <= kLastAttackHelicopter) || (k >= kFirstTroopHelicopter && k <= kLastTroopHelicopter) ||
           k == kTransport;
}

void destroyInTheAir(int k) {
    if (k <= kLastBomber) {
        destroyAircraft(k, 20, 0.0f, 5);
    } else if (k <= kLastJet) {
        destroyAircraft(k, 20, 10.0f, 10);
    } else if (k <= kLastAttackHelicopter) {
        destroyAircraft(k, 40, 10.0f, 10);
    } else if (k <= kLastTroopHelicopter) {
        world.units[k].hitPoints = 0;
        destroyAircraft(k, 40, 0.0f, 2);
    } else {
        world.units[k].hitPoints = 0;
        destroyAircraft(k, 40, 0.0f, -10);
    }
}

}  // namespace

// Spending the missile does not stop the loops, so one missile can wreck or destroy several
// targets in one call. Drops, barges and the emplacement are never tested here.
void hitTestPlayerMissile(int missile, const float origin[3], const float direction[3]) {
    const float* p = world.objects[missile].basePosition;
    if (p[1] < kAirTargetHeight) {
        const Ray ray{origin, direction, kMissileRayLength};
        for (int k = kFirstTank; k <= kLastTank; ++k) {
            if (!shownWithin(k, p, 500.0f)) continue;
            const int part = rayHitsObject(k, kTankShape, ray);
            if (part < 0) continue;
            spendObject(missile);
            // The tank's explosion goes at the missile's own position.
            heavyHitOnTank(k, part, p, origin);
        }
        for (int k = kFirstApc; k <= kLastApcSlot; ++k) {
            if (!shownWithin(k, p, 400.0f) || rayHitsObject(k, kApcShape, ray) < 0) continue;
            spendObject(missile);
            // `swapLooks` false means a missile always stops the APC but leaves its looks alone.
            heavyHitOnApc(k, origin, false);
        }
        return;
    }
    for (int k = kFirstBomber; k <= kTransport; ++k) {
        if (!isAirTarget(k) || !shownWithin(k, p, kAirBurstRadius)) continue;
        spendObject(missile);
        destroyInTheAir(k);
    }
}
