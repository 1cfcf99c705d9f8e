// What the hit tests of the projectile kinds share: the candidate tests that
// come before a ray test, placing a target for its ray test, and the
// consequences that several projectile kinds book the same way.
#pragma once

#include "game/sim/unit_families.h"

// The hit tests walk the unit families, and all six APC slots.
constexpr int kLastSoldierBarge = 16;
constexpr int kLastApcSlot = 66;

// Collision shape numbers.
constexpr int kSoldierBargeShape = 0, kTankBargeShape = 1, kApcShape = 2, kTankShape = 3, kBomberShape = 4,
              kJetShape = 5, kHelicopterShape = 6, kTroopHelicopterShape = 7, kTransportShape = 8, kDropShape = 9;

constexpr float kPlayerHitCentre[3] = {0.0f, 800.0f, 0.0f};
// Below this height shells meet ground targets, at or above it aircraft.
constexpr float kAirTargetHeight = 750.0f;

struct Ray {
    const float* origin;
    const float* direction;
    float length;
};

float distanceBetween(const float a[3], const float b[3]);
// A shown unit whose home position lies within `radius` of `p`. Hidden
// slots keep their last position, so a hidden unit is never a candidate.
bool shownWithin(int object, const float p[3], float radius);
// The part of the object's collision shape the ray meets, or -1.
int rayHitsObject(int object, int shapeNumber, const Ray& ray);
// Aircraft and drops: orientation rebuilt from their angles (z, x, y, each
// only when not 0) at their home position. Barges: turned about y only.
void placeFlyingTarget(int object);
void placeBarge(int object);

// Spends a projectile that is a scene object.
void spendObject(int object);
void flashAt(const float p[3], float scale);
void bigExplosionAt(int object);
// Hides the objects that make up the unit (its parts and shadow).
void hideUnit(int object);
// A drop hit: the prize the drop toggle names, the flash, "Prize.wav" and a
// fresh end countdown. `capped`: the gun ammunition stops at the level's load.
void collectDrop(int drop, const float flash[3], bool capped);
// A heavy hit on the emplacement: shake, 5 shield points, the HUD flash.
void heavyHitOnPlayer();
// Heavy shells and player missiles: a tank wrecked (once; a wreck books
// nothing again), its dirt, the flash and "ExFar.wav". `part` 0 of a live
// tank first blows up at `explosion` and makes it the blast centre.
void heavyHitOnTank(int tank, int part, const float explosion[3], const float flash[3]);
// Heavy shells and player missiles on an APC; only heavy shells swap its
// looks, only a live APC scores.
void heavyHitOnApc(int apc, const float flash[3], bool swapLooks);
// Destroyed outright in the air by a heavy shell or a player missile.
void destroyAircraft(int object, int piecesPolygons, float strength, int points);
