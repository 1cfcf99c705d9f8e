// Hit tests of the heavy shells, in their fixed order. Any part destroys,
// and every hit spends the shell.
#include <cmath>

#include "game/combat/collisions.h"
#include "game/combat/effect_spawns.h"
#include "game/combat/hit_targets.h"
#include "game/combat/shatter.h"
#include "game/shell/world_state.h"
#include "game/sim/sound.h"

namespace {

// Each ray test runs 400 units from `origin` along `direction`. The candidate radii below are
// wider, so a target is only ray-tested once its home position is near the shell.
constexpr float kHeavyRayLength = 400.0f;

// The splash and dirt go at the barge's home position, not at the shell, while the flash goes at
// the shell's `origin`. `p` stays valid after `hideUnit`, which only clears visibility flags. The
// barge is booked for 2 points and its state reset to 0.
void sinkBarge(int k, const float* origin) {
    const float* p = world.objects[k].basePosition;
    spawnSplash(p[0], p[1], p[2]);
    world.units[k].state = 0;
    hideUnit(k);
    spawnDirt(p[0], p[1], p[2], kUnitDirtSpread);
    flashAt(origin, 4.0f);
    shatterObjectUpward(k, 8);
    world.score += 2;
    playEffect(kEffectExFar);
}

// The box a barge's ray test needs: beside it, along it and not too far
// below its deck.
bool nearBarge(int k, const float* p) {
    // The depth test is one-sided. With the barge at y 0, a shell at y -300 gives 0 - (-300) =
    // 300, which is out; a shell at y 500 gives -500, which is in. Only shells below 750 get here,
    // so that keeps the box bounded. The box is 460 wide in x and 1380 long in z.
    const SceneObject& barge = world.objects[k];
    return barge.visible == 1 && std::fabs(barge.basePosition[0] - p[0]) < 230.0f &&
           std::fabs(barge.basePosition[2] - p[2]) < 690.0f && barge.basePosition[1] - p[1] < 260.0f;
}

}  // namespace

// No family loop breaks on a hit, and the function does not return after one. A single shell can
// therefore hit several targets in one call, and `shell.active = 0` just repeats.
void hitTestHeavyShell(PoolItem& shell, const float origin[3], const float direction[3]) {
    const Ray ray{origin, direction, kHeavyRayLength};
    const float* p = shell.position;
    // Troop helicopters and drops are tested at any height, before the 750 split.
    for (int k = kFirstTroopHelicopter; k <= kLastTroopHelicopter; ++k) {
        if (!shownWithin(k, p, 800.0f)) continue;
        // The target is placed from its angles and home position first, so the shape is tested
        // where it now stands.
        placeFlyingTarget(k);
        if (rayHitsObject(k, kTroopHelicopterShape, ray) < 0) continue;
        shell.active = 0;
        world.units[k].hitPoints = 0;
        hideUnit(k);
        bigExplosionAt(k);
        shatterObject(k, 40);
        // Only a troop helicopter in state 11 or 12 becomes the blast centre.
        if (world.units[k].state == 11 || world.units[k].state == 12) world.blastCentre = int16_t(k);
        world.score += 2;
        playEffect(kEffectExFar);
    }
    for (int k = kFirstDrop; k <= kLastDrop; ++k) {
        if (!shownWithin(k, p, 600.0f)) continue;
        placeFlyingTarget(k);
        if (rayHitsObject(k, kDropShape, ray) < 0) continue;
        shell.active = 0;
        // `capped` is false here: a shell's ammunition prize is never clipped to the level's load.
        collectDrop(k, origin, false);
    }
    // At or above 750 only aircraft are candidates. The return keeps barges, tanks, APCs and the
    // emplacement out of the test.
    if (p[1] >= kAirTargetHeight) {
        for (int k = kFirstAttackHelicopter; k <= kLastAttackHelicopter; ++k) {
            if (!shownWithin(k, p, 580.0f)) continue;
            placeFlyingTarget(k);
            if (rayHitsObject(k, kHelicopterShape, ray) < 0) continue;
            shell.active = 0;
            destroyAircraft(k, 40, 10.0f, 10);
        }
        for (int k = kFirstBomber; k <= kLastBomber; ++k) {
            if (!shownWithin(k, p, 1600.0f)) continue;
            placeFlyingTarget(k);
            if (rayHitsObject(k, kBomberShape, ray) < 0) continue;
            shell.active = 0;
            destroyAircraft(k, 20, 0.0f, 5);
        }
        for (int k = kFirstJet; k <= kLastJet; ++k) {
            if (!shownWithin(k, p, 620.0f)) continue;
            placeFlyingTarget(k);
            if (rayHitsObject(k, kJetShape, ray) < 0) continue;
            shell.active = 0;
            destroyAircraft(k, 20, 10.0f, 10);
        }
        if (shownWithin(kTransport, p, 1200.0f)) {
            placeFlyingTarget(kTransport);
            if (rayHitsObject(kTransport, kTransportShape, ray) >= 0) {
                shell.active = 0;
                // The transport's hit points are zeroed before it is destroyed, and it books -10,
                // so shooting it lowers the score.
                world.units[kTransport].hitPoints = 0;
                destroyAircraft(kTransport, 20, 0.0f, -10);
            }
        }
        return;
    }
    // Barges use the box test instead of a radius. Slots up to 16 use the soldier-barge shape and
    // the rest use the tank-barge shape.
    for (int k = kFirstBarge; k <= kLastBarge; ++k) {
        if (!nearBarge(k, p)) continue;
        placeBarge(k);
        if (rayHitsObject(k, k <= kLastSoldierBarge ? kSoldierBargeShape : kTankBargeShape, ray) < 0) continue;
        shell.active = 0;
        sinkBarge(k, origin);
    }
    // Tanks and APCs get no placement call before their ray test.
    for (int k = kFirstTank; k <= kLastTank; ++k) {
        if (!shownWithin(k, p, 500.0f)) continue;
        const int part = rayHitsObject(k, kTankShape, ray);
        if (part < 0) continue;
        shell.active = 0;
        // The tank's explosion, if any, goes at the shell's position and the flash at its origin.
        heavyHitOnTank(k, part, p, origin);
    }
    for (int k = kFirstApc; k <= kLastApcSlot; ++k) {
        if (!shownWithin(k, p, 400.0f) || rayHitsObject(k, kApcShape, ray) < 0) continue;
        shell.active = 0;
        heavyHitOnApc(k, origin, true);
    }
    // The emplacement counts as hit within 250 of (0, 800, 0), and only for shells below 750.
    if (distanceBetween(p, kPlayerHitCentre) < 250.0f) {
        shell.active = 0;
        heavyHitOnPlayer();
    }
}
