// The per-frame projectile, firing, effect, transform and drawing step; each
// stage joins here as it is built.
#include "game/combat/projectiles_and_effects.h"

void updateProjectilesAndEffects() {}
