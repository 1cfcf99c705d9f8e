// Attack helicopters: patrol turns and height changes, the return to the
// battle area, missile salvoes, the hovering attack near the gun with its
// gun bursts, and the crash.
#include <cmath>

#include "game/shell/random.h"
#include "game/shell/world_state.h"
#include "game/sim/crash_sequence.h"
#include "game/sim/flight_model.h"
#include "game/sim/ground_motion.h"
#include "game/sim/unit_families.h"

namespace {

enum AttackHelicopterState {
    kPatrol = 1, kTurnBack = 2, kComeBack = 3, kWanderTurn = 4, kChangeHeight = 5, kLeave = 7,
    kMissileApproach = 8, kMissileSalvo = 9, kComeToAHover = 10, kHover = 11, kGunBurst = 12, kHit = 13,
    kGoingDown = 14,
};

constexpr int kRotorOffset = 6, kThirdPartOffset = 12;
constexpr float kBattleArea = 20000.0f;
constexpr float kLockTurn = 0.5f;
constexpr float kSteerTurn = 32.0f;
constexpr int kApproachCountdown = 150;
// Missiles leave at counts 32, 24, 16 and 8.
constexpr int kSalvoCountdown = 32;
constexpr int kLeaveCountdown = 60;
constexpr float kRotorSpinFloor = 20.0f;

constexpr CrashTraits kAttackHelicopterCrash = {
    /*clampsPitch*/ false, /*pitchFloor*/ 0.0f, /*smokesBeforeTouchDown*/ false, /*smokePeriod*/ 4,
    /*sparesGunSmoke*/ true, /*laysTrail*/ false, /*touchDownLift*/ 200.0f,
    /*partOffsets*/ {kRotorOffset, kThirdPartOffset}, /*partCount*/ 2,
    /*explodesOnTheGun*/ false, /*hitsTheGun*/ true, /*shatterPieces*/ 40, /*clearsHitPoints*/ false,
    /*strength*/ 10.0f, /*score*/ 10,
};

int aggressionOfHelicopters() { return world.aggression[1]; }

// Turns toward the target (x, z) at the turn's own pace while within 32
// degrees; true once it points within half a degree, its yaw then set on it.
bool steerOntoTarget(SceneObject& heli, UnitControl& unit) {
    const float x = heli.basePosition[0];
    const float z = heli.basePosition[2];
    const float t = turnToward(heli.angles[1], x, z, unit.target[0], unit.target[2]);
    if (std::fabs(t) >= kLockTurn && std::fabs(t) < kSteerTurn) unit.turnRate = float(t * 0.0625);
    if (!(std::fabs(t) < kLockTurn)) return false;
    unit.turnCommand = unit.turnRate = 0.0f;
    heli.angles[1] = bearingTo(x, z, unit.target[0], unit.target[2]);
    return true;
}

// Aims the attack at the gun, turning the shorter way.
void headForTheGun(const SceneObject& heli, UnitControl& unit) {
    unit.target[0] = unit.target[2] = 0.0f;
    const float t = turnToward(heli.angles[1], heli.basePosition[0], heli.basePosition[2], 0.0f, 0.0f);
    unit.turnCommand = t < 0.0f ? -2.0f : 2.0f;
}

void patrol(const SceneObject& heli, UnitControl& unit) {
    const float x = heli.basePosition[0];
    const float y = heli.basePosition[1];
    const float z = heli.basePosition[2];
    const float ax = std::fabs(x);
    const float az = std::fabs(z);
    world.attackRoll = drawRandom() >> 7;
    const int r = world.attackRoll;
    const bool atSpeed = unit.speed >= 130.0f;
    if (r == 20 && ax < 15000.0f && az < 15000.0f) {
        unit.turnCommand = float((drawRandom() >> 13) - 1.5);
        unit.counter = (drawRandom() >> 7) + 30;
        unit.state = kWanderTurn;
    } else if (r == 30) {
        unit.target[1] = float((drawRandom() >> 5) + 1000);
        unit.climbCommand = unit.target[1] <= y ? -1.0f : 1.0f;
        unit.state = kChangeHeight;
    } else if (r >= 40 && r <= aggressionOfHelicopters() && ax <= 12000.0f && z >= -12000.0f && z <= 3000.0f &&
               (ax > 4000.0f || az > 4000.0f) && atSpeed) {
        headForTheGun(heli, unit);
        unit.pitchCommand = 25.0f;  // nose up to brake
        unit.acceleration = -2.0f;
        unit.state = kComeToAHover;
    } else if (r >= 50 && r <= 53 && (ax > 10000.0f || az > 10000.0f) && atSpeed) {
        headForTheGun(heli, unit);
        unit.counter = kApproachCountdown;
        unit.state = kMissileApproach;
    }
}

void changeHeight(const SceneObject& heli, UnitControl& unit) {
    const float y = heli.basePosition[1];
    const bool reached = unit.climbCommand < 0.0f ? y <= unit.target[1] : y >= unit.target[1];
    if (reached) {
        unit.climbCommand = 0.0f;
        unit.state = kPatrol;
    }
}

void missileApproach(SceneObject& heli, UnitControl& unit) {
    if (--unit.counter <= 0) {
        unit.turnCommand = 0.0f;
        unit.state = kPatrol;
        return;
    }
    if (steerOntoTarget(heli, unit)) {
        unit.counter = kSalvoCountdown;
        unit.state = kMissileSalvo;
    }
}

// The hover ends in a burst at a point near the gun.
void hover(UnitControl& unit) {
    if (--unit.counter > 0) return;
    unit.target[0] = float((drawRandom() >> 7) - 128);
    unit.target[1] = float((drawRandom() >> 7) + 672);
    unit.target[2] = float((drawRandom() >> 7) - 128);
    unit.counter = (drawRandom() >> 10) + 16;
    unit.state = kGunBurst;
}

// A shot every fourth frame; then away, nose down and accelerating.
void gunBurst(UnitControl& unit) {
    if (unit.counter % 4 == 0) unit.fireRequest = 1;
    if (--unit.counter > 0) return;
    unit.counter = kLeaveCountdown;
    unit.acceleration = 2.0f;
    unit.pitchCommand = -25.0f;
    unit.state = kLeave;
}

void hit(UnitControl& unit) {
    unit.acceleration = -1.0f;
    unit.climbCommand = -1.0f;
    unit.turnCommand = float(drawRandom() >> 13);
    unit.pitchCommand = float((drawRandom() >> 10) - 16);
    unit.swingRate = 0.0f;  // the fall speed
    unit.state = kGoingDown;
}

// The rotor winds down while the helicopter falls faster every frame.
void goDown(int number, SceneObject& heli, UnitControl& unit) {
    float& spin = world.objects[number + kRotorOffset].angleRates[1];
    spin -= 0.25f;
    if (spin < kRotorSpinFloor) spin = kRotorSpinFloor;
    unit.swingRate -= 1.0f;
    heli.basePosition[1] += unit.swingRate;
    runCrashSequence(number, kAttackHelicopterCrash);
}

void runState(int number, SceneObject& heli, UnitControl& unit) {
    const float* p = heli.basePosition;
    switch (unit.state) {
        case kPatrol: patrol(heli, unit); break;
        case kTurnBack:
            if (headingDot(unit, p[0], p[2], unit.target[0], unit.target[2]) > 0.98f) {
                unit.turnCommand = 0.0f;
                unit.state = kComeBack;
            }
            break;
        case kComeBack:
            if (std::fabs(p[0]) < kBattleArea && std::fabs(p[2]) < kBattleArea) unit.state = kPatrol;
            break;
        case kWanderTurn:
            if (--unit.counter <= 0) {
                unit.turnCommand = 0.0f;
                unit.state = kPatrol;
            }
            break;
        case kChangeHeight: changeHeight(heli, unit); break;
        case kLeave:
            if (--unit.counter <= 0) unit.state = kPatrol;
            break;
        case kMissileApproach: missileApproach(heli, unit); break;
        case kMissileSalvo:
            if (unit.counter % 8 == 0) unit.fireRequest = 2;
            if (--unit.counter <= 0) unit.state = kPatrol;
            break;
        case kComeToAHover:
            // Steers as the missile approach does, without its time limit:
            // braking to a stop, it turns on the spot until it faces the gun.
            if (steerOntoTarget(heli, unit)) {
                unit.counter = (drawRandom() >> 9) + 60;
                unit.state = kHover;
            }
            break;
        case kHover: hover(unit); break;
        case kGunBurst: gunBurst(unit); break;
        case kHit: hit(unit); break;
        case kGoingDown: goDown(number, heli, unit); break;
        default: break;  // waiting
    }
}

// Far out, a patrolling helicopter turns back toward a point near the gun.
void returnToTheBattleArea(const SceneObject& heli, UnitControl& unit) {
    const float* p = heli.basePosition;
    if (unit.state != kPatrol || !(std::fabs(p[0]) > kBattleArea || std::fabs(p[2]) > kBattleArea)) return;
    unit.state = kTurnBack;
    unit.turnCommand = drawRandom() < 16385 ? -2.0f : 2.0f;
    unit.target[0] = float((drawRandom() >> 4) - 1024);
    unit.target[2] = float((drawRandom() >> 4) - 1024);
}

void updateAttackHelicopter(int number) {
    SceneObject& heli = world.objects[number];
    UnitControl& unit = world.units[number];
    runState(number, heli, unit);
    flyHelicopter(number, Rotor::kAttack);
    returnToTheBattleArea(heli, unit);
}

}  // namespace

void updateAttackHelicopters() {
    for (int heli = kFirstAttackHelicopter; heli <= kLastAttackHelicopter; ++heli)
        if (world.objects[heli].visible == 1) updateAttackHelicopter(heli);
}
