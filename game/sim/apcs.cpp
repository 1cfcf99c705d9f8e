// Armoured personnel carriers: off the barge, a veer or a turn along the
// beach, the run in, and the stop where the rear ramp opens for the troops.
#include <cmath>

#include "game/shell/object_visibility.h"
#include "game/shell/random.h"
#include "game/shell/world_state.h"
#include "game/sim/ground_motion.h"
#include "game/sim/unit_families.h"
#include "game/sim/vehicle_landing.h"

namespace {

enum ApcState {
    kVeer = 4, kStraightOn = 5, kRunIn = 6, kTurnAlongBeach = 7, kStopping = 8, kOpenRamp = 9,
};

constexpr float kRampOpen = 90.0f;
constexpr float kRampStep = 2.0f;

// On the sand: run in to a random line near the centre, after veering off
// the centre line, or turn along the beach when landed far to a side.
void chooseRoute(int apc, const SceneObject& hull, UnitControl& unit) {
    showObject(apc + kApcShadowOffset, true);
    unit.speed = 20.0f;
    unit.target[2] = float((drawRandom() >> 4) - 512);
    unit.state = kRunIn;
    const float x = hull.basePosition[0];
    if (std::fabs(x) < 1000.0f) {
        unit.turnCommand = drawRandom() < 16384 ? -4.0f : 4.0f;
        unit.state = kVeer;
    }
    if (x < -5000.0f) {
        unit.turnCommand = 2.25f;
        unit.state = kTurnAlongBeach;
    }
    if (x > 5000.0f) {
        unit.turnCommand = -2.25f;
        unit.state = kTurnAlongBeach;
    }
}

void runState(int apc, const SceneObject& hull, UnitControl& unit) {
    const float yaw = hull.angles[1];
    switch (unit.state) {
        case kVeer:
            if (std::fabs(yaw) < 135.0f) {
                unit.turnCommand = 0.0f;
                unit.state = kStraightOn;
            }
            break;
        case kStraightOn:
            if (std::fabs(hull.basePosition[0]) > 2000.0f) {
                unit.turnCommand = float(yaw * 0.025);
                unit.target[2] = float((drawRandom() >> 4) - 1024);
                unit.state = kRunIn;
            }
            if (std::fabs(yaw) < 3.0f) unit.turnCommand = 0.0f;
            break;
        case kRunIn:
            if (hull.basePosition[2] > unit.target[2]) {
                unit.acceleration = -0.5f;
                unit.state = kStopping;
            }
            break;
        case kTurnAlongBeach:
            if (std::fabs(yaw) > 88.0f && std::fabs(yaw) < 92.0f) {
                unit.acceleration = -0.5f;
                unit.turnCommand = 0.0f;
                unit.state = kStopping;
            }
            break;
        case kStopping:
            if (unit.speed < 2.0f) unit.state = kOpenRamp;
            break;
        case kOpenRamp: {
            float& ramp = world.objects[apc + kApcRampOffset].angles[0];
            ramp += kRampStep;
            // From a closed ramp the steps meet 90 exactly; a ramp that a level
            // left at another angle stops there too instead of turning on.
            if (ramp >= kRampOpen) {
                ramp = kRampOpen;
                unit.state = kVehicleFinished;
            }
            break;
        }
        default: break;  // unloaded
    }
}

void updateApc(int apc) {
    SceneObject& hull = world.objects[apc];
    UnitControl& unit = world.units[apc];
    const int barge = apc - kApcBargeOffset;
    if (unit.state <= kOntoTheSand) {
        if (landVehicle(apc, barge)) chooseRoute(apc, hull, unit);
    } else {
        runState(apc, hull, unit);
    }
    moveGroundVehicle(hull, unit);
    const int parts[2] = {apc, apc + kApcRampOffset};
    if (lostWithBarge(apc, barge, parts, 2)) unit.hitPoints = 0;
}

}  // namespace

void updateApcs() {
    for (int apc = kFirstApc; apc <= kLastApc; ++apc)
        if (world.objects[apc].visible == 1) updateApc(apc);
}
