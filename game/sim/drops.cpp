// Parachuted drops: a damped swing from the release angle toward hanging
// straight, a steady fall of 10 a frame, and gone once the crate, 500 below
// the canopy, reaches the ground.
#include "game/shell/object_visibility.h"
#include "game/shell/world_state.h"
#include "game/sim/flight_model.h"
#include "game/sim/unit_families.h"

namespace {

constexpr float kFallPerFrame = 10.0f;
constexpr float kCrateBelowCanopy = 500.0f;

void updateDrop(int number) {
    SceneObject& drop = world.objects[number];
    UnitControl& unit = world.units[number];
    float& swing = drop.angles[0];
    unit.swingRate = float(0.992 * unit.swingRate - 0.008 * swing);
    swing += unit.swingRate;
    float* p = drop.basePosition;
    p[1] -= kFallPerFrame;
    // A drop can be released far enough along the pass to fall beyond the
    // height map; off the map it comes down at sea level.
    if (p[1] - kCrateBelowCanopy < groundUnderAircraft(p[0], p[2])) showObject(number, false);
}

}  // namespace

void updateDrops() {
    for (int drop = kFirstDrop; drop <= kLastDrop; ++drop)
        if (world.objects[drop].visible == 1) updateDrop(drop);
}
