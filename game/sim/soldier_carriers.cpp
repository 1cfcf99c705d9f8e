// The APC and helicopter troops: waiting aboard, lost with a destroyed
// carrier, unloading through the rear door in a file, and the jump down to
// the ground.
#include "game/sim/ground_motion.h"
#include "game/sim/soldier_steps.h"
#include "game/sim/soldiers.h"
#include "game/sim/unit_families.h"
#include "game/world/height_map.h"

namespace {

constexpr int kApcRampOpen = 20;      // the APC's state once its rear ramp is open
constexpr int kHelicopterUnloads = 11;  // the helicopter's state while its door is open

// Where the six stand behind the carrier's centre (negative: still inside),
// the height they jump from, and their first scale.
struct CarrierDoor {
    float offsets[kSoldiersPerCarrier];
    float height;      // above (+) or below (-) the carrier's y
    int timerBase;     // timer := offset - timerBase
    int32_t jumpState;
};
constexpr CarrierDoor kApcDoor{{110, 70, 30, -10, -50, -90}, 40.0f, 130, kJumpFromApc};
constexpr CarrierDoor kHelicopterDoor{{290, 210, 130, 50, -30, -110}, -270.0f, 310, kJumpFromHelicopter};
constexpr float kApcJumperScale = 0.65f;
constexpr float kJumperGrowth = 0.05f;
constexpr float kApcJumperFall = 2.4f;
constexpr float kHelicopterJumperFall = 2.6f;
// A jumper waits while its timer is below this, climbing by it each frame.
constexpr int kJumpStep = 6;
constexpr float kDoorSpeed = 6.0f;

// The carrier bearing t of the carrier's yaw to the gun, in degrees.
constexpr float kFacingAway = 135.0f;
constexpr float kFacingGun = 25.0f;

bool isApc(int carrier) { return carrier >= kFirstApc && carrier <= kLastApc; }
bool isHelicopter(int carrier) { return carrier >= kFirstTroopHelicopter && carrier <= kLastTroopHelicopter; }

int carrierOf(int n) {
    if (n >= kFirstApcSoldier && n < kFirstHelicopterSoldier) return kFirstApc + (n - kFirstApcSoldier) / kSoldiersPerCarrier;
    if (n >= kFirstHelicopterSoldier && n < kSoldierCount)
        return kFirstTroopHelicopter + (n - kFirstHelicopterSoldier) / kSoldiersPerCarrier;
    return -1;
}

// A soldier lost with its carrier is booked to the player.
void loseWithCarrier(int n) {
    soldierState(n).state = kDead;
    world.enemyStrength -= 1.0f;
    world.score += 1;
}

// First frame and first state on the ground of soldier `i` of the six, by
// the bearing t from the carrier's heading to the gun. Facing away, the six
// run out toward the gun; otherwise they come out crawling, and some of
// them crawl to one side.
void firstMoves(int i, float t, bool apc, int* frame, int32_t* next) {
    *next = kChooseHeading;
    if (t >= kFacingAway || t <= -kFacingAway) {
        *frame = 2 * i;
        return;
    }
    *frame = kFirstCrawlFrame + 2 * i;
    const bool even = i % 2 == 0;
    if (t >= -kFacingGun && t <= kFacingGun) *next = even ? kCrawlLeft : kCrawlRight;
    else if (t > kFacingGun) {
        if (apc && even) *next = kCrawlLeft;
        if (!apc && !even) *next = kCrawlRight;
    } else {
        if (apc && !even) *next = kCrawlRight;
        if (!apc && even) *next = kCrawlLeft;
    }
}

// The jump of one soldier out of its carrier.
void jump(int n, int carrier) {
    PoolItem& soldier = soldierItem(n);
    SoldierState& s = soldierState(n);
    if (s.timer < kJumpStep) {
        s.timer += kJumpStep;
    } else {
        if (s.state == kJumpFromApc && soldier.scaleX < 1.0f) {
            soldier.scaleX += kJumperGrowth;
            soldier.scaleY += kJumperGrowth;
        }
        soldier.position[1] -= s.state == kJumpFromApc ? kApcJumperFall : kHelicopterJumperFall;
        const float ground = groundHeightAt(soldier.position[0], soldier.position[2]);
        if (soldier.position[1] < ground) {
            soldier.position[1] = ground;
            s.state = s.nextState;
            s.nextState = kAdvanceFar;
        }
    }
    // Running jumpers run through to the cycle's last frame and hold it,
    // never showing the first prone frame; crawling ones keep crawling.
    int frame = soldierFrame(n) + 1;
    if (frame > kLastRunFrame && frame < 12) frame = kLastRunFrame;
    if (frame > kLastCrawlFrame) frame = kFirstCrawlFrame;
    setSoldierFrame(n, frame);
    if (world.units[carrier].hitPoints == 0) {
        soldier.active = 0;
        loseWithCarrier(n);
    }
}

}  // namespace

int firstSoldierOf(int carrier) {
    if (isApc(carrier)) return kFirstApcSoldier + (carrier - kFirstApc) * kSoldiersPerCarrier;
    if (isHelicopter(carrier)) return kFirstHelicopterSoldier + (carrier - kFirstTroopHelicopter) * kSoldiersPerCarrier;
    return -1;
}

void unloadSoldiers(int carrier) {
    const int first = firstSoldierOf(carrier);
    if (first < 0) return;
    const bool apc = isApc(carrier);
    const int32_t waiting = apc ? kInApc : kInHelicopter;
    bool aboard = false;
    for (int i = 0; i < kSoldiersPerCarrier; ++i) aboard = aboard || soldierState(first + i).state == waiting;
    if (!aboard) return;
    const CarrierDoor& door = apc ? kApcDoor : kHelicopterDoor;
    const SceneObject& body = world.objects[carrier];
    const UnitControl& unit = world.units[carrier];
    const float* p = body.basePosition;
    const float t = turnToward(body.angles[1], p[0], p[2], 0.0f, 0.0f);
    for (int i = 0; i < kSoldiersPerCarrier; ++i) {
        const int n = first + i;
        PoolItem& soldier = soldierItem(n);
        SoldierState& s = soldierState(n);
        soldier.active = 1;
        soldier.velocity[0] = -unit.headingX;
        soldier.velocity[2] = -unit.headingZ;
        soldier.position[0] = p[0] - unit.headingX * door.offsets[i];
        soldier.position[1] = p[1] + door.height;
        soldier.position[2] = p[2] - unit.headingZ * door.offsets[i];
        if (apc) soldier.scaleX = soldier.scaleY = kApcJumperScale;
        s.timer = int32_t(door.offsets[i]) - door.timerBase;
        s.state = door.jumpState;
        int frame;
        firstMoves(i, t, apc, &frame, &s.nextState);
        setSoldierFrame(n, frame);
    }
}

void runCarrierStep(int n) {
    PoolItem& soldier = soldierItem(n);
    SoldierState& s = soldierState(n);
    const int carrier = carrierOf(n);
    if (carrier < 0) return;
    const UnitControl& unit = world.units[carrier];
    switch (s.state) {
        case kInApc:
        case kInHelicopter:
            if (unit.hitPoints == 0) loseWithCarrier(n);
            else if (unit.state == (s.state == kInApc ? kApcRampOpen : kHelicopterUnloads)) unloadSoldiers(carrier);
            break;
        case kJumpFromApc:
        case kJumpFromHelicopter:
            // A jumper already killed (its item freed by a blast) was booked
            // then; it takes no further part.
            if (soldier.active != 1) return;
            jump(n, carrier);
            break;
        default: break;
    }
    if (s.state >= kFirstCarrierState) {
        soldier.position[0] += kDoorSpeed * soldier.velocity[0];
        soldier.position[2] += kDoorSpeed * soldier.velocity[2];
    }
}
