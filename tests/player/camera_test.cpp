// The camera: its position, its rotation from the gun's angles and the
// decaying shake after a hit.
#include <cmath>

#include "game/shell/aiming.h"
#include "game/shell/world_state.h"
#include "tests/player/in_process_world.h"

using Camera = InProcessWorld;

TEST_F(Camera, ShakeAlternatesAndDiesAway) {
    world.cameraShake = 2.0f;
    const double expected[] = {-1.7, 1.445, -1.22825, 1.0440125};
    for (double value : expected) {
        updateCamera();
        EXPECT_NEAR(world.cameraShake, value, 1e-5);
    }
    // It keeps shrinking by 0.85 and is cleared on the first pass its size is
    // below 0.1: 2.0 x 0.85^18 = 0.1073, 2.0 x 0.85^19 = 0.0912.
    int passes = 4;
    while (world.cameraShake != 0.0f && passes < 100) {
        updateCamera();
        ++passes;
    }
    EXPECT_EQ(passes, 20);
}

TEST_F(Camera, ShakeTurnsTheBearingOfThatPass) {
    world.gunYaw = 30.0f;
    world.cameraShake = 2.0f;
    updateCamera();
    // The bearing used is -30 + 2 degrees: m0 = cos b, m6 = sin b.
    const double b = (-30.0 + 2.0) * 0.0174532925;
    EXPECT_NEAR(world.cameraMatrix[0], std::cos(b), 1e-6);
    EXPECT_NEAR(world.cameraMatrix[6], std::sin(b), 1e-6);
}

TEST_F(Camera, MatrixFollowsTheGun) {
    world.gunYaw = 90.0f;
    world.gunPitch = 30.0f;
    resetCamera();
    updateCamera();
    const double a = -30.0 * 0.0174532925, b = -90.0 * 0.0174532925;
    const double expected[9] = {std::cos(b), std::sin(a) * std::sin(b), -std::cos(a) * std::sin(b),
                                0,           std::cos(a),               std::sin(a),
                                std::sin(b), -std::sin(a) * std::cos(b), std::cos(a) * std::cos(b)};
    for (int i = 0; i < 9; ++i) EXPECT_NEAR(world.cameraMatrix[i], expected[i], 1e-6) << i;
    EXPECT_EQ(world.cameraPosition[0], 0.0f);
    EXPECT_EQ(world.cameraPosition[1], 820.0f);
    EXPECT_EQ(world.cameraPosition[2], 0.0f);
}

TEST_F(Camera, ResetGivesTheIdentityAtTheGunnersEye) {
    world.cameraMatrix[3] = 5.0f;
    world.cameraPosition[1] = 1.0f;
    resetCamera();
    const float identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(world.cameraMatrix[i], identity[i]);
    EXPECT_EQ(world.cameraPosition[1], 820.0f);
}
