// The units' shots, from the shooter's world placement of this frame. A
// shooter that is not drawn this frame has no current placement (its matrix
// and position still hold last frame's view-space values), so its shot
// request is dropped; the crash countdown of a wreck runs while it is hidden.
#include "game/combat/unit_weapons.h"

#include <cmath>

#include "game/combat/effect_spawns.h"
#include "game/combat/object_axes.h"
#include "game/combat/projectile_spawns.h"
#include "game/shell/random.h"
#include "game/shell/world_state.h"
#include "game/sim/sound.h"
#include "game/sim/unit_families.h"

namespace {

constexpr int kFirstTankBarrel = kFirstTank + kBarrelOffset;  // 55
constexpr int kFirstEnemyMissile = 163, kEnemyMissileCount = 12;
constexpr int kFirstBomb = 175, kBombCount = 16;

// Takes the request of the given code; a shot request of a shooter that is
// not drawn this frame is cleared without a shot.
bool takeRequest(int object, int code) {
    int32_t& request = world.units[object].fireRequest;
    if (request != code) return false;
    request = 0;
    return world.objects[object].visible == 1;
}

// Counts down a wreck's `counter` while its request is 3; at 0 the soldiers
// around it die on the next pass.
void countDownCrash(int object) {
    UnitControl& unit = world.units[object];
    if (unit.fireRequest != 3) return;
    if (--unit.counter > 0) return;
    unit.fireRequest = 0;
    world.blastCentre = int16_t(object);
}

Vec3 unitTowards(Vec3 from, const float* to) {
    const Vec3 d = {to[0] - from.x, to[1] - from.y, to[2] - from.z};
    const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    if (length == 0.0f) return {};
    return d * (1.0f / length);
}

// A shell from `muzzle` at the unit's target, spread by three random draws
// of `shift` bits, centred on `centre`.
void fireShellAtTarget(int object, Vec3 muzzle, int shift, int centre) {
    Vec3 velocity = unitTowards(muzzle, world.units[object].target) * 400.0f;
    velocity.x += float((drawRandom() >> shift) - centre);
    velocity.y += float((drawRandom() >> shift) - centre);
    velocity.z += float((drawRandom() >> shift) - centre);
    spawnShell(muzzle, velocity, kShellWrap);
}

// The shooter's direction and angles go to the projectile object; the
// projectile slot is shown only if the model file defined it.
void launchObject(int slot, const SceneObject& shooter, Vec3 position) {
    SceneObject& object = world.objects[slot];
    UnitControl& flight = world.units[slot];
    if (object.visible >= 0) object.visible = 1;
    const Vec3 f = forwardAxis(shooter);
    flight.headingX = f.x;
    flight.headingY = f.y;
    flight.headingZ = f.z;
    object.angles[0] = shooter.angles[0];
    object.angles[1] = shooter.angles[1];
    setHomePosition(object, position);
}

void launchEnemyMissile(int helicopter) {
    int32_t& cursor = world.missileCursor;
    if (cursor < 0 || cursor >= kEnemyMissileCount) cursor = 0;
    const SceneObject& shooter = world.objects[helicopter];
    const float side = cursor % 2 == 1 ? -105.0f : 105.0f;
    const int slot = kFirstEnemyMissile + cursor;
    launchObject(slot, shooter, placedPosition(shooter) + sideAxis(shooter) * side + upAxis(shooter) * -165.0f);
    world.units[slot].hitPoints = 100;
    cursor = cursor + 1 > kEnemyMissileCount - 1 ? 0 : cursor + 1;
}

void dropBomb(int aircraft, float halfSpan) {
    int32_t& cursor = world.bombCursor;
    if (cursor < 0 || cursor >= kBombCount) cursor = 0;
    const SceneObject& shooter = world.objects[aircraft];
    const float side = cursor % 2 == 1 ? -halfSpan : halfSpan;
    const int slot = kFirstBomb + cursor;
    launchObject(slot, shooter, placedPosition(shooter) + sideAxis(shooter) * side);
    world.units[slot].speed = world.units[aircraft].speed;
    world.units[slot].acceleration = 0.0f;
    cursor = cursor + 1 > kBombCount - 1 ? 0 : cursor + 1;
}

}  // namespace

void fireTankBarrels() {
    for (int barrel = kFirstTankBarrel; barrel < kFirstTankBarrel + 6; ++barrel) {
        if (!takeRequest(barrel, 1)) continue;
        const SceneObject& gun = world.objects[barrel];
        const Vec3 f = forwardAxis(gun);
        const Vec3 muzzle = placedPosition(gun) + backAxis(gun) * -240.0f + f;
        spawnHeavyShell(muzzle, f * 400.0f);
        spawnMuzzleFlash(muzzle.x, muzzle.y, muzzle.z, 16.0f);
        spawnSmoke(muzzle.x, muzzle.y, muzzle.z);
        playEffect(kEffectCanonFar);
    }
}

void fireAttackHelicopters() {
    for (int h = kFirstAttackHelicopter; h <= kLastAttackHelicopter; ++h) {
        if (takeRequest(h, 1)) {
            const SceneObject& shooter = world.objects[h];
            const Vec3 muzzle = placedPosition(shooter) + upAxis(shooter) * -190.0f + backAxis(shooter) * -600.0f +
                                forwardAxis(shooter);
            fireShellAtTarget(h, muzzle, 8, 64);
        } else if (takeRequest(h, 2)) {
            launchEnemyMissile(h);
        } else {
            countDownCrash(h);
        }
    }
}

void countDownTroopHelicopterCrashes() {
    for (int h = kFirstTroopHelicopter; h <= kLastTroopHelicopter; ++h) countDownCrash(h);
}

void countDownTransportCrash() { countDownCrash(kTransport); }

void fireBombers() {
    for (int b = kFirstBomber; b <= kLastBomber; ++b) {
        if (takeRequest(b, 2)) dropBomb(b, 50.0f);
        else countDownCrash(b);
    }
}

void fireJets() {
    for (int j = kFirstJet; j <= kLastJet; ++j) {
        if (takeRequest(j, 1)) {
            const SceneObject& shooter = world.objects[j];
            const Vec3 muzzle = placedPosition(shooter) + upAxis(shooter) * -50.0f + backAxis(shooter) * -800.0f +
                                forwardAxis(shooter);
            fireShellAtTarget(j, muzzle, 9, 32);
        } else if (takeRequest(j, 2)) {
            dropBomb(j, 30.0f);
        } else {
            countDownCrash(j);
        }
    }
}
