// The world and view passes of the per-frame object transform.
#include "game/combat/object_transform.h"

#include "game/shell/world_state.h"
#include "game/world/object_orientation.h"

namespace {

// Objects 37-42, 61-66 and 118-129 are skipped by the world pass, so their matrices and positions
// stay as last set elsewhere. The view pass still transforms them.
bool placedBySimulation(int object) {
    return (object >= 37 && object <= 42) || (object >= 61 && object <= 66) || (object >= 118 && object <= 129);
}

// Angles live in (-360, 360]: each is brought back once, z first.
void wrapAngles(float* angles) {
    // Each angle moves by at most 360 per call: 370 becomes 10 and -365 becomes -5, but 730 only
    // reaches 370.
    static constexpr int kOrder[3] = {2, 0, 1};
    for (int axis : kOrder)
        if (angles[axis] > 360.0f) angles[axis] -= 360.0f;
    for (int axis : kOrder)
        if (angles[axis] < -360.0f) angles[axis] += 360.0f;
}

}  // namespace

void transformObjectsToWorld() {
    // The first object with visibility -1 ends the walk, and later slots are never touched. The
    // view pass uses the same end marker.
    for (int d = 0; d < kObjectCount && world.objects[d].visible != -1; ++d) {
        SceneObject& object = world.objects[d];
        if (object.visible != 1 || placedBySimulation(d)) continue;
        resetOrientation(object);
        // The rates are added every call, before wrapping and rotating.
        for (int axis = 0; axis < 3; ++axis) object.angles[axis] += object.angleRates[axis];
        wrapAngles(object.angles);
        if (object.angles[2] != 0.0f) rotateAboutZ(object);
        if (object.angles[0] != 0.0f) rotateAboutX(object);
        if (object.angles[1] != 0.0f) rotateAboutY(object);
        // The world position starts as the home position. A parent earlier in the table has
        // already been placed by this pass when its child is reached, while a later parent has
        // not.
        for (int i = 0; i < 3; ++i) object.position[i] = object.basePosition[i];
        // Links come from the data; a parent outside the table is ignored.
        if (object.link >= 0 && object.link < kObjectCount) attachToParent(world.objects[object.link], object);
    }
}

// This pass must follow `transformObjectsToWorld`, because it overwrites `position` and `matrix`
// in place; running it twice would apply the camera twice. The offset from the camera is
// multiplied by the transpose of the camera matrix (its columns used as rows), and each column of
// the object's matrix is turned the same way.
void transformObjectsToView() {
    const float* c = world.cameraMatrix;
    const float* camera = world.cameraPosition;
    for (int d = 0; d < kObjectCount && world.objects[d].visible != -1; ++d) {
        SceneObject& object = world.objects[d];
        if (object.visible != 1) continue;
        const float dx = object.position[0] - camera[0];
        const float dy = object.position[1] - camera[1];
        const float dz = object.position[2] - camera[2];
        object.position[0] = c[0] * dx + c[3] * dy + c[6] * dz;
        object.position[1] = c[1] * dx + c[4] * dy + c[7] * dz;
        object.position[2] = c[2] * dx + c[5] * dy + c[8] * dz;
        float m[9];
        for (int column = 0; column < 3; ++column) {
            const float m0 = object.matrix[column], m3 = object.matrix[3 + column], m6 = object.matrix[6 + column];
            m[column] = c[0] * m0 + c[3] * m3 + c[6] * m6;
            m[3 + column] = c[1] * m0 + c[4] * m3 + c[7] * m6;
            m[6 + column] = c[2] * m0 + c[5] * m3 + c[8] * m6;
        }
        for (int i = 0; i < 9; ++i) object.matrix[i] = m[i];
    }
}
