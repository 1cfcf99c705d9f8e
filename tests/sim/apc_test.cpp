// APCs: the route chosen on the sand (veer near the centre, run in, or turn
// along the beach far out), the stop, and the rear ramp's 45 passes.
#include <cmath>

#include <gtest/gtest.h>

#include "game/shell/random.h"
#include "game/sim/unit_families.h"
#include "tests/sim/ground_war_fixture.h"

namespace {

using Apc = GroundWar;

// Runs the APC step until `apc` leaves `state` (at most `limit` passes);
// returns the passes taken.
int runWhile(int apc, int state, int limit = 3000) {
    int passes = 0;
    while (world.units[apc].state == state && passes < limit) updateApcs(), ++passes;
    return passes;
}

// An APC on the last pass of coming onto the sand at x.
void landAt(int apc, float x) {
    world.objects[apc].visible = 1;
    world.objects[apc + 6].visible = 1;
    world.objects[apc - 41].visible = 1;
    world.objects[apc].basePosition[0] = x;
    world.objects[apc].basePosition[1] = 2.0f;
    world.objects[apc].basePosition[2] = -6000.0f;
    world.objects[apc].angles[1] = 180.0f;
    world.units[apc].state = 3;
    world.units[apc].maxSpeed = 20.0f;
}

TEST_F(Apc, LandingNearTheCentreVeersByFortyFiveDegreesThenRunsIn) {
    landAt(61, 300.0f);
    seedRandom(5);
    updateApcs();
    ASSERT_EQ(unit(61).state, 4);
    EXPECT_EQ(object(124).visible, 1);  // its shadow
    EXPECT_EQ(std::fabs(unit(61).turnCommand), 4.0f);
    runWhile(61, 4);
    ASSERT_EQ(unit(61).state, 5);
    EXPECT_NEAR(std::fabs(object(61).angles[1]), 135.0f, 0.5f);
    EXPECT_EQ(unit(61).turnCommand, 0.0f);
}

TEST_F(Apc, LandingFarOutTurnsAlongTheBeachStopsAndOpensItsRamp) {
    for (float x : {-6000.0f, 6000.0f}) {
        SetUp();
        landAt(62, x);
        seedRandom(9);
        updateApcs();
        ASSERT_EQ(unit(62).state, 7);
        EXPECT_EQ(unit(62).turnCommand, x < 0 ? 2.25f : -2.25f);
        runWhile(62, 7);
        ASSERT_EQ(unit(62).state, 8);
        const float yaw = std::fabs(object(62).angles[1]);
        EXPECT_GT(yaw, 88.0f);
        EXPECT_LT(yaw, 92.0f);
        // Heading along the beach toward the centre.
        EXPECT_EQ(object(62).angles[1] > 0, x > 0) << x;
        runWhile(62, 8);
        ASSERT_EQ(unit(62).state, 9);
        EXPECT_LT(unit(62).speed, 2.0f);
        // The ramp opens 2 degrees a pass to exactly 90, in 45 passes.
        EXPECT_EQ(runWhile(62, 9), 45);
        EXPECT_EQ(object(68).angles[0], 90.0f);
        EXPECT_EQ(unit(62).state, 20);
    }
}

TEST_F(Apc, RunsInToItsLineAndStops) {
    landAt(63, 2500.0f);  // between the veer and the turn along the beach
    seedRandom(3);
    updateApcs();
    ASSERT_EQ(unit(63).state, 6);
    const float line = unit(63).target[2];
    EXPECT_GE(line, -512.0f);
    EXPECT_LT(line, 1536.0f);
    runWhile(63, 6);
    EXPECT_EQ(unit(63).state, 8);
    EXPECT_GT(object(63).basePosition[2], line);
}

TEST_F(Apc, ARampLeftAtAnOddAngleStillEndsOpen) {
    putVehicle(61, 0.0f, 0.0f, 180.0f, 9, 0.0f);
    object(67).angles[0] = 1.0f;
    EXPECT_EQ(runWhile(61, 9, 100), 45);
    EXPECT_EQ(object(67).angles[0], 90.0f);
}

TEST_F(Apc, GoesDownWithItsBargeAndBooksNothing) {
    putBarge(20, 0.0f, -8000.0f);
    putVehicle(61, 0.0f, -8000.0f, 180.0f, 0, 0.0f);
    world.enemyStrength = 10.0f;
    object(20).visible = 0;
    updateApcs();
    EXPECT_EQ(object(61).visible, 0);
    EXPECT_EQ(object(67).visible, 0);
    EXPECT_EQ(unit(61).state, 20);
    EXPECT_EQ(unit(61).hitPoints, 0);
    EXPECT_EQ(world.enemyStrength, 10.0f);
    EXPECT_EQ(world.score, 0);
}

}  // namespace
