// One soldier's foot step: its state for this frame, then the steps after
// the switch (on foot: the move and the look-out for vehicles; aboard or
// wading: going down with a sunk barge; burning: the run and the mark).
#include "game/sim/soldier_steps.h"
#include "game/sim/soldiers.h"
#include "game/sim/unit_families.h"
#include "game/world/height_map.h"

namespace {

constexpr float kFootSpeed = 4.0f;

void moveOnFoot(int n) {
    PoolItem& soldier = soldierItem(n);
    soldier.position[0] += kFootSpeed * soldier.velocity[0];
    soldier.position[2] += kFootSpeed * soldier.velocity[2];
    soldier.position[1] = groundHeightAt(soldier.position[0], soldier.position[2]);
}

// Aboard or in the surf when the barge goes down: the soldier is lost and
// booked to the player.
void loseWithBarge(int n) {
    if (n >= kBargeSoldierCount) return;
    if (world.objects[kFirstBarge + n / kSoldiersPerBarge].visible == 1) return;
    soldierItem(n).active = 0;
    world.enemyStrength -= 1.0f;
    world.score += 1;
}

}  // namespace

void runFootStep(int n) {
    const int32_t before = soldierState(n).state;
    if (before >= kFirstBurningState) runBurningState(n);
    else if (before >= kHit && before <= kDead) runDyingState(n);
    else runLivingState(n);

    const int32_t state = soldierState(n).state;
    if (state >= 4 && state <= kCoverCrawlRight) {
        moveOnFoot(n);
        avoidVehicles(n);
    }
    if (state >= kSoldierIdle && state <= kWade) loseWithBarge(n);
    if (state >= kFirstBurningState) moveBurningSoldier(n);
}
