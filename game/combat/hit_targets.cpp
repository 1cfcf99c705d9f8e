// Candidate tests, target placement and the consequences the projectile
// kinds share.
#include "game/combat/hit_targets.h"

#include <cmath>
#include <initializer_list>

#include "game/combat/collisions.h"
#include "game/combat/effect_spawns.h"
#include "game/combat/shatter.h"
#include "game/shell/world_state.h"
#include "game/sim/sound.h"
#include "game/world/object_orientation.h"

namespace {

// A unit state value of 20 marks a wreck. `heavyHitOnTank` checks it so a tank is booked only
// once.
constexpr int kWrecked = 20;
// The angle given to the tank's object at +12 when it is wrecked.
constexpr float kMountWreckAngle = -20.0f;

// `hideUnit` adds fixed offsets and the range 207-211. Any index outside the table is skipped
// instead of written.
void hide(int object) {
    if (object >= 0 && object < kObjectCount) world.objects[object].visible = 0;
}

}  // namespace

float distanceBetween(const float a[3], const float b[3]) {
    const float dx = a[0] - b[0], dy = a[1] - b[1], dz = a[2] - b[2];
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// Only visibility 1 counts. Hidden (0) and end-marker (-1) slots are never candidates, whatever
// their stored position.
bool shownWithin(int object, const float p[3], float radius) {
    const SceneObject& o = world.objects[object];
    return o.visible == 1 && distanceBetween(o.basePosition, p) < radius;
}

int rayHitsObject(int object, int shapeNumber, const Ray& ray) {
    return rayHitsShape(object, shapeNumber, ray.origin[0], ray.origin[1], ray.origin[2], ray.direction[0],
                        ray.direction[1], ray.direction[2], ray.length);
}

// The rotations go in the same z, x, y order as the world pass, each skipped at 0. Angle rates are
// not added and no parent link is applied, so the target's placement depends on its own angles
// alone.
void placeFlyingTarget(int object) {
    SceneObject& o = world.objects[object];
    resetOrientation(o);
    if (o.angles[2] != 0.0f) rotateAboutZ(o);
    if (o.angles[0] != 0.0f) rotateAboutX(o);
    if (o.angles[1] != 0.0f) rotateAboutY(o);
    for (int i = 0; i < 3; ++i) o.position[i] = o.basePosition[i];
}

// The y turn is applied even when the angle is 0.
void placeBarge(int object) {
    SceneObject& o = world.objects[object];
    resetOrientation(o);
    rotateAboutY(o);
    for (int i = 0; i < 3; ++i) o.position[i] = o.basePosition[i];
}

void spendObject(int object) { world.objects[object].visible = 0; }

void flashAt(const float p[3], float scale) { spawnImpact(p[0], p[1], p[2], scale); }

void bigExplosionAt(int object) {
    const float* p = world.objects[object].basePosition;
    spawnBigExplosion(p[0], p[1], p[2]);
}

// Each family hides its own set of objects. A tank at k hides k, k+6, k+12 and k+18, and a troop
// helicopter at k hides k, k+3, k+6, k+9 and k+30. The transport hides 207-211 whatever `k` is,
// and an unlisted index hides only itself.
void hideUnit(int k) {
    if (k >= kFirstTroopHelicopter && k <= kLastTroopHelicopter) {
        for (int offset : {0, 3, 6, 9, 30}) hide(k + offset);
    } else if (k >= kFirstAttackHelicopter && k <= kLastAttackHelicopter) {
        for (int offset : {0, 6, 12}) hide(k + offset);
    } else if (k == kTransport) {
        for (int n = 207; n <= 211; ++n) hide(n);
    } else if (k >= kFirstBarge && k <= kLastBarge) {
        hide(k);
        hide(k + 12);
    } else if (k >= kFirstTank && k <= kLastTank) {
        for (int offset : {0, 6, 12, 18}) hide(k + offset);
    } else if (k >= kFirstApc && k <= kLastApcSlot) {
        hide(k);
        hide(k + 6);
    } else {
        hide(k);
    }
}

// With toggle 1 the shield gains 25, capped at 100: 90 becomes 115, then 100. With toggle 0 the
// ammunition gains 100, capped only when `capped` is set. With any other value there is no prize,
// but the flash, sound and countdown still happen.
void collectDrop(int drop, const float flash[3], bool capped) {
    hide(drop);
    if (world.dropToggle == 1) {
        world.shield += 25;
        if (world.shield > 100) world.shield = 100;
    } else if (world.dropToggle == 0) {
        world.gunAmmo += 100;
        if (capped && world.gunAmmo > world.gunAmmoCap) world.gunAmmo = world.gunAmmoCap;
    }
    flashAt(flash, 4.0f);
    playEffect(kEffectPrize);
    world.endCountdown = 150;
}

void heavyHitOnPlayer() {
    world.cameraShake = 2.0f;
    world.shield -= 5;
    world.hitFlash = 1;
    playEffect(kEffectExHit);
}

// The flash, dirt and sound happen on every hit, even on a wreck. Only the booking block is
// guarded by the wreck state.
void heavyHitOnTank(int tank, int part, const float explosion[3], const float flash[3]) {
    UnitControl& unit = world.units[tank];
    if (part == 0 && unit.state != kWrecked) {
        spawnBigExplosion(explosion[0], explosion[1], explosion[2]);
        world.blastCentre = int16_t(tank);
        playEffect(kEffectExClose);
    }
    if (unit.state != kWrecked) {
        // A tank still in state 0 or 1 has all its objects hidden, yet it is still marked wrecked
        // and its shapes are swapped below.
        if (unit.state == 0 || unit.state == 1) hideUnit(tank);
        world.objects[tank + 12].angles[0] = kMountWreckAngle;
        unit.acceleration = -1.0f;
        unit.state = kWrecked;
        world.enemyStrength -= 5.0f;
        world.score += 5;
        // The shapes of both the tank and its object at +6 are swapped.
        swapShapes(world.objects[tank]);
        swapShapes(world.objects[tank + 6]);
    }
    const float* p = world.objects[tank].basePosition;
    spawnDirt(p[0], p[1], p[2], kUnitDirtSpread);
    flashAt(flash, 4.0f);
    playEffect(kEffectExFar);
}

void heavyHitOnApc(int apc, const float flash[3], bool swapLooks) {
    UnitControl& unit = world.units[apc];
    // Hiding in state 0 or 1 comes before the live check, so even an APC already at 0 hit points
    // is hidden.
    if (unit.state == 0 || unit.state == 1) hideUnit(apc);
    // "Live" means non-zero hit points. Only a live APC scores its 2 points, and only on a shell
    // hit are its looks swapped.
    if (unit.hitPoints != 0) {
        world.score += 2;
        if (swapLooks) {
            swapShapes(world.objects[apc]);
            swapShapes(world.objects[apc + 6]);
        }
    }
    // Heavy shells wreck only a live APC; a missile always stops it.
    if (unit.hitPoints != 0 || !swapLooks) {
        unit.acceleration = -1.0f;
        unit.state = kWrecked;
        unit.hitPoints = 0;
    }
    const float* p = world.objects[apc].basePosition;
    spawnDirt(p[0], p[1], p[2], kUnitDirtSpread);
    flashAt(flash, 4.0f);
    playEffect(kEffectExFar);
}

// The big explosion uses the home position, which `hideUnit` leaves in place. `points` may be
// negative, and `strength` is taken straight off the enemy's strength.
void destroyAircraft(int object, int piecesPolygons, float strength, int points) {
    hideUnit(object);
    bigExplosionAt(object);
    shatterObject(object, piecesPolygons);
    world.enemyStrength -= strength;
    world.score += points;
}
