// Hit tests of every projectile kind and the area damage that explosions do.
// The flight steps call these once per projectile per pass; each test looks
// for what the projectile met this pass and applies the consequences (the
// projectile spent, hit points, wrecks, score, effects, sounds).
#pragma once

#include "game/combat/pool_item.h"

// Tests of one ray against what can be hit. `rayHitsShape` returns the part
// of the object's collision shape that the ray meets nearest its origin, or
// -1; `rayHitsSoldier` returns the soldier number (0..83) or -1.
int rayHitsShape(int object, int shapeNumber, float originX, float originY, float originZ, float directionX,
                 float directionY, float directionZ, float length);
int rayHitsSoldier(float originX, float originY, float originZ, float directionX, float directionY,
                   float directionZ);

// A shell of the ShellPool after its move: the ray runs from `origin` (the
// position before the move) along the unit `direction` for 400 units. Runs
// also for a shell freed by the ground in this pass.
void hitTestShell(PoolItem& shell, const float origin[3], const float direction[3]);
// A heavy shell inside the ground area, after its move and ground test; the
// ray as for shells.
void hitTestHeavyShell(PoolItem& shell, const float origin[3], const float direction[3]);
// Player missile 161 or 162 inside the ground area, after its move: the ray
// runs from `origin` along the unit `direction` for 280 units.
void hitTestPlayerMissile(int missile, const float origin[3], const float direction[3]);
// Enemy missile (163-174) or bomb (175-190) inside the ground area, after its
// move and ground test: tanks and APCs close by, then the player.
void hitTestEnemyOrdnance(int object);
// A soldier's shot after its move. Returns true when it hit the player.
bool hitTestSoldierShot(PoolItem& shot);

// What threw the soldiers that an explosion kills: it sets how high above a
// soldier its flying body starts and how far it is thrown.
enum class ExplosionSource { kHeavyShell, kMissileOrBomb, kAirSupport };

// Kills the soldiers within `radius` of (x, y, z). An explosion on the water
// (`onWater`) reaches only the soldiers that have left their carriers.
void killSoldiersInExplosion(float x, float y, float z, float radius, ExplosionSource source, bool onWater);
// The soldiers around `blastCentre` die, once per centre.
void killSoldiersAroundBlastCentre();
// The air strike's bombs while its timer runs.
void runAirSupport();
// Debris pieces 228-299 fly and fall.
void moveDebris();
// The flying soldiers 157-160 fly and fall.
void moveFlyingSoldiers();
