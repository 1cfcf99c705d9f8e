// Jets: roaming turns, climbs and height changes, the return to the battle
// area, the terrain guard, strafing dives and bombing runs on the gun, and
// the crash with its smoke trail.
#include <cmath>

#include "game/shell/random.h"
#include "game/shell/world_state.h"
#include "game/sim/crash_sequence.h"
#include "game/sim/flight_model.h"
#include "game/sim/ground_motion.h"
#include "game/sim/unit_families.h"

namespace {

enum JetState {
    kCruise = 1, kTurnBack = 2, kComeBack = 3, kWanderTurn = 4, kLevelOut = 5, kClimbOrDive = 6,
    kChangeHeight = 7, kAttackApproach = 8, kBombRun = 9, kBombsAway = 10, kDive = 11, kStrafe = 12,
    kPullUp = 13, kHit = 14, kGoingDown = 15,
};

// Where jets dive, strafe and bomb: the emplacement's gun.
constexpr float kAimPoint[3] = {0.0f, 800.0f, 0.0f};
constexpr float kBattleArea = 25000.0f;
constexpr float kInnerBox = 20000.0f;
// Only a jet this far out (on x or z) starts an attack.
constexpr float kAttackDistance = 16000.0f;
constexpr int kAttackCountdown = 180;
constexpr int kBombRunCountdown = 8;
constexpr float kLockTurn = 0.5f;
constexpr float kSteerTurn = 32.0f;

constexpr float kDegreesPerRadian = 57.2957795f;

constexpr CrashTraits kJetCrash = {
    /*clampsPitch*/ true, /*pitchFloor*/ -20.0f, /*smokesBeforeTouchDown*/ true, /*smokePeriod*/ 2,
    /*sparesGunSmoke*/ true, /*laysTrail*/ true, /*touchDownLift*/ 100.0f, /*partOffsets*/ {}, /*partCount*/ 0,
    /*explodesOnTheGun*/ false, /*hitsTheGun*/ true, /*shatterPieces*/ 40, /*clearsHitPoints*/ false,
    /*strength*/ 10.0f, /*score*/ 10,
};

int aggressionOfJets() { return world.aggression[0]; }

bool within(float x, float z, float half) { return std::fabs(x) < half && std::fabs(z) < half; }

float horizontalDistance(const float* p, const float* target) {
    const float dx = target[0] - p[0];
    const float dz = target[2] - p[2];
    return std::sqrt(dx * dx + dz * dz);
}

void cruise(const SceneObject& jet, UnitControl& unit) {
    const float x = jet.basePosition[0];
    const float y = jet.basePosition[1];
    const float z = jet.basePosition[2];
    world.attackRoll = drawRandom() >> 6;
    const int r = world.attackRoll;
    if (r == 100 && within(x, z, kInnerBox)) {
        unit.turnCommand = float(((drawRandom() >> 12) - 3.5) * 0.75);
        unit.counter = (drawRandom() >> 9) + 30;
        unit.state = kWanderTurn;
    } else if (r == 300 && within(x, z, kInnerBox)) {
        unit.turnCommand = float((drawRandom() >> 13) - 1.5);
        unit.counter = (drawRandom() >> 9) + 30;
        if (y > 6000.0f) unit.pitchCommand = -1.0f;
        if (y < 4000.0f) unit.pitchCommand = 1.0f;
        unit.state = kClimbOrDive;
    } else if (r == 400) {
        unit.target[1] = float((drawRandom() >> 4) + 2000);
        unit.pitchCommand = unit.target[1] <= y ? -1.0f : 1.0f;
        unit.state = kChangeHeight;
    } else if (r >= 500 && r <= aggressionOfJets() &&
               (std::fabs(x) > kAttackDistance || std::fabs(z) > kAttackDistance)) {
        for (int i = 0; i < 3; ++i) unit.target[i] = kAimPoint[i];
        unit.turnCommand = turnToward(jet.angles[1], x, z, unit.target[0], unit.target[2]) < 0.0f ? -2.0f : 2.0f;
        unit.counter = kAttackCountdown;
        unit.state = kAttackApproach;
    }
}

void levelOut(SceneObject& jet, UnitControl& unit) {
    float& pitch = jet.angles[0];
    if (std::fabs(pitch) < 0.5f) {
        pitch = 0.0f;
        unit.state = kCruise;
    }
    if (std::fabs(pitch) < 5.0f) {
        pitch *= 0.75f;
        unit.pitchRate = 0.0f;
        unit.pitchCommand = 0.0f;
    }
}

void climbOrDive(const SceneObject& jet, UnitControl& unit) {
    const float pitch = jet.angles[0];
    if (std::fabs(pitch) > 20.0f) unit.pitchRate = unit.pitchCommand = 0.0f;
    if (jet.basePosition[1] < 2500.0f) unit.counter = 1;
    if (--unit.counter < 1) {
        unit.turnCommand = 0.0f;
        if (pitch > 1.0f) unit.pitchCommand = -1.0f;
        if (pitch < -1.0f) unit.pitchCommand = 1.0f;
        unit.state = kLevelOut;
    }
}

void changeHeight(const SceneObject& jet, UnitControl& unit) {
    const float pitch = jet.angles[0];
    const float y = jet.basePosition[1];
    if (std::fabs(pitch) > 10.0f) unit.pitchRate = unit.pitchCommand = 0.0f;
    if (pitch <= 0.0f && y <= unit.target[1]) {
        unit.pitchCommand = 1.0f;
        unit.state = kLevelOut;
    }
    if (pitch > 0.0f && y >= unit.target[1]) {
        unit.pitchCommand = -1.0f;
        unit.state = kLevelOut;
    }
}

// Swings onto the gun; once the nose points at it, a bombing run when the
// draw allows and bombs are left, else a strafing dive.
void attackApproach(SceneObject& jet, UnitControl& unit) {
    if (--unit.counter <= 0) {
        unit.turnCommand = 0.0f;
        unit.state = kCruise;
        return;
    }
    const float x = jet.basePosition[0];
    const float z = jet.basePosition[2];
    const float t = turnToward(jet.angles[1], x, z, unit.target[0], unit.target[2]);
    if (std::fabs(t) >= kLockTurn && std::fabs(t) < kSteerTurn) unit.turnRate = float(t * 0.0625);
    if (std::fabs(t) < kLockTurn) {
        unit.turnCommand = unit.turnRate = 0.0f;
        jet.angles[1] = bearingTo(x, z, unit.target[0], unit.target[2]);
        if (drawRandom() < 8192 && unit.ammo != 0) {
            unit.counter = kBombRunCountdown;
            unit.state = kBombRun;
        } else {
            unit.state = kDive;
        }
    }
}

void bombsAway(UnitControl& unit) {
    if (unit.counter % 4 == 0) {
        unit.fireRequest = 2;
        unit.ammo -= 1;
    }
    if (--unit.counter <= 0) unit.state = kCruise;
}

// Noses down onto the gun: the pitch command follows the angle of descent.
void dive(const SceneObject& jet, UnitControl& unit) {
    const float* p = jet.basePosition;
    const double dx = unit.target[0] - p[0];
    const double dy = unit.target[1] - p[1];
    const double dz = unit.target[2] - p[2];
    const double d = std::sqrt(dx * dx + dy * dy + dz * dz);
    double e = d > 0.0 ? std::asin(std::fmax(-1.0, std::fmin(1.0, dy / d))) : 0.0;
    if (e > 0.0) e = -e;
    unit.pitchCommand = float(e - 0.05);
    if (std::fabs(jet.angles[0] - e * kDegreesPerRadian) < 0.5) {
        unit.pitchRate = unit.pitchCommand = 0.0f;
        unit.state = kStrafe;
    }
    if (d < 6000.0 || p[1] < 1800.0f) {
        unit.pitchCommand = 1.5f;
        unit.state = kPullUp;
    }
}

// Fires every second frame for what is left of the attack countdown.
void strafe(const SceneObject& jet, UnitControl& unit) {
    if (unit.counter % 2 == 0) unit.fireRequest = 1;
    --unit.counter;
    if (unit.counter < 1) {
        unit.pitchCommand = 1.0f;
        unit.state = kPullUp;
    }
    const float y = jet.basePosition[1];
    if (y < 1800.0f || (jet.angles[0] < -25.0f && y < 5000.0f)) {
        unit.pitchCommand = 1.5f;
        unit.state = kPullUp;
    }
}

// Pulls up until above 2200 with the nose at or above the horizon. A jet
// that breaks off a steep dive high up pulls out first: levelling off there
// with the nose still down would hold the dive (below) into the ground.
void pullUp(const SceneObject& jet, UnitControl& unit) {
    if (jet.angles[0] > 15.0f) unit.pitchCommand = 0.0f;
    if (jet.basePosition[1] > 2200.0f && jet.angles[0] >= 0.0f) {
        unit.pitchCommand = 0.0f;
        unit.state = kClimbOrDive;
    }
}

// Hit: a random spin and dive, and the next pair of smoke-trail objects.
void hit(int jet, UnitControl& unit) {
    unit.turnCommand = float((drawRandom() >> 13) - 1.5);
    unit.pitchCommand = float(-((drawRandom() >> 14) + 1));
    world.objects[jet].angleRates[2] = float((drawRandom() >> 11) - 7.5);
    int& cursor = world.jetTrailCursor;
    if (cursor < 0 || cursor > 3) cursor = 0;
    unit.trailObject = 203 + cursor;
    world.textures[467 + cursor].frame = 0;
    world.textures[468 + cursor].frame = 0;
    cursor += 2;
    if (cursor > 3) cursor = 0;
    unit.state = kGoingDown;
}

void runState(int number, SceneObject& jet, UnitControl& unit) {
    const float* p = jet.basePosition;
    switch (unit.state) {
        case kCruise: cruise(jet, unit); break;
        case kTurnBack:
            if (headingDot(unit, p[0], p[2], unit.target[0], unit.target[2]) > 0.99f) {
                unit.turnCommand = 0.0f;
                unit.state = kComeBack;
            }
            break;
        case kComeBack:
            if (within(p[0], p[2], kBattleArea)) unit.state = kCruise;
            break;
        case kWanderTurn:
            if (--unit.counter <= 0) {
                unit.turnCommand = 0.0f;
                unit.state = kLevelOut;
            }
            break;
        case kLevelOut: levelOut(jet, unit); break;
        case kClimbOrDive: climbOrDive(jet, unit); break;
        case kChangeHeight: changeHeight(jet, unit); break;
        case kAttackApproach: attackApproach(jet, unit); break;
        case kBombRun:
            if (horizontalDistance(p, unit.target) < 12000.0f) unit.state = kBombsAway;
            break;
        case kBombsAway: bombsAway(unit); break;
        case kDive: dive(jet, unit); break;
        case kStrafe: strafe(jet, unit); break;
        case kPullUp: pullUp(jet, unit); break;
        case kHit: hit(number, unit); break;
        case kGoingDown: runCrashSequence(number, kJetCrash); break;
        default: break;  // waiting
    }
}

// A cruising jet far out turns back toward a point near the gun.
void returnToTheBattleArea(const SceneObject& jet, UnitControl& unit) {
    const float* p = jet.basePosition;
    if (unit.state != kCruise || !(std::fabs(p[0]) > kBattleArea || std::fabs(p[2]) > kBattleArea)) return;
    unit.state = kTurnBack;
    unit.turnCommand = drawRandom() < 16385 ? -2.0f : 2.0f;
    unit.pitchCommand = 0.0f;
    unit.target[0] = float((drawRandom() >> 2) - 4096);
    unit.target[2] = float((drawRandom() >> 2) - 4096);
}

// Low and heading for rising ground (probed 4000 ahead, 800 off the map):
// pull up, unless already diving or strafing.
void guardTheTerrain(const SceneObject& jet, UnitControl& unit) {
    const float* p = jet.basePosition;
    if (!(p[1] < 2240.0f) || unit.state >= kDive) return;
    const float px = p[0] + 4000.0f * unit.headingX;
    const float pz = p[2] + 4000.0f * unit.headingZ;
    const float ahead = std::fabs(px) < 15000.0f && std::fabs(pz) < 7500.0f ? groundUnderAircraft(px, pz) : 800.0f;
    if (p[1] < ahead + 200.0f) {
        unit.state = kPullUp;
        unit.pitchCommand = 1.0f;
        unit.turnCommand = 0.0f;
    }
}

void updateJet(int number) {
    SceneObject& jet = world.objects[number];
    UnitControl& unit = world.units[number];
    runState(number, jet, unit);
    steerFixedWing(jet, unit);
    jet.angles[2] = 30.0f * unit.turnRate;
    flyAlongNose(jet, unit);
    returnToTheBattleArea(jet, unit);
    guardTheTerrain(jet, unit);
}

}  // namespace

void updateJets() {
    for (int jet = kFirstJet; jet <= kLastJet; ++jet)
        if (world.objects[jet].visible == 1) updateJet(jet);
}
