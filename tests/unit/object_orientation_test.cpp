// Orientation operations on scene objects.
#include <gtest/gtest.h>

#include <cmath>

#include "game/world/object_orientation.h"

namespace {

void expectMatrix(const SceneObject& o, const float (&m)[9]) {
    for (int i = 0; i < 9; ++i) EXPECT_NEAR(o.matrix[i], m[i], 1e-6f) << "element " << i;
}

}  // namespace

TEST(ObjectOrientation, RotationsOfTheIdentityByNinetyDegrees) {
    struct Case {
        void (*rotate)(SceneObject&);
        int axis;
        float expected[9];
    };
    // About X: r2 := c r2 - s r3, r3 := c r3 + s r2; about Y: r1 := c r1 + s r3,
    // r3 := c r3 - s r1; about Z: r1 := c r1 - s r2, r2 := c r2 + s r1.
    const Case cases[] = {
        {rotateAboutX, 0, {1, 0, 0, 0, 0, -1, 0, 1, 0}},
        {rotateAboutY, 1, {0, 0, 1, 0, 1, 0, -1, 0, 0}},
        {rotateAboutZ, 2, {0, -1, 0, 1, 0, 0, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        SceneObject o;
        o.angles[c.axis] = 90.0f;
        c.rotate(o);
        expectMatrix(o, c.expected);
    }
}

TEST(ObjectOrientation, RotationUsesTheObjectsOwnAngleAndTheOldRows) {
    SceneObject o;
    o.angles[1] = 30.0f;
    rotateAboutY(o);
    rotateAboutY(o);
    rotateAboutY(o);  // three turns of 30 degrees make 90
    const float expected[9] = {0, 0, 1, 0, 1, 0, -1, 0, 0};
    expectMatrix(o, expected);
    resetOrientation(o);
    const float identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    expectMatrix(o, identity);
}

TEST(ObjectOrientation, AttachToParentComposesMatrixAndPosition) {
    SceneObject parent;
    parent.angles[1] = 90.0f;
    rotateAboutY(parent);  // rows (0,0,1), (0,1,0), (-1,0,0)
    parent.position[0] = 100;
    parent.position[1] = 10;
    parent.position[2] = -50;

    SceneObject child;
    child.angles[0] = 90.0f;
    rotateAboutX(child);  // rows (1,0,0), (0,0,-1), (0,1,0)
    child.position[0] = 5;
    child.position[1] = 2;
    child.position[2] = 1;

    attachToParent(parent, child);
    // parent x child
    const float expected[9] = {0, 1, 0, 0, 0, -1, -1, 0, 0};
    expectMatrix(child, expected);
    // parent position + parent matrix x child position = (100 + 1, 10 + 2, -50 - 5)
    EXPECT_NEAR(child.position[0], 101.0f, 1e-5f);
    EXPECT_NEAR(child.position[1], 12.0f, 1e-5f);
    EXPECT_NEAR(child.position[2], -55.0f, 1e-5f);
}

// A part attached to its parent lands where the parent's own vertex at the
// same offset would be drawn, and a child pitching on a parent turned
// sideways pitches about the parent's axis (a tank's gun rising while the
// tank heads along x).
TEST(ObjectOrientation, AttachedPartsFollowTheParentsOwnFrame) {
    SceneObject hull;
    hull.angles[1] = 90.0f;
    rotateAboutY(hull);
    hull.position[0] = 300;

    SceneObject mount;
    mount.angles[0] = 10.0f;
    rotateAboutX(mount);
    mount.position[1] = 40;  // above the hull's origin
    mount.position[2] = -20;
    attachToParent(hull, mount);

    // The hull's own vertex at (0, 40, -20), as the renderer reads it.
    const float* h = hull.matrix;
    const float expectedX = h[0] * 0 + h[1] * 40 + h[2] * -20 + 300;
    const float expectedZ = h[6] * 0 + h[7] * 40 + h[8] * -20;
    EXPECT_NEAR(mount.position[0], expectedX, 1e-4f);
    EXPECT_NEAR(mount.position[2], expectedZ, 1e-4f);

    // The barrel's direction, local -z, rises by the mount's pitch.
    const float directionY = -mount.matrix[5];
    EXPECT_NEAR(directionY, std::sin(10.0f * kRadiansPerDegree), 1e-5f);
}

TEST(ObjectOrientation, SwapShapesTwiceRestoresTheFirstList) {
    uint32_t a[1] = {0x01000000}, b[1] = {0x01000000};
    SceneObject o;
    o.shape = a;
    o.backupShape = b;
    swapShapes(o);
    EXPECT_EQ(o.shape, b);
    EXPECT_EQ(o.backupShape, a);
    swapShapes(o);
    EXPECT_EQ(o.shape, a);
}
