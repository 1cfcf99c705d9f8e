// Steering helpers and the motion model of the ground vehicles.
#include "game/sim/ground_motion.h"

#include <cmath>

#include "game/world/object_orientation.h"

// A single correction in each direction: 400 gives 40 and -190 gives 170, but 600 gives 240, so a
// caller's yaw must stay within one turn of the range.
float wrapYaw(float yaw) {
    if (yaw > 180.0f) yaw -= 360.0f;
    if (yaw < -180.0f) yaw += 360.0f;
    return yaw;
}

float bearingTo(float x, float z, float tx, float tz) {
    const float dx = tx - x;
    const float dz = tz - z;
    const float length = std::sqrt(dx * dx + dz * dz);
    if (!(length > 0.0f)) return 0.0f;
    // Rounding can put the cosine a hair outside [-1, 1], where acos has no value.
    const float cosine = std::fmax(-1.0f, std::fmin(1.0f, -dz / length));
    // acos gives 0 to 180 degrees measured from -z, and the sign comes from dx. A target straight
    // along +x (dx 1, dz 0) gives a cosine of 0, so 90, then -90.
    const float bearing = std::acos(cosine) / kRadiansPerDegree;
    return dx > 0.0f ? -bearing : bearing;
}

float turnToward(float yaw, float x, float z, float tx, float tz) {
    float turn = bearingTo(x, z, tx, tz) - yaw;
    if (turn > 180.0f) turn -= 360.0f;
    if (turn < -180.0f) turn += 360.0f;
    return turn;
}

float headingDot(const UnitControl& unit, float x, float z, float tx, float tz) {
    const float dx = tx - x;
    const float dz = tz - z;
    const float length = std::sqrt(dx * dx + dz * dz);
    if (!(length > 0.0f)) return 0.0f;
    return (unit.headingX * dx + unit.headingZ * dz) / length;
}

void moveGroundVehicle(SceneObject& hull, UnitControl& unit) {
    // A low-pass filter taking a tenth of the command each call. With a command of 2 from rest,
    // the rate goes 0.2, then 0.38, then 0.542.
    unit.turnRate = float(unit.turnCommand * 0.1 + unit.turnRate * 0.9);
    float& yaw = hull.angles[1];
    // The yaw step scales with speed, so a stopped vehicle cannot turn. A rate of 2 at speed 10
    // turns 0.07 degrees per call.
    yaw = wrapYaw(float(yaw + unit.turnRate * unit.speed * 0.0035));
    unit.speed += unit.acceleration;
    // Clamping also zeroes acceleration, so speed holds at the limit until a new acceleration is
    // set.
    if (unit.speed > unit.maxSpeed) {
        unit.speed = unit.maxSpeed;
        unit.acceleration = 0.0f;
    }
    if (unit.speed < 0.0f) {
        unit.speed = 0.0f;
        unit.acceleration = 0.0f;
    }
    // The heading is rebuilt from the new yaw before the step, so the move follows this call's
    // turn. Yaw 0 gives a heading of (0, -1).
    const float radians = yaw * kRadiansPerDegree;
    unit.headingX = -std::sin(radians);
    unit.headingZ = -std::cos(radians);
    hull.basePosition[0] += unit.headingX * unit.speed;
    hull.basePosition[2] += unit.headingZ * unit.speed;
}

bool insideBeachZone(float x, float z) { return std::fabs(x) < 7500.0f && z < 2500.0f && z > -4000.0f; }
