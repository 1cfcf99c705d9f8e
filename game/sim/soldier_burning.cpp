// Soldiers set on fire by a blast: they fall, crawl around the gun, get up
// and run, fall again, until their timer of lives runs out and they die; the
// mark (a flame sprite) follows them and then sinks and fades.
#include "game/shell/random.h"
#include "game/sim/soldier_steps.h"
#include "game/world/height_map.h"

namespace {

// Multiplies the soldier's velocity in moveBurningSoldier, so a zero velocity stops it.
constexpr float kBurningSpeed = 8.0f;
constexpr float kMarkHeight = 80.0f;
// The mark stands this much nearer the gun than its soldier, on x and on z.
constexpr float kMarkLead = 2.0f;
// Subtracted from the mark's y on each frame of the death fall, more for a prone death.
constexpr float kMarkSinksRunning = 3.68f;
constexpr float kMarkSinksProne = 5.83f;
// scaleY loses this much each kMarkFades frame until it is below kMarkGone. From a scale of 1,
// that takes about 99 frames.
constexpr float kMarkNarrows = 0.01f;
constexpr float kMarkGone = 0.02f;
constexpr int kBurningDecisionFrame = 26;
constexpr int kBurningRunDecisionFrame = 4;

// The soldier's mark item, or null when its index is out of the pool.
PoolItem* markOf(const SoldierState& s) {
    // Bounds the index against the pool size, so a soldier without a valid mark simply skips all
    // mark handling.
    if (s.markIndex < 0 || s.markIndex >= decltype(world.soldierMarkPool)::kSize) return nullptr;
    return &world.soldierMarkPool.items[s.markIndex];
}

// Moves a coordinate 2 toward zero: 100 gives 98 and -100 gives -98, while 0 itself goes to -2.
float towardGun(float value) { return value >= 0.0f ? value - kMarkLead : value + kMarkLead; }

void burningCrawl(int n, SoldierState& s, bool left) {
    circleGun(soldierItem(n), left);
    const int frame = soldierFrame(n);
    // Only at the decision frame, and only when the draw passes, does the crawl spend one of the
    // timer's lives.
    if (frame == kBurningDecisionFrame && drawRandom() < 16000) {
        s.timer -= 1;
        if (s.timer < 1) {
            setSoldierFrame(n, kDieProneFrame);
            s.state = kBurningDeathProne;
        } else {
            setSoldierFrame(n, kGetUpFrame);
            s.state = kBurningRises;
        }
        return;
    }
    // The crawl cycle advances two frames a call and wraps back to the first crawl frame.
    setSoldierFrame(n, frame + 2 > kLastCrawlFrame ? kFirstCrawlFrame : frame + 2);
}

void burningRun(int n, SoldierState& s) {
    advanceRun(n, 2);
    if (soldierFrame(n) != kBurningRunDecisionFrame) return;
    // Each pass through the run cycle's decision frame costs one life. A surviving soldier drops
    // when the draw is above 16000 and otherwise keeps running.
    s.timer -= 1;
    if (s.timer < 1) {
        setSoldierFrame(n, kFallRunningFrame);
        s.state = kBurningDeathRunning;
    } else if (drawRandom() > 16000) {
        setSoldierFrame(n, kDropFrame);
        s.state = kBurningDown;
    }
}

void burningDeath(int n, SoldierState& s, float sink, int lastFrame) {
    PoolItem& soldier = soldierItem(n);
    // Velocity is zeroed so moveBurningSoldier keeps the body still while it falls.
    soldier.velocity[0] = soldier.velocity[2] = 0.0f;
    const int frame = soldierFrame(n) + 1;
    setSoldierFrame(n, frame);
    if (PoolItem* mark = markOf(s)) mark->position[1] -= sink;
    if (frame >= lastFrame) s.state = kMarkFades;
}

}  // namespace

void runBurningState(int n) {
    SoldierState& s = soldierState(n);
    switch (s.state) {
        case kBurningFalls:
            // Plays the rising frames backwards until they pass below the kneel frame, then drops
            // to the ground.
            setSoldierFrame(n, soldierFrame(n) - 1);
            if (soldierFrame(n) < kKneelFrame) {
                setSoldierFrame(n, kDropFrame);
                s.state = kBurningDown;
            }
            break;
        case kBurningDown:
            setSoldierFrame(n, soldierFrame(n) + 2);
            if (soldierFrame(n) > 16) {
                setSoldierFrame(n, kFirstCrawlFrame);
                // The soldier number's parity picks the crawl direction, so neighbours split to
                // both sides.
                s.state = n % 2 == 0 ? kBurningCrawlLeft : kBurningCrawlRight;
            }
            break;
        case kBurningCrawlLeft: burningCrawl(n, s, true); break;
        case kBurningCrawlRight: burningCrawl(n, s, false); break;
        case kBurningRises:
            setSoldierFrame(n, soldierFrame(n) + 2);
            if (soldierFrame(n) > kUpFrame) {
                setSoldierFrame(n, 8);
                s.state = kBurningRunOff;
            }
            break;
        case kBurningRunOff:
            // A one-frame state: it picks a heading, takes the first run step, and hands over to
            // kBurningRuns.
            chooseHeading(soldierItem(n), 4, 1024);
            advanceRun(n, 2);
            s.state = kBurningRuns;
            break;
        case kBurningRuns: burningRun(n, s); break;
        case kBurningFromGrenade:
            setSoldierFrame(n, 0);
            s.state = kBurningRunOff;
            break;
        case kBurningDeathRunning: burningDeath(n, s, kMarkSinksRunning, kFallenRunningFrame); break;
        case kBurningDeathProne: burningDeath(n, s, kMarkSinksProne, kDeadProneFrame); break;
        case kMarkFades: {
            PoolItem* mark = markOf(s);
            if (mark) mark->scaleY -= kMarkNarrows;
            // A soldier with no valid mark goes straight to kDead.
            if (!mark || mark->scaleY < kMarkGone) {
                if (mark) mark->active = 0;
                s.state = kDead;
            }
            break;
        }
        default: break;  // 49-59: no such state
    }
}

void moveBurningSoldier(int n) {
    PoolItem& soldier = soldierItem(n);
    const SoldierState& s = soldierState(n);
    soldier.position[0] += kBurningSpeed * soldier.velocity[0];
    soldier.position[2] += kBurningSpeed * soldier.velocity[2];
    soldier.position[1] = groundHeightAt(soldier.position[0], soldier.position[2]);
    PoolItem* mark = markOf(s);
    if (!mark) return;
    mark->position[0] = towardGun(soldier.position[0]);
    mark->position[2] = towardGun(soldier.position[2]);
    // The mark rides above the feet only in states numbered below kBurningDeathRunning. From there
    // on it keeps its own y, so the sinking done in burningDeath is not undone.
    if (s.state < kBurningDeathRunning) mark->position[1] = soldier.position[1] + kMarkHeight;
}
