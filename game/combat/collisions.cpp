// Hit tests and area damage. Until the collision shapes are tested and
// damage is booked, nothing is hit: every test finds nothing.
#include "game/combat/collisions.h"

int rayHitsShape(int, int, float, float, float, float, float, float, float) { return -1; }

int rayHitsSoldier(float, float, float, float, float, float) { return -1; }

void hitTestShell(PoolItem&, const float*, const float*) {}

void hitTestHeavyShell(PoolItem&, const float*, const float*) {}

void hitTestPlayerMissile(int, const float*, const float*) {}

void hitTestEnemyOrdnance(int) {}

bool hitTestSoldierShot(PoolItem&) { return false; }

void killSoldiersInExplosion(float, float, float, float, ExplosionSource, bool) {}

void killSoldiersAroundBlastCentre() {}

void runAirSupport() {}

void moveDebris() {}

void moveFlyingSoldiers() {}
