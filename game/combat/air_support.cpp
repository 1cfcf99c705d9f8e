// Air support: after the radio call a stick of 24 bombs falls at random on
// the beach in front of the emplacement.
#include "game/combat/collisions.h"
#include "game/combat/effect_spawns.h"
#include "game/shell/random.h"
#include "game/shell/world_state.h"
#include "game/sim/sound.h"
#include "game/world/height_map.h"

namespace {

constexpr int kBombsPerStrike = 24;
constexpr float kBombKillRadius = 400.0f;

}  // namespace

void runAirSupport() {
    if (world.airSupportTimer <= 0) return;
    if (world.airSupportTimer == 240) playEffect(kEffectBombfall);
    --world.airSupportTimer;
    if (world.airSupportTimer >= 200 || drawRandom() >= 8000) return;
    // The counter starts at 0 with each strike; the last bomb ends it.
    if (world.airSupportBombCount == kBombsPerStrike - 1) world.airSupportTimer = 0;
    ++world.airSupportBombCount;
    const float x = float((drawRandom() >> 3) - 2048);
    const float z = float((drawRandom() >> 3) - 5000);
    const float ground = groundHeightAt(x, z);
    spawnGroundBlast(x, ground + 10.0f, z);
    spawnDirt(x, ground + 10.0f, z, kGroundDirtSpread);
    killSoldiersInExplosion(x, ground, z, kBombKillRadius, ExplosionSource::kAirSupport, false);
    playEffect(kEffectExMuffle);
}
