// Soldiers killed by a shell, thrown by an explosion, or caught by the blast
// of a crashed or exploded vehicle.
#include "game/combat/soldier_kills.h"

#include <cmath>

#include "game/combat/collisions.h"
#include "game/combat/effect_spawns.h"
#include "game/shell/random.h"
#include "game/shell/world_state.h"
#include "game/sim/sound.h"

namespace {

constexpr int kHit = 21;
constexpr int kFirstFlyingSoldier = 157, kLastFlyingSoldier = 160;
constexpr float kBlastRadius = 600.0f;

// A burning soldier's mark goes out with it. Only burning soldiers have
// one: a soldier still aboard or jumping (60 and above) leaves the marks of
// the others alone.
void freeMark(int s) {
    if (world.soldierStates[s].state > 59) return;
    const int32_t mark = world.soldierStates[s].markIndex;
    if (mark >= 0 && mark < world.soldierMarkPool.kSize) world.soldierMarkPool.items[mark].active = 0;
}

void scream() {
    if (world.soundOn != 1) return;
    switch (drawRandom() >> 11) {
        case 0: playEffect(kEffectSoldead1); break;
        case 4: playEffect(kEffectSoldead2); break;
        case 8: playEffect(kEffectSoldead3); break;
        case 12: playEffect(kEffectSoldead4); break;
        case 2:
        case 6:
        case 10:
        case 15: playEffect(kEffectSoldead5); break;
        default: break;
    }
}

// Soldier s's body thrown from (x, z) by an explosion, as flying soldier m.
void throwBody(int s, int m, float x, float z, ExplosionSource source) {
    const PoolItem& soldier = world.soldierPool.items[s];
    SceneObject& body = world.objects[m];
    UnitControl& flight = world.units[m];
    const float f = source == ExplosionSource::kAirSupport ? 0.1f : 0.05f;
    body.visible = 1;
    body.basePosition[0] = soldier.position[0];
    body.basePosition[1] = soldier.position[1] + (source == ExplosionSource::kHeavyShell ? 65.0f : 80.0f);
    body.basePosition[2] = soldier.position[2];
    flight.target[0] = (soldier.position[0] - x) * f;
    flight.target[1] = 20.0f + float(drawRandom()) * 0.0005f;
    flight.target[2] = (soldier.position[2] - z) * f;
    body.angles[2] = 0.0f;
    body.angleRates[2] = float(drawRandom() - 16384) * 0.001f;
}

// The death animation of a thrown body: burning soldiers (11, 12) their
// own, the others one of two at random.
int32_t thrownFrame(int32_t state) {
    if (state == 11 || state == 12) return 133;
    return drawRandom() <= 16384 ? 127 : 118;
}

// A burning soldier takes the next mark of the mark pool.
void markSoldier(int s) {
    const PoolItem& soldier = world.soldierPool.items[s];
    const int mark = spawnSoldierMark(soldier.position[0], soldier.position[1], soldier.position[2], 0.25f, 0.5f);
    world.soldierStates[s].markIndex = mark;
    world.soldierStates[s].timer = (drawRandom() >> 12) + 4;
}

}  // namespace

void shootSoldier(int s) {
    SoldierState& soldier = world.soldierStates[s];
    if (soldier.state > 37) {
        freeMark(s);
    } else {
        world.enemyStrength -= 1.0f;
        world.score += 1;
    }
    soldier.nextState = soldier.state;
    soldier.state = kHit;
    const float* p = world.soldierPool.items[s].position;
    spawnSoldierHit(p[0], p[1] + 90.0f, p[2]);
    scream();
}

void killSoldiersInExplosion(float x, float y, float z, float radius, ExplosionSource source, bool onWater) {
    const float centre[3] = {x, y, z};
    int kills = 0;
    for (int s = 0; s < kSoldierCount; ++s) {
        PoolItem& item = world.soldierPool.items[s];
        const int32_t state = world.soldierStates[s].state;
        if (item.active != 1 || (onWater && state <= 3)) continue;
        const float dx = item.position[0] - centre[0], dy = item.position[1] - centre[1],
                    dz = item.position[2] - centre[2];
        if (!(std::sqrt(dx * dx + dy * dy + dz * dz) < radius)) continue;
        if (state < 21 || (state >= 26 && state <= 37) || state > 59) {
            world.enemyStrength -= 1.0f;
            world.score += 1;
        }
        if (state > 37) freeMark(s);
        item.active = 0;
        // From the fourth kill of one explosion on, every body is the last one.
        const int m = kills < 3 ? kFirstFlyingSoldier + kills : kLastFlyingSoldier;
        ++kills;
        throwBody(s, m, x, z, source);
        world.textures[kFlyingSoldierSlot + (m - kFirstFlyingSoldier)].frame = thrownFrame(state);
    }
}

void killSoldiersAroundBlastCentre() {
    const int centre = world.blastCentre;
    if (centre == 0) return;
    world.blastCentre = 0;
    if (centre < 0 || centre >= kObjectCount) return;
    const float x = world.objects[centre].basePosition[0];
    const float z = world.objects[centre].basePosition[2];
    for (int s = 0; s < kSoldierCount; ++s) {
        const PoolItem& item = world.soldierPool.items[s];
        SoldierState& soldier = world.soldierStates[s];
        const int32_t state = soldier.state;
        if (item.active != 1 || !((state >= 5 && state <= 20) || (state >= 26 && state <= 31))) continue;
        const float dx = item.position[0] - x, dz = item.position[2] - z;
        if (!(std::sqrt(dx * dx + dz * dz) < kBlastRadius)) continue;
        world.enemyStrength -= 1.0f;
        world.score += 1;
        int32_t next = kHit;
        switch (state) {
            case 5: case 6: case 7: case 8: next = 43; break;
            case 11: next = 40; break;
            case 12: next = 41; break;
            case 27: case 28: next = 38; break;
            case 31: next = 45; break;
            default: break;
        }
        if (next == kHit) soldier.nextState = state;
        soldier.state = next;
        if (next != kHit) markSoldier(s);
    }
}
