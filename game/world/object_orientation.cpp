// Orientation operations on scene objects. Rows r1, r2, r3 of the matrix are
// combined with the cosine and sine of the object's own angle.
#include "game/world/object_orientation.h"

#include <cmath>
#include <utility>

namespace {

// Rotates rows a and b of the matrix: a := c a + s b, b := c b - s a.
void rotateRows(float* m, int a, int b, float angleDegrees) {
    const float radians = angleDegrees * kRadiansPerDegree;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    float* ra = m + 3 * a;
    float* rb = m + 3 * b;
    for (int i = 0; i < 3; ++i) {
        const float oldA = ra[i];
        const float oldB = rb[i];
        ra[i] = c * oldA + s * oldB;
        rb[i] = c * oldB - s * oldA;
    }
}

}  // namespace

void resetOrientation(SceneObject& object) {
    static constexpr float kIdentity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    for (int i = 0; i < 9; ++i) object.matrix[i] = kIdentity[i];
}

// About X: r2 := c r2 - s r3, r3 := c r3 + s r2.
void rotateAboutX(SceneObject& object) { rotateRows(object.matrix, 2, 1, object.angles[0]); }

// About Y: r1 := c r1 + s r3, r3 := c r3 - s r1.
void rotateAboutY(SceneObject& object) { rotateRows(object.matrix, 0, 2, object.angles[1]); }

// About Z: r1 := c r1 - s r2, r2 := c r2 + s r1.
void rotateAboutZ(SceneObject& object) { rotateRows(object.matrix, 1, 0, object.angles[2]); }

// Matrices act on column vectors (the renderer reads view X as m0 x + m1 y +
// m2 z), so a child is placed by its parent's matrix applied after its own:
// the composition is parent x child and the offset is turned by the parent.
// The transposed order (child x parent, offset x parent) would turn a child
// about world axes and swing its offset the wrong way, so a tank heading
// along x could not raise its gun and a barge's ramp would fall inwards.
void attachToParent(const SceneObject& parent, SceneObject& child) {
    const float* p = parent.matrix;
    float product[9];
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            product[3 * row + col] = p[3 * row] * child.matrix[col] +
                                     p[3 * row + 1] * child.matrix[3 + col] +
                                     p[3 * row + 2] * child.matrix[6 + col];
    float moved[3];
    for (int row = 0; row < 3; ++row)
        moved[row] = parent.position[row] + p[3 * row] * child.position[0] +
                     p[3 * row + 1] * child.position[1] + p[3 * row + 2] * child.position[2];
    for (int i = 0; i < 9; ++i) child.matrix[i] = product[i];
    for (int i = 0; i < 3; ++i) child.position[i] = moved[i];
}

void swapShapes(SceneObject& object) { std::swap(object.shape, object.backupShape); }
