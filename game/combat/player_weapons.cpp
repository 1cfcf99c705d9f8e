// The player's shots. Every muzzle is found from the weapon's current world
// placement, which the world pass of this frame has just set.
#include "game/combat/player_weapons.h"

#include <cmath>
#include <initializer_list>

#include "game/combat/effect_spawns.h"
#include "game/combat/object_axes.h"
#include "game/combat/projectile_spawns.h"
#include "game/shell/aiming.h"
#include "game/shell/random.h"
#include "game/shell/world_state.h"
#include "game/sim/sound.h"
#include "game/world/object_orientation.h"

namespace {

constexpr float kShotSpeed = 400.0f;
constexpr int kFirstCasing = 216, kLastCasing = 217;

void countDownAmmo(int32_t& ammo) {
    ammo = ammo > 0 ? ammo - 1 : 0;
}

// Takes the object's request of code 1; true when there was one.
bool takeShotRequest(int object) {
    int32_t& request = world.units[object].fireRequest;
    if (request != 1) return false;
    request = 0;
    return true;
}

// A slot the model file never defined (visible -1) is never shown.
bool slotDefined(int object) { return world.objects[object].visible >= 0; }

// The next casing slot (216, 217 in turn) is thrown sideways from the gun
// with a random upward part and a random tumble.
void ejectCasing(Vec3 forward) {
    int32_t& slot = world.casingCounter;
    if (++slot > kLastCasing || slot < kFirstCasing) slot = kFirstCasing;
    const float yaw = world.gunYaw * kRadiansPerDegree;
    const Vec3 w = {std::cos(yaw) * 16384.0f, float(drawRandom()), -std::sin(yaw) * 16384.0f};
    const float length = std::sqrt(w.x * w.x + w.y * w.y + w.z * w.z);
    const Vec3 v = w * (6.0f / length);
    SceneObject& casing = world.objects[slot];
    UnitControl& flight = world.units[slot];
    flight.target[0] = v.x;
    flight.target[1] = v.y;
    flight.target[2] = v.z;
    if (slotDefined(slot)) casing.visible = 1;
    setHomePosition(casing, forward * 90.0f + Vec3{v.x * 2.0f, 800.0f, v.z * 2.0f});
    // An arithmetic shift: -32..31 degrees per pass about each axis.
    for (float& rate : casing.angleRates) rate = float((drawRandom() - 16384) >> 9);
}

}  // namespace

void fireTwinGun() {
    for (int barrel : {9, 10}) {
        if (!takeShotRequest(barrel)) continue;
        const SceneObject& gun = world.objects[barrel];
        const float side = barrel == 9 ? -30.0f : 30.0f;
        const Vec3 f = forwardAxis(gun);
        const Vec3 muzzle = placedPosition(world.objects[8]) + sideAxis(gun) * side + backAxis(gun) * -220.0f + f;
        spawnShell(muzzle, f * kShotSpeed, kTwinGunShellWrap);
        spawnMuzzleFlash(muzzle.x, muzzle.y, muzzle.z, 1.0f);
        countDownAmmo(world.gunAmmo);
        playEffect(kEffectAntiAir);
        // The last round hands over to the machine gun while it has rounds.
        if (world.gunAmmo == 0 && world.weapon2Ammo > 0) {
            world.weaponMode = 2;
            selectWeaponObjects(2);
        }
    }
}

void fireMachineGun() {
    if (!takeShotRequest(214)) return;
    const SceneObject& gun = world.objects[214];
    const Vec3 f = forwardAxis(gun);
    const Vec3 muzzle = placedPosition(world.objects[142]) + sideAxis(gun) * 5.0f + backAxis(gun) * -100.0f + f;
    spawnShell(muzzle, f * kShotSpeed, kShellWrap);
    spawnMuzzleFlash(muzzle.x, muzzle.y + 4.0f, muzzle.z, 1.0f);
    ejectCasing(f);
    countDownAmmo(world.weapon2Ammo);
    playEffect(kEffectPistol);
}

void fireHeavyGun() {
    if (!takeShotRequest(143)) return;
    const SceneObject& gun = world.objects[143];
    const Vec3 f = forwardAxis(gun);
    const Vec3 muzzle = placedPosition(world.objects[142]) + backAxis(gun) * -265.0f + f;
    spawnHeavyShell(muzzle, f * kShotSpeed);
    spawnMuzzleFlash(muzzle.x, muzzle.y + 10.0f, muzzle.z, 2.0f);
    countDownAmmo(world.weapon1Ammo);
    playEffect(kEffectCanonClose);
}

// The missile leaves beside the visible mount (142 for weapons 1 and 2,
// else 8), along the gun's direction; its offset is measured from the
// emplacement's origin at the mount's height.
void launchPlayerMissiles() {
    for (int missile : {161, 162}) {
        if (!takeShotRequest(missile)) continue;
        const SceneObject& mount = world.objects[world.objects[142].visible == 1 ? 142 : 8];
        SceneObject& object = world.objects[missile];
        UnitControl& flight = world.units[missile];
        if (slotDefined(missile)) object.visible = 1;
        flight.hitPoints = 65;
        const Vec3 f = forwardAxis(mount);
        flight.headingX = f.x;
        flight.headingY = f.y;
        flight.headingZ = f.z;
        object.angles[0] = mount.angles[0];
        object.angles[1] = mount.angles[1];
        const float offset = missile == 161 ? -100.0f : 100.0f;
        setHomePosition(object, {mount.matrix[0] * offset, mount.position[1], mount.matrix[6] * offset});
        countDownAmmo(world.missiles);
        playEffect(kEffectMissile);
    }
}

// A casing falls while it is at or above 720, slowed sideways by the air;
// below 720 it is gone.
void moveCasings() {
    for (int slot = kFirstCasing; slot <= kLastCasing; ++slot) {
        SceneObject& casing = world.objects[slot];
        if (casing.visible != 1) continue;
        if (casing.basePosition[1] < 720.0f) {
            casing.visible = 0;
            continue;
        }
        float* v = world.units[slot].target;
        v[0] *= 0.99f;
        v[2] *= 0.99f;
        v[1] -= 1.0f;
        for (int i = 0; i < 3; ++i) casing.basePosition[i] += v[i];
    }
}
