// Tanks and APCs leaving their barge, and their loss with it.
#include "game/sim/vehicle_landing.h"

#include "game/shell/object_visibility.h"
#include "game/shell/world_state.h"

namespace {

// At 20 a frame the roll forward takes 30 frames to cover 600.
constexpr int kRollDistance = 600;
constexpr float kRollStep = 20.0f;
constexpr float kDropStep = 2.0f;
constexpr float kRampPitch = -10.0f;

}  // namespace

bool landVehicle(int hull, int barge) {
    SceneObject& object = world.objects[hull];
    UnitControl& unit = world.units[hull];
    float* position = object.basePosition;
    float& pitch = object.angles[0];
    switch (unit.state) {
        case kAboard:
            // Aboard, the vehicle follows the barge's x and z but keeps its own height.
            position[0] = world.objects[barge].basePosition[0];
            position[2] = world.objects[barge].basePosition[2];
            if (world.units[barge].state == 3) {  // the barge's ramp is falling
                unit.counter = 0;
                unit.state = kRollForward;
            }
            return false;
        case kRollForward:
            position[2] += kRollStep;
            unit.counter += int(kRollStep);
            if (unit.counter >= kRollDistance) unit.state = kDownTheRamp;
            return false;
        case kDownTheRamp:
            // The nose drops 1 a frame to -10 while the vehicle sinks 2 a frame, until its height
            // is 20 or below.
            if (pitch > kRampPitch) pitch -= 1.0f;
            position[2] += kRollStep;
            position[1] -= kDropStep;
            if (position[1] <= 20.0f) unit.state = kOntoTheSand;
            return false;
        case kOntoTheSand:
            pitch += 1.0f;
            if (pitch > 0.0f) pitch = 0.0f;
            position[2] += kRollStep;
            position[1] -= kDropStep;
            // True only in this state, once the height reaches 0; the state is not changed here,
            // so the caller must move it on.
            return position[1] <= 0.0f;
        default: return false;
    }
}

bool lostWithBarge(int hull, int barge, const int* parts, int partCount) {
    UnitControl& unit = world.units[hull];
    // Only a vehicle whose state comes before kDownTheRamp in the enum's order is lost with a
    // hidden barge.
    if (unit.state >= kDownTheRamp || world.objects[barge].visible == 1) return false;
    for (int i = 0; i < partCount; ++i) showObject(parts[i], false);
    unit.state = kVehicleFinished;
    return true;
}
