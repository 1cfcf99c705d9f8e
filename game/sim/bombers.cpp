// Bombers: long straight passes at their altitudes; far out they turn in on
// one of four targets and drop a stick of four bombs; the crash.
#include <cmath>

#include "game/shell/random.h"
#include "game/shell/world_state.h"
#include "game/sim/crash_sequence.h"
#include "game/sim/flight_model.h"
#include "game/sim/ground_motion.h"
#include "game/sim/unit_families.h"

namespace {

enum BomberState { kCruise = 1, kTurnIn = 3, kRunIn = 4, kBombsAway = 5, kHit = 6, kGoingDown = 7 };

// The gun, the beach to its right, and two points along the shore.
constexpr float kBombingTargets[4][3] = {
    {0.0f, 800.0f, 0.0f}, {1000.0f, 500.0f, 3200.0f}, {4000.0f, 440.0f, -400.0f}, {-4000.0f, 300.0f, -300.0f},
};
constexpr float kBattleArea = 30000.0f;
constexpr int kTurnInCountdown = 360;
// Bombs fall at counts 32, 24, 16 and 8.
constexpr int kStickCountdown = 32;
constexpr float kLockTurn = 0.1f;
constexpr float kSteerTurn = 32.0f;

constexpr CrashTraits kBomberCrash = {
    /*clampsPitch*/ true, /*pitchFloor*/ -30.0f, /*smokesBeforeTouchDown*/ false, /*smokePeriod*/ 2,
    /*sparesGunSmoke*/ true, /*laysTrail*/ false, /*touchDownLift*/ 100.0f, /*partOffsets*/ {}, /*partCount*/ 0,
    /*explodesOnTheGun*/ false, /*hitsTheGun*/ false, /*shatterPieces*/ 0, /*clearsHitPoints*/ false,
    /*strength*/ 0.0f, /*score*/ 5,
};

void turnIn(SceneObject& bomber, UnitControl& unit) {
    if (--unit.counter <= 0) {
        unit.turnCommand = 0.0f;
        unit.state = kCruise;
        return;
    }
    const float x = bomber.basePosition[0];
    const float z = bomber.basePosition[2];
    const float t = turnToward(bomber.angles[1], x, z, unit.target[0], unit.target[2]);
    if (std::fabs(t) >= kLockTurn && std::fabs(t) < kSteerTurn) unit.turnRate = float(t * 0.03125);
    if (std::fabs(t) < kLockTurn) {
        unit.turnCommand = unit.turnRate = 0.0f;
        bomber.angles[1] = bearingTo(x, z, unit.target[0], unit.target[2]);
        unit.counter = kStickCountdown;
        unit.state = kRunIn;
    }
}

void runState(int number, SceneObject& bomber, UnitControl& unit) {
    switch (unit.state) {
        case kTurnIn: turnIn(bomber, unit); break;
        case kRunIn: {
            const float dx = unit.target[0] - bomber.basePosition[0];
            const float dz = unit.target[2] - bomber.basePosition[2];
            if (std::sqrt(dx * dx + dz * dz) < 12500.0f) unit.state = kBombsAway;
            break;
        }
        case kBombsAway:
            if (unit.counter % 8 == 0) unit.fireRequest = 2;
            if (--unit.counter <= 0) unit.state = kCruise;
            break;
        case kHit:
            unit.turnCommand = float((drawRandom() >> 14) - 0.5);
            unit.pitchCommand = float(-((drawRandom() >> 14) + 1));
            bomber.angleRates[2] = float((drawRandom() >> 13) - 1.5);
            unit.state = kGoingDown;
            break;
        case kGoingDown: runCrashSequence(number, kBomberCrash); break;
        default: break;  // waiting, cruising
    }
}

// Far out, a cruising bomber picks a target and turns in on it.
void returnToTheBattleArea(const SceneObject& bomber, UnitControl& unit) {
    const float* p = bomber.basePosition;
    if (unit.state != kCruise || !(std::fabs(p[0]) > kBattleArea || std::fabs(p[2]) > kBattleArea)) return;
    unit.state = kTurnIn;
    unit.counter = kTurnInCountdown;
    const int r = drawRandom() >> 13;
    for (int i = 0; i < 3; ++i) unit.target[i] = kBombingTargets[r][i];
    unit.target[0] += float((drawRandom() >> 5) - 512);
    unit.target[2] += float((drawRandom() >> 5) - 512);
    unit.turnCommand = drawRandom() < 16385 ? -1.0f : 1.0f;
}

void updateBomber(int number) {
    SceneObject& bomber = world.objects[number];
    UnitControl& unit = world.units[number];
    runState(number, bomber, unit);
    steerFixedWing(bomber, unit);
    bomber.angles[2] = 35.0f * unit.turnRate;
    flyAlongNose(bomber, unit);
    returnToTheBattleArea(bomber, unit);
}

}  // namespace

void updateBombers() {
    for (int bomber = kFirstBomber; bomber <= kLastBomber; ++bomber)
        if (world.objects[bomber].visible == 1) updateBomber(bomber);
}
