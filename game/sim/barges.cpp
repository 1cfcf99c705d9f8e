// Landing barges: the run in from the sea, braking at the stop line, and the
// bow ramp falling until it lies on the sand.
#include "game/shell/world_state.h"
#include "game/sim/unit_families.h"

namespace {

enum BargeState { kWaiting = 0, kApproach = 1, kBrake = 2, kRampFalls = 3, kUnloaded = 4 };

constexpr float kBrakeStep = 5.0f;
constexpr float kRampDown = -80.0f;

void updateBarge(int barge) {
    SceneObject& hull = world.objects[barge];
    UnitControl& unit = world.units[barge];
    float& z = hull.basePosition[2];
    switch (unit.state) {
        case kApproach:
            if (z > unit.stopLine) unit.state = kBrake;
            else z += unit.speed;
            break;
        case kBrake:
            unit.speed -= kBrakeStep;
            if (unit.speed > 0.0f) {
                z += unit.speed;
            } else {
                unit.stopLine = 2.0f;  // from here on the ramp's fall speed
                unit.state = kRampFalls;
            }
            break;
        case kRampFalls: {
            float& ramp = world.objects[barge + kBargeRampOffset].angles[0];
            ramp -= unit.stopLine;
            unit.stopLine += 1.0f;
            if (ramp < kRampDown) {
                ramp = kRampDown;
                unit.state = kUnloaded;
            }
            break;
        }
        default: break;  // waiting, unloaded
    }
}

}  // namespace

void updateBarges() {
    for (int barge = kFirstBarge; barge <= kLastBarge; ++barge)
        if (world.objects[barge].visible == 1) updateBarge(barge);
}
