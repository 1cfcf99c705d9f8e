// A soldier's death by a shot: the fall that fits the pose it was hit in,
// and the body, which is cleared once the player looks up.
#include "game/sim/soldier_steps.h"

namespace {

// Bodies vanish once the gun is raised above this pitch (degrees).
constexpr float kClearBodiesAbovePitch = 20.0f;

void fall(int n, int lastFrame) {
    const int frame = soldierFrame(n) + 1;
    setSoldierFrame(n, frame);
    if (frame >= lastFrame) soldierState(n).state = kDead;
}

}  // namespace

void runDyingState(int n) {
    PoolItem& soldier = soldierItem(n);
    SoldierState& s = soldierState(n);
    switch (s.state) {
        case kHit: {
            soldier.velocity[0] = soldier.velocity[2] = 0.0f;
            // The state at the hit was saved in nextState.
            const int32_t was = s.nextState;
            if (was == kCrawlLeft || was == kCrawlRight) {
                setSoldierFrame(n, kDieProneFrame);
                s.state = kFallProne;
            } else if ((was >= kStand && was <= kLowerRifle) || was == kStandAtWire || was == kFireAtWillStanding) {
                setSoldierFrame(n, kFallStandingFrame);
                s.state = kFallStanding;
            } else {
                setSoldierFrame(n, kFallRunningFrame);
                s.state = kFallRunning;
            }
            break;
        }
        case kFallRunning: fall(n, kFallenRunningFrame); break;
        case kFallProne: fall(n, kDeadProneFrame); break;
        case kFallStanding: fall(n, kFallenStandingFrame); break;
        case kDead:
            if (world.gunPitch > kClearBodiesAbovePitch) soldier.active = 0;
            break;
        default: break;
    }
}
