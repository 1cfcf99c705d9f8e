// The ground vehicles' motion model, the bearing, and obstacle avoidance.
#include <cmath>

#include <gtest/gtest.h>

#include "game/shell/random.h"
#include "game/sim/ground_motion.h"
#include "game/sim/unit_families.h"
#include "tests/sim/ground_war_fixture.h"

namespace {

using VehicleMotion = GroundWar;

// Each case is a target seen from the origin. (-100, -100) lies halfway between -z (0) and -x
// (90), so its bearing is 45.
TEST(Bearing, FollowsTheYawConvention) {
    struct Case {
        float tx, tz, bearing;
    };
    // Yaw 0 looks toward -z, 180 toward +z, 90 toward -x.
    const Case cases[] = {{0, -100, 0}, {0, 100, 180}, {-100, 0, 90}, {100, 0, -90}, {-100, -100, 45},
                          {100, 100, -135}};
    for (const Case& c : cases) EXPECT_NEAR(bearingTo(0, 0, c.tx, c.tz), c.bearing, 1e-3) << c.tx << " " << c.tz;
    // When both points are the same, the bearing is 0 rather than the NaN that a division by zero
    // would give.
    EXPECT_EQ(bearingTo(5, 5, 5, 5), 0.0f);  // no direction: no NaN
    // The turn is wrapped once into [-180, 180].
    EXPECT_NEAR(turnToward(170.0f, 0, 0, 100, 100), 55.0f, 1e-3);
    EXPECT_NEAR(turnToward(-170.0f, 0, 0, -100, 100), -55.0f, 1e-3);
}

// In this table a turn rate of ±100 at speed 20 moves the yaw by 7 degrees in one step.
TEST_F(VehicleMotion, YawStaysInRangeAndAStoppedVehicleDoesNotTurn) {
    struct Case {
        float yaw, turnRate, speed, expected;
    };
    const Case cases[] = {
        {179.0f, 100.0f, 20.0f, -174.0f},   // 179 + 7 wraps
        {-179.0f, -100.0f, 20.0f, 174.0f},  // -179 - 7 wraps
        {180.0f, 0.0f, 20.0f, 180.0f},      // 180 stays
        {90.0f, 100.0f, 0.0f, 90.0f},       // no speed, no turn
    };
    for (const Case& c : cases) {
        putVehicle(37, 0, 0, c.yaw, 4, c.speed);
        unit(37).turnRate = c.turnRate;
        unit(37).turnCommand = c.turnRate;
        moveGroundVehicle(object(37), unit(37));
        EXPECT_NEAR(object(37).angles[1], c.expected, 1e-3) << c.yaw;
        EXPECT_LE(object(37).angles[1], 180.0f);
        EXPECT_GE(object(37).angles[1], -180.0f);
    }
}

// A speed of 19.8 plus an acceleration of 0.5 would be 20.3, so it is held at the limit of 20 and
// the acceleration is zeroed. At yaw 180 the vehicle moves 20 toward +z.
TEST_F(VehicleMotion, SpeedStaysBetweenZeroAndTheLimit) {
    putVehicle(38, 0, 0, 180.0f, 4, 19.8f);
    unit(38).acceleration = 0.5f;
    moveGroundVehicle(object(38), unit(38));
    EXPECT_EQ(unit(38).speed, 20.0f);
    EXPECT_EQ(unit(38).acceleration, 0.0f);
    EXPECT_NEAR(object(38).basePosition[2], 20.0f, 1e-4);

    unit(38).speed = 0.3f;
    unit(38).acceleration = -0.5f;
    // A speed of 0.3 with an acceleration of -0.5 would be -0.2, so it is held at 0.
    moveGroundVehicle(object(38), unit(38));
    EXPECT_EQ(unit(38).speed, 0.0f);
    EXPECT_EQ(unit(38).acceleration, 0.0f);
}

// After one step each, tank 37 is at z -980 facing +z and tank 38 is at z -20 facing -z. Each lies
// 960 ahead of the other, so both swerve: state 13 with a turn of ±12.
TEST_F(VehicleMotion, TanksHeadingForEachOtherBothEvadeAndRoamAgainWhenClear) {
    // Off to the side, away from the bollards round the gun.
    putVehicle(37, 5000.0f, -1000.0f, 180.0f, 4, 20.0f);  // toward +z
    putVehicle(38, 5000.0f, 0.0f, 0.0f, 6, 20.0f);        // toward -z
    for (int tank : {37, 38}) moveGroundVehicle(object(tank), unit(tank));  // headings
    // The seed fixes the draw that picks each tank's turn side.
    seedRandom(11);
    avoidTankObstacles();
    for (int tank : {37, 38}) {
        EXPECT_EQ(unit(tank).state, 13) << tank;
        EXPECT_EQ(std::fabs(unit(tank).turnCommand), 12.0f) << tank;
    }
    // Still evading: no new draw, the same turn.
    const float turn = unit(37).turnCommand;
    avoidTankObstacles();
    EXPECT_EQ(unit(37).turnCommand, turn);
    // Apart: back to roaming with no turn.
    object(38).basePosition[2] = 3000.0f;
    avoidTankObstacles();
    EXPECT_EQ(unit(37).state, 4);
    EXPECT_EQ(unit(37).turnCommand, 0.0f);
}

// An expected state of 13 means the tank swerves. Any other expected value is the state it started
// in, left unchanged.
TEST_F(VehicleMotion, WhatATankSwervesFrom) {
    struct Case {
        const char* what;
        int other;            // 0: nothing but a bollard may count
        float ox, oz;         // the other vehicle
        float tx, tz, yaw;    // the tank
        int state;
        int expected;
    };
    const Case cases[] = {
        {"APC ahead", 61, 0, 1000, 0, 0, 180, 4, 13},
        {"tank behind", 38, 0, -1000, 0, 0, 180, 4, 4},
        {"tank beside, outside the cone", 38, 800, 0, 0, 0, 180, 4, 4},
        {"tank ahead beyond the probe", 38, 0, 1600, 0, 0, 180, 4, 4},
        {"hidden tank ahead", -38, 0, 1000, 0, 0, 180, 4, 4},
        {"bollard ahead", 0, 0, 0, 0, -1200, 180, 4, 13},
        {"tank ahead while aiming", 38, 0, 1000, 0, 0, 180, 9, 9},
        {"tank ahead while wandering", 38, 0, 1000, 0, 0, 180, 7, 13},
    };
    for (const Case& c : cases) {
        SetUp();
        putVehicle(37, c.tx, c.tz, c.yaw, c.state, 20.0f);
        moveGroundVehicle(object(37), unit(37));
        // The motion step only sets the heading, so z is put back to give the exact gaps in the
        // table.
        object(37).basePosition[2] = c.tz;
        if (c.other != 0) {
            const int other = std::abs(c.other);
            putVehicle(other, c.ox, c.oz, 0.0f, 4, 0.0f);
            // A negative number in the table places that vehicle hidden.
            if (c.other < 0) object(other).visible = 0;
        }
        seedRandom(2);
        avoidTankObstacles();
        EXPECT_EQ(unit(37).state, c.expected) << c.what;
    }
}

// The tank is 1000 ahead of the APC and 100 to the side, stopped in state 20. The APC brakes
// (state 8, acceleration -0.5, no turn) and does not steer around it.
TEST_F(VehicleMotion, AnApcFacingATankStopsWhereItIs) {
    putVehicle(62, 0.0f, -1000.0f, 180.0f, 6, 20.0f);
    putVehicle(40, 100.0f, 0.0f, 90.0f, 20, 0.0f);  // a wreck still blocks
    moveGroundVehicle(object(62), unit(62));
    avoidApcObstacles();
    EXPECT_EQ(unit(62).state, 8);
    EXPECT_EQ(unit(62).acceleration, -0.5f);
    EXPECT_EQ(unit(62).turnCommand, 0.0f);
    // Bollards do not stop an APC.
    SetUp();
    // At z -1200 a tank swerves from the bollard, but an APC keeps state 6.
    putVehicle(63, 0.0f, -1200.0f, 180.0f, 6, 20.0f);
    moveGroundVehicle(object(63), unit(63));
    avoidApcObstacles();
    EXPECT_EQ(unit(63).state, 6);
}

}  // namespace
