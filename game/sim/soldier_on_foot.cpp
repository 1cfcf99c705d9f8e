// The living soldier: aboard and wading ashore, the advance on the gun with
// its dives, crawls and pauses to fire or throw, the last stand within 600
// of the gun (firing at will or throwing grenades), and the dives and crawls
// that the vehicle check starts.
#include <cmath>

#include "game/shell/random.h"
#include "game/sim/soldier_steps.h"
#include "game/sim/soldiers.h"
#include "game/sim/unit_families.h"

namespace {

// Each frame aboard adds 30 to z, each frame leaving or wading adds 4, and each wading frame also
// lowers the soldier by 0.5, so a soldier standing 10 above the water takes 20 wading frames to
// reach the beach.
constexpr float kBargeSpeed = 30.0f;
constexpr float kWadeSpeed = 4.0f;
constexpr float kWadeSink = 0.5f;
// Soldiers wade once this far ahead of their barge's centre.
constexpr float kClearOfBarge = 600.0f;
// The advance: beyond 2500 on an axis the soldiers run, within 1200 they
// close in, within 600 they stand and fight.
constexpr float kNearGun = 2500.0f;
constexpr float kCloseToGun = 1200.0f;
constexpr float kAtTheWireRange = 600.0f;
// Frames of a firing pose; the shot leaves when 15 remain.
constexpr int kFiringFrames = 60;
constexpr int kShotAt = 15;
// The wire grenadier waits this many frames between throws, then plays the throw frames one per
// frame.
constexpr int kGrenadierPause = 90;
// Used only for throws during the close-in; the wire grenadier throws at a random speed instead.
constexpr float kGrenadeSpeed = 40.0f;

// Kneeling shots hit on a draw above their threshold, standing shots on a draw below theirs. The
// at-will pair uses the same heights with their own thresholds.
constexpr RifleShot kKneelingShot{140.0f, 28000, true};
constexpr RifleShot kStandingShot{80.0f, 4000, false};
constexpr RifleShot kKneelingAtWill{140.0f, 24000, true};
constexpr RifleShot kStandingAtWill{80.0f, 8000, false};

// Soldiers' barge, -1 for the carriers' soldiers.
int bargeOf(int n) { return n < kBargeSoldierCount ? kFirstBarge + n / kSoldiersPerBarge : -1; }

// A square test, not a circle: (700, 0) is beyond 600, but (500, 500) is not, though it lies about
// 707 from the gun.
bool beyond(const PoolItem& soldier, float range) {
    return std::fabs(soldier.position[0]) >= range || std::fabs(soldier.position[2]) >= range;
}

void setState(int n, int32_t state) { soldierState(n).state = state; }

// Even soldiers drop and crawl to their left, odd ones to their right.
int32_t sideways(int n, int32_t left, int32_t right) { return n % 2 == 0 ? left : right; }

// Starts the drop at frame 11 and picks the side by parity. runLivingState then steps the frames
// to kProneFrame and turns the drop into a crawl the same way.
void dropProne(int n) {
    setSoldierFrame(n, kDropFrame);
    setState(n, sideways(n, kDropLeft, kDropRight));
}

// Zeroes the horizontal velocity because runFootStep still moves every state from 4 to 37 on foot,
// poses included. Without this, a kneeling or standing soldier would slide along its last heading.
void takePose(int n, int frame, int32_t state) {
    PoolItem& soldier = soldierItem(n);
    soldier.velocity[0] = soldier.velocity[2] = 0.0f;
    setSoldierFrame(n, frame);
    setState(n, state);
}

// Frame += 1; returns the new frame.
int nextFrame(int n) {
    const int frame = soldierFrame(n) + 1;
    setSoldierFrame(n, frame);
    return frame;
}

// Crawling around the gun until frame 25 lets the soldier get up (when
// `getUp` holds).
void crawl(int n, bool left, bool getUp) {
    // circleGun makes the move that follows in runFootStep go round the gun. The crawl frames loop
    // 18 to 32, so frame 32 becomes 18.
    circleGun(soldierItem(n), left);
    if (getUp) {
        setSoldierFrame(n, kGetUpFrame);
        setState(n, kGetUp);
        return;
    }
    int frame = soldierFrame(n) + 1;
    if (frame > kLastCrawlFrame) frame = kFirstCrawlFrame;
    setSoldierFrame(n, frame);
}

// Lies inside the crawl loop 18-32, so each 15-frame crawl cycle offers one chance to get up.
constexpr int kCrawlDecisionFrame = 25;

// Counts down a firing pose; returns true when the count has run out.
bool fireDuringPose(int n, const RifleShot& shot) {
    // The pose states set the timer to 60 first. After 45 calls it reaches 15 and the shot leaves,
    // and after 60 calls it reaches 0 and this returns true.
    int32_t& timer = soldierState(n).timer;
    timer -= 1;
    if (timer == kShotAt) fireShot(n, shot);
    return timer <= 0;
}

// Inside the 1200 box the soldier re-aims, and kChooseHeading then switches to kCloseIn.
// Otherwise, on frame 2 with a draw of 2 it drops prone, and on frame 8 with a draw of 4 it stands
// to fire.
void advance(int n, PoolItem& soldier, SoldierState& s) {
    if (!beyond(soldier, kCloseToGun)) {
        s.nextState = kCloseIn;
        s.state = kChooseHeading;
        return;
    }
    const int r = drawRandom() >> 11;
    const int frame = soldierFrame(n);
    if (frame == 2 && r == 2) dropProne(n);
    else if (frame == 8 && r == 4) takePose(n, kStandFrame, kStand);
    // A pose or drop has already changed the state and set its own frame; running on would
    // overwrite that frame.
    if (s.state == kAdvance) advanceRun(n);
}

// Works like advance, with the 600 box as the exit, plus a kneel (frame 1, draw 6) and a grenade
// throw (frame 0, draw 8).
void closeIn(int n, PoolItem& soldier, SoldierState& s) {
    if (!beyond(soldier, kAtTheWireRange)) {
        // nextState is set too, so any later pass through kChooseHeading returns the soldier to
        // the wire.
        s.state = s.nextState = kAtTheWire;
        advanceRun(n);
        return;
    }
    const int r = drawRandom() >> 11;
    const int frame = soldierFrame(n);
    if (frame == 2 && r == 2) dropProne(n);
    else if (frame == 8 && r == 4) takePose(n, kStandFrame, kStand);
    else if (frame == 1 && r == 6) takePose(n, kKneelFrame, kKneel);
    else if (frame == 0 && r == 8) takePose(n, kThrowFrame, kGrenade);
    if (s.state == kCloseIn) advanceRun(n);
}

void atTheWire(int n, SoldierState& s) {
    // Shifting by 13 gives a coarser draw than the advance. The choices take values 0-3, and the
    // kneel takes two of them.
    const int r = drawRandom() >> 13;
    const int frame = soldierFrame(n);
    if (frame == 1 && (r == 1 || r == 2)) {
        takePose(n, kKneelFrame, kKneelAtWire);
    } else if (frame == 8 && r == 0) {
        takePose(n, kStandFrame, kStandAtWire);
    } else if (frame == 0 && r == 3) {
        takePose(n, kThrowFrame, kGrenadier);
        s.timer = kGrenadierPause;
    }
    // None of the wire poses leads back to kChooseHeading in this switch. Firing at will reloads
    // its own timer, and the grenadier repeats.
    if (s.state == kAtTheWire) advanceRun(n);
}

void grenadier(int n, SoldierState& s) {
    // Once the pause runs out, the timer keeps falling below 1, so the frame advances every frame
    // until it passes 74. The frame then goes back to 53 and a new 90-frame pause starts.
    s.timer -= 1;
    if (s.timer >= 1) return;
    int frame = soldierFrame(n) + 1;
    if (frame > kThrownFrame) {
        frame = kThrowFrame;
        s.timer = kGrenadierPause;
    }
    setSoldierFrame(n, frame);
    if (frame == kReleaseFrame) throwGrenade(n, float((drawRandom() >> 11) + 20));
}

// A dive (prone, then crawling) that waits for frame 2 of the running cycle.
void diveAt2(int n, int32_t left, int32_t right) {
    // The dive starts only from frame 2 of the running cycle; on other frames the soldier keeps
    // running toward it.
    if (soldierFrame(n) == 2) {
        setSoldierFrame(n, kDropFrame);
        setState(n, sideways(n, left, right));
    } else {
        advanceRun(n);
    }
}

}  // namespace

void runLivingState(int n) {
    PoolItem& soldier = soldierItem(n);
    SoldierState& s = soldierState(n);
    // Carrier soldiers get -1, and each barge test checks that first so no object is read at -1.
    const int barge = bargeOf(n);
    float& z = soldier.position[2];
    switch (s.state) {
        case kAboardBarge:
            z += kBargeSpeed;
            // The soldier rides until its barge's unit reaches state 2.
            if (barge >= 0 && world.units[barge].state == 2) s.state = kLeaveBarge;
            break;
        case kLeaveBarge:
            z += kWadeSpeed;
            // For example, with the barge centre at z 1000, the soldier starts wading once z
            // reaches 1600.
            if (barge >= 0 && z >= world.objects[barge].basePosition[2] + kClearOfBarge) s.state = kWade;
            break;
        case kWade:
            z += kWadeSpeed;
            soldier.position[1] -= kWadeSink;
            // The soldier has reached the ground, and it turns to pick its heading and enter the
            // pending nextState.
            if (soldier.position[1] <= 0.0f) s.state = kChooseHeading;
            break;
        case kChooseHeading:
            // While the soldier is 2500 or more from the gun, it heads for a random point of (draw
            // >> 3) - 2048 on each axis. It then runs one frame and takes nextState.
            chooseHeading(soldier, 3, 2048);
            advanceRun(n);
            s.state = s.nextState;
            break;
        case kAdvanceFar:
            advanceRun(n);
            // Both axes must be under 2500, the inverse of beyond, before the soldier re-aims for
            // the advance.
            if (std::fabs(soldier.position[0]) < kNearGun && std::fabs(z) < kNearGun) {
                s.nextState = kAdvance;
                s.state = kChooseHeading;
            }
            break;
        case kAdvance: advance(n, soldier, s); break;
        case kCloseIn: closeIn(n, soldier, s); break;
        case kDropLeft:
        case kDropRight:
            // Drop frames run 11 to 17, and the crawl keeps the side the drop took.
            if (nextFrame(n) >= kProneFrame) s.state = s.state == kDropLeft ? kCrawlLeft : kCrawlRight;
            break;
        case kCrawlLeft:
        case kCrawlRight: {
            // Both the drop left and the cover drop left crawl in the same direction around the
            // gun.
            const bool left = s.state == kCrawlLeft;
            // The draw is made only on the decision frame.
            crawl(n, left, soldierFrame(n) == kCrawlDecisionFrame && drawRandom() > 28000);
            break;
        }
        case kGetUp:
            // Get-up frames run 33 to 40, then the running cycle resumes at frame 8 before a new
            // heading is chosen.
            if (nextFrame(n) > kUpFrame) {
                setSoldierFrame(n, 8);
                s.state = kChooseHeading;
            }
            break;
        case kKneel:
            if (nextFrame(n) >= kKneelingFrame) {
                s.timer = kFiringFrames;
                s.state = kKneelingFire;
            }
            break;
        case kKneelingFire:
            if (fireDuringPose(n, kKneelingShot)) s.state = kRiseFromKneel;
            break;
        case kRiseFromKneel:
            // Plays the kneel frames backward until the frame falls below 41, then rejoins the run
            // at frame 1.
            setSoldierFrame(n, soldierFrame(n) - 1);
            if (soldierFrame(n) < kKneelFrame) {
                setSoldierFrame(n, 1);
                s.state = kChooseHeading;
            }
            break;
        case kGrenade: {
            // The throw frames run 53 to 74, the grenade leaves at 64 at speed 40, and the run
            // restarts at frame 0.
            const int frame = nextFrame(n);
            if (frame == kReleaseFrame) throwGrenade(n, kGrenadeSpeed);
            if (frame > kThrownFrame) {
                setSoldierFrame(n, 0);
                s.state = kChooseHeading;
            }
            break;
        }
        case kStand:
            if (nextFrame(n) >= kStandingFrame) {
                s.timer = kFiringFrames;
                s.state = kStandingFire;
            }
            break;
        case kStandingFire:
            if (fireDuringPose(n, kStandingShot)) s.state = kLowerRifle;
            break;
        case kLowerRifle:
            // Plays the standing frames backward from 52 and rejoins the run at frame 9.
            setSoldierFrame(n, soldierFrame(n) - 1);
            if (soldierFrame(n) < kStandFrame) {
                setSoldierFrame(n, 9);
                s.state = kChooseHeading;
            }
            break;
        case kAtTheWire: atTheWire(n, s); break;
        case kKneelAtWire:
            if (nextFrame(n) >= kKneelingFrame) {
                s.timer = kFiringFrames;
                s.state = kFireAtWillKneeling;
            }
            break;
        case kFireAtWillKneeling:
            // The state is kept and the count is reloaded, so the soldier goes on firing at the
            // wire.
            if (fireDuringPose(n, kKneelingAtWill)) s.timer = (drawRandom() >> 10) + 30;
            break;
        case kStandAtWire:
            if (nextFrame(n) >= kStandingFrame) {
                s.timer = kFiringFrames;
                s.state = kFireAtWillStanding;
            }
            break;
        case kFireAtWillStanding:
            if (fireDuringPose(n, kStandingAtWill)) s.timer = (drawRandom() >> 10) + 30;
            break;
        case kGrenadier: grenadier(n, s); break;
        case kDiveAside: diveAt2(n, kDropLeft, kDropRight); break;
        case kTakeCover: diveAt2(n, kCoverDropLeft, kCoverDropRight); break;
        case kCoverDropLeft:
        case kCoverDropRight:
            if (nextFrame(n) >= kProneFrame) s.state = s.state == kCoverDropLeft ? kCoverCrawlLeft : kCoverCrawlRight;
            break;
        case kCoverCrawlLeft:
        case kCoverCrawlRight:
            // avoidVehicles sets the timer to 1 when it orders cover, and nothing here changes it.
            // The cover crawl therefore rises at the first frame 25, with no draw.
            crawl(n, s.state == kCoverCrawlLeft, soldierFrame(n) == kCrawlDecisionFrame && s.timer == 1);
            break;
        default: break;  // idle
    }
}
