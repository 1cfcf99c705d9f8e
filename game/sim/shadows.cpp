// Ground shadows of tanks, APCs and troop helicopters: each follows its owner
// and its vertices are laid on the terrain under it every frame.
#include <cmath>

#include "game/render/polygon_codes.h"
#include "game/shell/world_state.h"
#include "game/sim/unit_families.h"
#include "game/world/height_map.h"
#include "game/world/object_orientation.h"

namespace {

constexpr float kVehicleShadowLift = 12.0f;
constexpr float kHelicopterShadowLift = 20.0f;

// Sets the y of every vertex of the shadow's polygon list to the ground under
// it plus `lift`. The walk stops at the list's end word, and at any record
// whose length would leave the shape stream.
void layOnGround(const SceneObject& shadow, float lift) {
    const float* m = shadow.matrix;
    const float x = shadow.basePosition[0];
    const float z = shadow.basePosition[2];
    uint32_t* record = shadow.shape;
    const uint32_t* end = world.shapeStreamCursor;
    if (!record || !end || record >= end) return;
    while (record + 2 <= end && setUpCode(record[0]) != kSetUpEnd) {
        const uint32_t bytes = recordBytes(record[1]);
        const int n = vertexCount(record[1]);
        if (bytes < 8 || bytes % 4 != 0 || uint32_t(end - record) < bytes / 4) return;
        const uint8_t setUp = setUpCode(record[0]);
        if (setUp == kSetUpCompact) {
            // Coordinates as 16-bit values, three to a vertex.
            if (bytes >= 8 + 6 * uint32_t(n)) {
                int16_t* v = reinterpret_cast<int16_t*>(record + 2);
                for (int i = 0; i < n; ++i, v += 3)
                    v[1] = int16_t(groundHeightAt(v[0] * m[0] + v[2] * m[2] + x, v[0] * m[6] + v[2] * m[8] + z) + lift);
            }
        } else if (bytes >= 8 + 12 * uint32_t(n)) {
            float* v = reinterpret_cast<float*>(record + 2);
            for (int i = 0; i < n; ++i, v += 3)
                v[1] = groundHeightAt(v[0] * m[0] + v[2] * m[2] + x, v[0] * m[6] + v[2] * m[8] + z) + lift;
        }
        record += bytes / 4;
    }
}

void drapeShadow(int shadowNumber, int owner, float lift) {
    SceneObject& shadow = world.objects[shadowNumber];
    if (shadow.visible != 1) return;
    const SceneObject& body = world.objects[owner];
    shadow.angles[1] = body.angles[1];
    shadow.basePosition[0] = shadow.position[0] = body.basePosition[0];
    shadow.basePosition[1] = shadow.position[1] = 0.0f;
    shadow.basePosition[2] = shadow.position[2] = body.basePosition[2];
    resetOrientation(shadow);
    rotateAboutY(shadow);
    layOnGround(shadow, lift);
}

}  // namespace

void drapeShadows() {
    for (int tank = kFirstTank; tank <= kLastTank; ++tank)
        drapeShadow(tank + kTankShadowOffset, tank, kVehicleShadowLift);
    for (int owner = 61; owner <= 66; ++owner) drapeShadow(owner + kApcShadowOffset, owner, kVehicleShadowLift);
    for (int heli = kFirstTroopHelicopter; heli <= kLastTroopHelicopter; ++heli)
        drapeShadow(heli + kTroopHelicopterShadowOffset, heli, kHelicopterShadowLift);
}
