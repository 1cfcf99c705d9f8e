// A heavy shell or a missile that reaches the ground or the sea.
#pragma once

#include "game/combat/collisions.h"

// The projectile at (x, y, z) has gone below the ground at height `ground`:
// a blast with dirt on land or a splash on the water, 10 units above the
// ground, and the soldiers within 300 of the projectile are killed.
void explodeOnGround(float x, float y, float z, float ground, ExplosionSource source);
