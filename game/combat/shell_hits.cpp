// Hit tests of the shells of the shell pool, in their fixed order: every
// test runs with the same ray, also after the shell is spent.
#include "game/combat/collisions.h"
#include "game/combat/effect_spawns.h"
#include "game/combat/hit_targets.h"
#include "game/combat/shatter.h"
#include "game/combat/soldier_kills.h"
#include "game/shell/random.h"
#include "game/shell/world_state.h"
#include "game/sim/sound.h"

namespace {

// Every shot leaves at speed 400 and the direction is a unit vector, so a 400-unit ray spans about
// one pass of flight from the old position.
constexpr float kShellRayLength = 400.0f;

// Hit points the parts take: 0 is the vital part.
int partDamage(int part, int damageOfPartTwo) { return part == 2 ? damageOfPartTwo : 2; }

// Hit points lost; true when the unit was alive and has now fallen below 1.
bool wound(UnitControl& unit, int damage) {
    // A unit already at or below 0 loses nothing and is not reported again, so a kill is counted
    // once. For example, 2 hit points and damage 2 leave 0 and return true; the next hit returns
    // false.
    if (unit.hitPoints <= 0) return false;
    unit.hitPoints -= damage;
    return unit.hitPoints < 1;
}

// Part 0 destroys the helicopter outright. Part 2 takes 1 hit point and any other part takes 2,
// and the helicopter turns to state 16 only when it falls.
void hitTroopHelicopter(int k, int part, const float* origin) {
    UnitControl& unit = world.units[k];
    flashAt(origin, 1.0f);
    if (part == 0) {
        unit.hitPoints = 0;
        hideUnit(k);
        bigExplosionAt(k);
        shatterObject(k, 40);
        // Only a helicopter in state 11 or 12 is kept as the blast centre.
        if (unit.state == 11 || unit.state == 12) world.blastCentre = int16_t(k);
        world.score += 2;
    } else if (wound(unit, part == 2 ? 1 : 2)) {
        unit.state = 16;
        world.score += 2;
    }
}

// Part 0 destroys the jet without touching its hit points, hides objects 203-206 with it, and
// books strength and score.
void hitJet(int k, int part, const float* origin) {
    flashAt(origin, 2.5f);
    if (part == 0) {
        hideUnit(k);
        for (int n = 203; n <= 206; ++n) world.objects[n].visible = 0;
        bigExplosionAt(k);
        shatterObject(k, 20);
        world.enemyStrength -= 10.0f;
        world.score += 10;
    } else if (wound(world.units[k], part == 2 ? 1 : 2)) {
        world.units[k].state = 14;
    }
}

// A shell off the emplacement's armour: a small flash, one shield point
// and a ricochet whose random draw is made only while sound is on.
void ricochetOffPlayer(PoolItem& shell) {
    // The flash is set back 0.4 of a pass along the velocity and raised by 30. A velocity of (0,
    // 0, -400) puts it 160 units behind the shell.
    const float flash[3] = {shell.position[0] - shell.velocity[0] * 0.4f,
                            shell.position[1] - shell.velocity[1] * 0.4f + 30.0f,
                            shell.position[2] - shell.velocity[2] * 0.4f};
    flashAt(flash, 0.7f);
    shell.active = 0;
    world.shield -= 1;
    if (world.soundOn != 1) return;
    static constexpr int kRicochets[8] = {kEffectMetalbig,  kEffectMetallong, kEffectMetalshort, kEffectRicocht1,
                                          kEffectRicocht2,  kEffectRicocht3,  kEffectRicocht4,   kEffectRicocht5};
    // The shift gives indices 0-7 only while each draw is below 32768.
    playEffect(kRicochets[drawRandom() >> 12]);
}

}  // namespace

// Setting a shell inactive does not stop the tests, so one shell can hit several targets in one
// pass. Aircraft are tested only at or above kAirTargetHeight; soldiers, armour and the
// emplacement are tested only below it.
void hitTestShell(PoolItem& shell, const float origin[3], const float direction[3]) {
    const Ray ray{origin, direction, kShellRayLength};
    const float* p = shell.position;
    for (int k = kFirstTroopHelicopter; k <= kLastTroopHelicopter; ++k) {
        if (!shownWithin(k, p, 800.0f)) continue;
        // The ray test reads the object's matrix and position. The world pass of this frame runs
        // only after the shells move, so the target is placed here first.
        placeFlyingTarget(k);
        const int part = rayHitsObject(k, kTroopHelicopterShape, ray);
        if (part < 0) continue;
        shell.active = 0;
        hitTroopHelicopter(k, part, origin);
    }
    for (int k = kFirstDrop; k <= kLastDrop; ++k) {
        if (!shownWithin(k, p, 600.0f)) continue;
        placeFlyingTarget(k);
        // A drop is collected by the shot, but the shell stays active.
        if (rayHitsObject(k, kDropShape, ray) >= 0) collectDrop(k, origin, true);
    }
    if (p[1] >= kAirTargetHeight) {
        for (int k = kFirstAttackHelicopter; k <= kLastAttackHelicopter; ++k) {
            if (!shownWithin(k, p, 580.0f)) continue;
            placeFlyingTarget(k);
            const int part = rayHitsObject(k, kHelicopterShape, ray);
            if (part < 0) continue;
            shell.active = 0;
            flashAt(origin, 1.0f);
            // With 3 hit points, a part-1 hit leaves 1. The next part-1 hit leaves -1, and the
            // helicopter turns to state 13.
            if (wound(world.units[k], partDamage(part, 1))) world.units[k].state = 13;
        }
        for (int k = kFirstBomber; k <= kLastBomber; ++k) {
            if (!shownWithin(k, p, 1600.0f)) continue;
            placeFlyingTarget(k);
            const int part = rayHitsObject(k, kBomberShape, ray);
            if (part < 0) continue;
            shell.active = 0;
            flashAt(origin, 2.5f);
            if (wound(world.units[k], partDamage(part, 1))) world.units[k].state = 6;
        }
        for (int k = kFirstJet; k <= kLastJet; ++k) {
            if (!shownWithin(k, p, 620.0f)) continue;
            placeFlyingTarget(k);
            const int part = rayHitsObject(k, kJetShape, ray);
            if (part < 0) continue;
            shell.active = 0;
            hitJet(k, part, origin);
        }
        if (shownWithin(kTransport, p, 1200.0f)) {
            placeFlyingTarget(kTransport);
            const int part = rayHitsObject(kTransport, kTransportShape, ray);
            if (part >= 0) {
                shell.active = 0;
                flashAt(origin, 2.5f);
                if (wound(world.units[kTransport], partDamage(part, 1))) world.units[kTransport].state = 4;
            }
        }
        // Above the height, the ground targets are skipped.
        return;
    }
    const int soldier = rayHitsSoldier(origin[0], origin[1], origin[2], direction[0], direction[1], direction[2]);
    if (soldier >= 0) {
        const int32_t state = world.soldierStates[soldier].state;
        // rayHitsSoldier already passes over states 21-25, and this range also excludes states
        // below 2 and above 45.
        if (state >= 2 && state <= 45) {
            shell.active = 0;
            shootSoldier(soldier);
        }
    }
    // Armour: the shell is spent with a flash and does no damage.
    for (int k = kFirstTank; k <= kLastTank; ++k) {
        if (shownWithin(k, p, 500.0f) && rayHitsObject(k, kTankShape, ray) >= 0) {
            shell.active = 0;
            flashAt(origin, 1.0f);
        }
    }
    for (int k = kFirstApc; k <= kLastApcSlot; ++k) {
        if (shownWithin(k, p, 500.0f) && rayHitsObject(k, kApcShape, ray) >= 0) {
            shell.active = 0;
            flashAt(origin, 1.0f);
        }
    }
    // This runs even for a shell already spent on another target in this pass.
    if (distanceBetween(p, kPlayerHitCentre) < 300.0f) ricochetOffPlayer(shell);
}
