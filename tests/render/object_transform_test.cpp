// The per-frame object transform: the world pass from angles and links, the
// view pass through the camera, and the drawing that follows them.
#include "game/combat/object_transform.h"
#include "game/combat/projectiles_and_effects.h"
#include "tests/render/render_fixture.h"

namespace {

class ObjectTransform : public RenderTest {
protected:
    SceneObject& object(int number, int visible = 1) {
        SceneObject& o = world.objects[number];
        o.visible = visible;
        return o;
    }
    void resetCamera() {
        const float identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
        for (int i = 0; i < 9; ++i) world.cameraMatrix[i] = identity[i];
        world.cameraPosition[0] = 0;
        world.cameraPosition[1] = 820;
        world.cameraPosition[2] = 0;
    }
};

void expectMatrix(const SceneObject& o, std::initializer_list<float> expected) {
    int i = 0;
    for (float value : expected) {
        EXPECT_NEAR(o.matrix[i], value, 1e-6) << "element " << i;
        ++i;
    }
}

TEST_F(ObjectTransform, WorldPassRotatesAboutZThenXThenY) {
    for (int k = 0; k < 3; ++k) object(k);
    world.objects[0].angles[2] = 90;
    world.objects[0].angles[0] = 90;
    world.objects[1].angleRates[0] = 90;  // x reaches 90 through its rate
    world.objects[1].angles[2] = 90;
    world.objects[2].angles[1] = 90;
    world.objects[2].basePosition[0] = 7;
    transformObjectsToWorld();
    // Z: r1 := c r1 - s r2, r2 := c r2 + s r1; then X: r2 := c r2 - s r3,
    // r3 := c r3 + s r2.
    expectMatrix(world.objects[0], {0, -1, 0, 0, 0, -1, 1, 0, 0});
    expectMatrix(world.objects[1], {0, -1, 0, 0, 0, -1, 1, 0, 0});
    EXPECT_EQ(world.objects[1].angles[0], 90.0f);
    // Y: r1 := c r1 + s r3, r3 := c r3 - s r1.
    expectMatrix(world.objects[2], {0, 0, 1, 0, 1, 0, -1, 0, 0});
    EXPECT_EQ(world.objects[2].position[0], 7.0f);
}

TEST_F(ObjectTransform, AnglesWrapOncePerPass) {
    SceneObject& o = object(0);
    o.angles[0] = 350;
    o.angleRates[0] = 400;
    o.angles[1] = -350;
    o.angleRates[1] = -20;
    o.angles[2] = 350;
    o.angleRates[2] = 10;
    transformObjectsToWorld();
    EXPECT_EQ(o.angles[0], 390.0f) << "750 wraps once and stays outside";
    EXPECT_EQ(o.angles[1], -10.0f);
    EXPECT_EQ(o.angles[2], 360.0f) << "exactly 360 stays";
}

TEST_F(ObjectTransform, ChildrenAreAttachedToTheirParents) {
    for (int k = 0; k < 5; ++k) object(k, 0);
    SceneObject& parent = object(2);
    parent.angles[2] = 90;
    parent.basePosition[0] = 100;
    SceneObject& child = object(5);
    child.link = 2;
    child.basePosition[0] = 10;
    transformObjectsToWorld();
    // position = parent position + parent matrix x child position.
    EXPECT_NEAR(child.position[0], 100, 1e-4);
    EXPECT_NEAR(child.position[1], 10, 1e-4);
    EXPECT_NEAR(child.position[2], 0, 1e-4);
    expectMatrix(child, {0, -1, 0, 1, 0, 0, 0, 0, 1});
}

TEST_F(ObjectTransform, UnitsPlacedBySimulationHiddenObjectsAndTheTableEndAreLeftAlone) {
    for (int k = 0; k < 130; ++k) {
        SceneObject& o = object(k);
        o.angles[1] = 30;
        o.basePosition[2] = 5;
        o.matrix[1] = 9;  // marks an untouched matrix
        o.position[2] = 9;
    }
    world.objects[3].visible = 0;
    world.objects[120].visible = -1;  // the table ends here for the passes
    transformObjectsToWorld();
    for (int k = 0; k < 130; ++k) {
        const bool excluded = (k >= 37 && k <= 42) || (k >= 61 && k <= 66) || (k >= 118 && k <= 129);
        const bool touched = k != 3 && k < 120 && !excluded;
        EXPECT_EQ(world.objects[k].matrix[1] != 9, touched) << k;
        EXPECT_EQ(world.objects[k].position[2] == 5, touched) << k;
    }
    // The view pass has no exclusions but keeps to visible 1 and the table.
    resetCamera();
    world.cameraPosition[1] = 0;
    world.cameraPosition[2] = -100;
    transformObjectsToView();
    EXPECT_EQ(world.objects[40].position[2], 109.0f);
    EXPECT_EQ(world.objects[3].position[2], 9.0f);
    EXPECT_EQ(world.objects[125].position[2], 9.0f);
}

TEST_F(ObjectTransform, ViewPassMultipliesByTheCameraTransposed) {
    // C turns the view 90 degrees: rows (0, 0, 1), (0, 1, 0), (-1, 0, 0).
    const float c[9] = {0, 0, 1, 0, 1, 0, -1, 0, 0};
    for (int i = 0; i < 9; ++i) world.cameraMatrix[i] = c[i];
    world.cameraPosition[0] = 0;
    world.cameraPosition[1] = 820;
    world.cameraPosition[2] = 0;
    SceneObject& o = object(0);
    o.position[0] = 3;
    o.position[1] = 820 + 4;
    o.position[2] = -100;
    const float m[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    for (int i = 0; i < 9; ++i) o.matrix[i] = m[i];
    transformObjectsToView();
    // position = (c0 dx + c3 dy + c6 dz, c1 dx + c4 dy + c7 dz, c2 dx + c5 dy + c8 dz)
    EXPECT_EQ(o.position[0], 100.0f);
    EXPECT_EQ(o.position[1], 4.0f);
    EXPECT_EQ(o.position[2], 3.0f);
    // new m0 = c0 m0 + c3 m3 + c6 m6 = -7, m3 = c1 m0 + c4 m3 + c7 m6 = 4,
    // m6 = c2 m0 + c5 m3 + c8 m6 = 1, and so on for the other columns.
    expectMatrix(o, {-7, -8, -9, 4, 5, 6, 1, 2, 3});
}

TEST_F(ObjectTransform, EachFrameDrawsTheObjectsWhereTheCameraSeesThem) {
    uint8_t* texels = texture(1, 8, 64, 64);
    for (int i = 0; i < 64 * 64; ++i) texels[i] = 1;
    colourTable(1)[1] = 0x7777;
    context().centreX = 16;
    context().centreY = 12;
    // A square 100 ahead of the camera at (0, 820, 0), looking along -z.
    beginObject(0);
    textured(code::kTextured8Z, {{-4, -4, 0}, {-4, 4, 0}, {4, 4, 0}, {4, -4, 0}}, 1);
    endObject();
    endStream();
    SceneObject& o = world.objects[0];
    o.basePosition[1] = 820;
    o.basePosition[2] = -100;
    resetCamera();
    updateProjectilesAndEffects();
    EXPECT_EQ(pixel(16, 12), 0x7777);
    EXPECT_EQ(depthAt(16, 12), 100);
    EXPECT_EQ(pixel(11, 12), 0);
    // The camera moves 10 to the right: the square moves 10 to the left.
    world.cameraPosition[0] = 10;
    fillFrame(0);
    updateProjectilesAndEffects();
    EXPECT_EQ(pixel(6, 12), 0x7777);
    EXPECT_EQ(pixel(16, 12), 0);
}

}  // namespace
