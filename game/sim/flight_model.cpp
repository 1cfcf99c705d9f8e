// The flight model shared by everything that flies. Commands are filtered
// into rates, the angles build the orientation (roll, then pitch, then yaw),
// and the unit moves along its nose, the negated third column of the matrix.
#include "game/sim/flight_model.h"

#include <cmath>

#include "game/shell/object_visibility.h"
#include "game/shell/world_state.h"
#include "game/sim/ground_motion.h"
#include "game/sim/unit_families.h"
#include "game/world/height_map.h"
#include "game/world/object_orientation.h"

namespace {

constexpr int kTroopShadowOffset = kTroopHelicopterShadowOffset;
constexpr float kHoverSpeed = 30.0f;

enum TroopHelicopterState { kOpenDoor = 10, kUnload = 11, kCloseDoor = 12 };

void orientAndTakeHeading(SceneObject& body, UnitControl& unit) {
    resetOrientation(body);
    rotateAboutZ(body);
    rotateAboutX(body);
    rotateAboutY(body);
    unit.headingX = -body.matrix[2];
    unit.headingY = -body.matrix[5];
    unit.headingZ = -body.matrix[8];
}

// The yaw change of this frame. Across the wrap at +-180 the raw difference
// is about 360 off; it is brought back so that the bank stays the turn's.
float yawChange(float yaw, float previous) {
    float change = yaw - previous;
    if (change > 180.0f) change -= 360.0f;
    if (change < -180.0f) change += 360.0f;
    return change;
}

// A slow helicopter bobs on the four spin angles, the more the slower.
void bob(SceneObject& body, const UnitControl& unit, double pitchFactor) {
    double s[4];
    for (int i = 0; i < 4; ++i) s[i] = std::sin(world.spinAngles[i] * kRadiansPerDegree);
    const double k = 1.0 / (unit.speed + 1.0f);
    float* p = body.basePosition;
    body.angles[2] = float(body.angles[2] + (s[2] + s[3]) * k * 2.0);
    body.angles[0] = float(body.angles[0] + (s[0] + s[1] + s[2]) * k * pitchFactor);
    p[1] = float(p[1] + (s[0] + s[1]) * k * 2.0);
    p[0] = float(p[0] + (s[0] + s[2]) * k * 2.0);
    p[2] = float(p[2] + (s[1] + s[2]) * k * 2.0);
}

}  // namespace

float groundUnderAircraft(float x, float z) {
    if (!(std::fabs(x) < 15000.0f && std::fabs(z) < 7500.0f)) return 0.0f;
    return groundHeightAt(x, z);
}

void steerFixedWing(SceneObject& body, UnitControl& unit) {
    unit.turnRate = float(0.08 * unit.turnCommand + 0.92 * unit.turnRate);
    unit.pitchRate = float(0.08 * unit.pitchCommand + 0.92 * unit.pitchRate);
    body.angles[0] += unit.pitchRate;
    body.angles[1] = wrapYaw(body.angles[1] + unit.turnRate);
}

void flyAlongNose(SceneObject& body, UnitControl& unit) {
    orientAndTakeHeading(body, unit);
    body.basePosition[0] += unit.headingX * unit.speed;
    body.basePosition[1] += unit.headingY * unit.speed;
    body.basePosition[2] += unit.headingZ * unit.speed;
}

void flyHelicopter(int number, Rotor rotor) {
    SceneObject& body = world.objects[number];
    UnitControl& unit = world.units[number];
    const bool troop = rotor == Rotor::kTroop;

    unit.turnRate = float(0.05 * unit.turnCommand + 0.95 * unit.turnRate);
    unit.pitchRate = float(0.05 * unit.pitchCommand + 0.95 * unit.pitchRate);
    // The nose tilt settles once it passes 22 degrees; an attack helicopter
    // holds its command through a missile run.
    const bool holdsTilt = !troop && (unit.state == 8 || unit.state == 9);
    if (!holdsTilt && std::fabs(unit.pitchRate) > 22.0f) unit.pitchCommand = 0.0f;
    body.angles[0] = float(-0.05 * unit.speed + unit.pitchRate);
    unit.previousYaw = body.angles[1];
    body.angles[1] = wrapYaw(body.angles[1] + unit.turnRate);
    const float change = yawChange(body.angles[1], unit.previousYaw);
    body.angles[2] = troop ? change * 30.0f : float(change * unit.speed * 0.215);

    if (unit.speed < kHoverSpeed) {
        if (!troop) bob(body, unit, 1.5);
        else if (unit.state != kOpenDoor && unit.state != kUnload && unit.state != kCloseDoor) bob(body, unit, 1.0);
    }
    orientAndTakeHeading(body, unit);

    unit.speed += unit.acceleration;
    if (unit.speed > unit.maxSpeed) {
        // A troop helicopter only stops accelerating; it keeps the overshoot.
        if (!troop) unit.speed = unit.maxSpeed;
        unit.acceleration = 0.0f;
    }
    if (unit.speed < 0.0f) {
        unit.speed = 0.0f;
        unit.acceleration = 0.0f;
    }

    float* p = body.basePosition;
    p[0] += unit.headingX * unit.speed;
    if (troop) {
        unit.climbRate = float(0.9 * unit.climbRate + unit.climbCommand);
        p[1] += unit.climbRate;
    } else {
        // The climb rate follows the command at 0.1 a frame and moves the
        // helicopter 10 a frame at a full command, as fast as a troop
        // helicopter climbs. (Scaling it by the nose's vertical part instead
        // would climb backwards: a cruising helicopter flies nose down.)
        unit.climbRate = float(0.1 * unit.climbCommand + 0.9 * unit.climbRate);
        p[1] += unit.climbRate * 10.0f;
    }
    p[2] += unit.headingZ * unit.speed;

    if (troop) {
        const bool overTheMap = std::fabs(p[0]) < 14000.0f && std::fabs(p[2]) < 6500.0f;
        showObject(number + kTroopShadowOffset, body.visible == 1 && overTheMap);
    }
}
