// Ground impacts of heavy shells and missiles.
#include "game/combat/ground_impacts.h"

#include <cmath>

#include "game/combat/effect_spawns.h"
#include "game/combat/ground_area.h"
#include "game/sim/sound.h"

void explodeOnGround(float x, float y, float z, float ground, ExplosionSource source) {
    const float blastY = ground + 10.0f;
    if (z > kShoreZ) {
        spawnGroundBlast(x, blastY, z);
        playEffect(kEffectExMuffle);
        // No dirt is thrown onto the emplacement itself.
        if (std::fabs(x) > 400.0f || std::fabs(z) > 400.0f) spawnDirt(x, blastY, z, kGroundDirtSpread);
        killSoldiersInExplosion(x, y, z, 300.0f, source, false);
    } else {
        spawnSplash(x, blastY, z);
        killSoldiersInExplosion(x, y, z, 300.0f, source, true);
    }
}
