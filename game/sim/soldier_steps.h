// The pieces of the infantry's per-frame step: the sprite frame, steering,
// the rifle and the grenade, and the groups of states of the foot step.
#pragma once

#include <cstdint>

#include "game/combat/effect_spawns.h"
#include "game/shell/world_state.h"

// Every soldier's sprite is texture slot 247 + n (kSoldierSlot + n); its
// frame is the soldier's animation frame and takes part in the state machine.
// The soldier's states. Below 60 the foot step runs them (38 and above
// burning, a mark following the soldier); from 60 on the carrier step.
enum SoldierStateCode : int32_t {
    kSoldierIdle = 0,
    kAboardBarge = 1, kLeaveBarge = 2, kWade = 3,
    kChooseHeading = 5, kAdvanceFar = 6, kAdvance = 7, kCloseIn = 8,
    kDropLeft = 9, kDropRight = 10, kCrawlLeft = 11, kCrawlRight = 12, kGetUp = 13,
    kKneel = 14, kKneelingFire = 15, kRiseFromKneel = 16, kGrenade = 17,
    kStand = 18, kStandingFire = 19, kLowerRifle = 20,
    kHit = 21, kFallRunning = 22, kFallProne = 23, kFallStanding = 24, kDead = 25,
    kAtTheWire = 26, kKneelAtWire = 27, kFireAtWillKneeling = 28, kStandAtWire = 29,
    kFireAtWillStanding = 30, kGrenadier = 31,
    kDiveAside = 32, kTakeCover = 33, kCoverDropLeft = 34, kCoverDropRight = 35,
    kCoverCrawlLeft = 36, kCoverCrawlRight = 37,
    kBurningFalls = 38, kBurningDown = 39, kBurningCrawlLeft = 40, kBurningCrawlRight = 41,
    kBurningRises = 42, kBurningRunOff = 43, kBurningRuns = 44, kBurningFromGrenade = 45,
    kBurningDeathRunning = 46, kBurningDeathProne = 47, kMarkFades = 48,
    kInApc = 60, kInHelicopter = 61, kJumpFromApc = 62, kJumpFromHelicopter = 63,
};
constexpr int kFirstBurningState = kBurningFalls;
constexpr int kFirstCarrierState = kInApc;
// Sprite frames: 0-10 running; 11-17 dropping prone; 18-32 crawling; 33-40
// firing from prone, then getting up; 41-46 kneeling; 47-52 standing to
// fire; 53-74 throwing (the grenade leaves at 64); 75-93 falling while
// running; 94-105 dying prone; 106-117 falling from standing.
constexpr int kLastRunFrame = 10;
constexpr int kDropFrame = 11, kProneFrame = 17;
constexpr int kFirstCrawlFrame = 18, kLastCrawlFrame = 32;
constexpr int kGetUpFrame = 33, kUpFrame = 40;
constexpr int kKneelFrame = 41, kKneelingFrame = 46;
constexpr int kStandFrame = 47, kStandingFrame = 52;
constexpr int kThrowFrame = 53, kReleaseFrame = 64, kThrownFrame = 74;
constexpr int kFallRunningFrame = 75, kFallenRunningFrame = 93;
constexpr int kDieProneFrame = 94, kDeadProneFrame = 105;
constexpr int kFallStandingFrame = 106, kFallenStandingFrame = 117;
// Circling the gun within this distance, soldiers head straight for it.
constexpr float kFarFromGun = 2500.0f;

inline PoolItem& soldierItem(int n) { return world.soldierPool.items[n]; }
inline SoldierState& soldierState(int n) { return world.soldierStates[n]; }
inline int soldierFrame(int n) { return world.textures[kSoldierSlot + n].frame; }
inline void setSoldierFrame(int n, int frame) { world.textures[kSoldierSlot + n].frame = uint16_t(frame); }

// Running cycle: frame += `step`, back to 0 when above 10.
void advanceRun(int n, int step = 1);
// Horizontal distance of the soldier from the gun at the origin.
float distanceFromGun(const PoolItem& soldier);
// `velocity` (x, z) := unit vector from the soldier toward (tx, tz); zero
// when the soldier stands on that point.
void headFor(PoolItem& soldier, float tx, float tz);
// Heads for the gun when nearer than 2500, else for a random point of
// (rand >> shift) - half on x and on z (drawn in that order).
void chooseHeading(PoolItem& soldier, int shift, int half);
// `velocity` := the direction that circles the gun to the soldier's left or
// right; zero for a soldier standing on the gun.
void circleGun(PoolItem& soldier, bool left);

// A rifle shot at the gun, with muzzle flash and sound: it costs a shield
// point when a fresh draw is above `threshold` (`hitsAbove`) or below it.
struct RifleShot {
    float muzzleHeight;
    int threshold;
    bool hitsAbove;
};
void fireShot(int n, const RifleShot& shot);
// A grenade lobbed at a random point around the gun at `speed` per frame.
void throwGrenade(int n, float speed);

// The groups of the foot step's state table.
void runLivingState(int n);   // 0-20 and 26-37: boarding, advancing, firing
void runDyingState(int n);    // 21-25: hit, falling, the body
void runBurningState(int n);  // 38-48
// After the switch: a soldier on foot looks out for vehicles.
void avoidVehicles(int n);
// After the switch: a burning soldier moves and its mark follows it.
void moveBurningSoldier(int n);

// The foot step of one active soldier below state 60, and the carrier step
// of one soldier 48-83 above state 59.
void runFootStep(int n);
void runCarrierStep(int n);
