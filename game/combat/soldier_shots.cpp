// Soldiers' shots fall by 1 a pass. A shot that misses the player flashes
// where it reaches the ground; the ground look-up reads height 0 off the map,
// so a shot thrown out of the map's area falls into the sea.
#include "game/combat/soldier_shots.h"

#include "game/combat/collisions.h"
#include "game/combat/effect_spawns.h"
#include "game/shell/world_state.h"
#include "game/world/height_map.h"

void moveSoldierShots() {
    for (PoolItem& shot : world.soldierShotPool.items) {
        if (shot.active != 1) continue;
        shot.velocity[1] -= 1.0f;
        for (int i = 0; i < 3; ++i) shot.position[i] += shot.velocity[i];
        if (hitTestSoldierShot(shot)) continue;
        const float ground = groundHeightAt(shot.position[0], shot.position[2]);
        if (shot.position[1] < ground) {
            shot.active = 0;
            spawnImpact(shot.position[0], ground, shot.position[2], 4.0f);
        }
    }
}
