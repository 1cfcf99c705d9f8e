// The ground vehicles' world corner points, and the tilt that sets a tank or
// APC on the terrain under those corners.
#include <cmath>

#include "game/shell/world_state.h"
#include "game/sim/unit_families.h"
#include "game/sim/vehicle_landing.h"
#include "game/world/height_map.h"
#include "game/world/object_orientation.h"

namespace {

constexpr float kDegreesPerRadian = 1.0f / kRadiansPerDegree;

// Each local box corner is turned by the yaw and moved to the hull's position; at yaw 90 (c = 0, s
// = 1) the local corner (10, 0) lands at (x, z - 10).
void placeCorners(int hull) {
    const SceneObject& object = world.objects[hull];
    UnitControl& unit = world.units[hull];
    const float radians = object.angles[1] * kRadiansPerDegree;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    const float x = object.basePosition[0];
    const float z = object.basePosition[2];
    for (int i = 0; i < 4; ++i) {
        const float lx = unit.bboxCorners[2 * i];
        const float lz = unit.bboxCorners[2 * i + 1];
        unit.groundCorners[2 * i] = lx * c + lz * s + x;
        unit.groundCorners[2 * i + 1] = lz * c - lx * s + z;
    }
    // Slots 8 and 9 repeat corner 0 after the four corners.
    unit.groundCorners[8] = unit.groundCorners[0];
    unit.groundCorners[9] = unit.groundCorners[1];
}

// Roll, then pitch, then yaw, the same order the flight model uses.
void orient(SceneObject& object) {
    resetOrientation(object);
    rotateAboutZ(object);
    rotateAboutX(object);
    rotateAboutY(object);
}

// The angle in degrees whose cosine is run / hypot(run, rise), negated when
// `negative`; a degenerate box (both 0) gives a level 0.
float tiltAngle(float run, float rise, bool negative) {
    const float length = std::sqrt(run * run + rise * rise);
    // A zero-length or NaN length fails the test and gives 0; the clamp keeps acos in its domain
    // when rounding pushes the ratio past 1.
    if (!(length > 0.0f)) return 0.0f;
    const float angle = std::acos(std::fmax(-1.0f, std::fmin(1.0f, run / length))) * kDegreesPerRadian;
    return negative ? -angle : angle;
}

void conformToGround(int hull) {
    SceneObject& object = world.objects[hull];
    UnitControl& unit = world.units[hull];
    // Below state 4 the terrain is not sampled and the angles stay as they are; only the matrix
    // and position are refreshed.
    if (unit.state < 4) {  // still aboard or on the ramp
        orient(object);
        for (int i = 0; i < 3; ++i) object.position[i] = object.basePosition[i];
        return;
    }
    float h[4];
    for (int i = 0; i < 4; ++i) h[i] = groundHeightBlended(unit.groundCorners[2 * i], unit.groundCorners[2 * i + 1]);
    const float* local = unit.bboxCorners;
    const float front = (h[0] + h[1]) / 2;
    const float back = (h[2] + h[3]) / 2;
    const float d = front - back;
    const float run = local[7] - local[1];  // corner 4's z less corner 1's
    const float length = std::sqrt(run * run + d * d);
    // With run 300 and rise 400 the length is 500, headingY is 0.8 and the pitch is acos(300 /
    // 500), about 53.13 degrees, negated when the front is lower.
    unit.headingY = length > 0.0f ? d / length : 0.0f;
    object.angles[0] = tiltAngle(run, d, front < back);
    const float left = (h[0] + h[2]) / 2;
    const float right = (h[1] + h[3]) / 2;
    // The roll compares the left corners (0, 2) with the right (1, 3) over the local width from
    // corner 0's x to corner 2's.
    object.angles[2] = tiltAngle(local[0] - local[2], left - right, right > left);
    orient(object);
    // The mean of left and right is the mean of all four corner heights.
    object.basePosition[1] = (left + right) / 2;
    for (int i = 0; i < 3; ++i) object.position[i] = object.basePosition[i];
}

}  // namespace

// conformVehiclesToGround samples the groundCorners written here, so this must run first in a
// frame for the tilt to match the current yaw and position.
void placeVehicleCorners() {
    for (int tank = kFirstTank; tank <= kLastTank; ++tank)
        if (world.objects[tank].visible == 1) placeCorners(tank);
    for (int apc = kFirstApc; apc <= kLastApc; ++apc)
        if (world.objects[apc].visible == 1) placeCorners(apc);
}

void conformVehiclesToGround() {
    for (int tank = kFirstTank; tank <= kLastTank; ++tank)
        if (world.objects[tank].visible == 1) conformToGround(tank);
    for (int apc = kFirstApc; apc <= kLastApc; ++apc)
        if (world.objects[apc].visible == 1) conformToGround(apc);
}
