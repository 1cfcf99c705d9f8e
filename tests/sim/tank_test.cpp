// Tanks: landing from the barge, loss with the barge, roaming and the zone
// turn, the attack rolls, training the turret, laying the gun and firing.
#include <cmath>

#include <gtest/gtest.h>

#include "game/shell/random.h"
#include "game/sim/unit_families.h"
#include "game/sim/units.h"
#include "tests/sim/ground_war_fixture.h"

namespace {

class Tank : public GroundWar {
protected:
    // A tank aboard barge 17, on the water at (1000, -7000).
    void putTankAboard() {
        putBarge(17, 1000.0f, -7000.0f, 4);
        putVehicle(37, 0.0f, -9999.0f, 180.0f, 0, 0.0f);
        object(37).basePosition[1] = 40.0f;
    }

    // A seed whose next draw, shifted right by 6, is `roll`.
    static uint32_t seedForRoll(int roll) {
        for (uint32_t seed = 1;; ++seed) {
            seedRandom(seed);
            if ((drawRandom() >> 6) == roll) return seed;
        }
    }
};

TEST_F(Tank, WaitsForTheRampThenRollsOffDownTheRampOntoTheSand) {
    putTankAboard();
    updateUnits();
    EXPECT_EQ(unit(37).state, 0);
    EXPECT_EQ(object(37).basePosition[0], 1000.0f);  // rides with the barge
    EXPECT_EQ(object(37).basePosition[2], -7000.0f);

    unit(17).state = 3;  // the ramp starts to fall
    updateUnits();
    EXPECT_EQ(unit(37).state, 1);
    for (int pass = 1; pass <= 30; ++pass) {
        updateUnits();
        EXPECT_EQ(object(37).basePosition[2], -7000.0f + 20 * pass);
    }
    EXPECT_EQ(unit(37).state, 2);
    for (int pass = 1; pass <= 10; ++pass) {
        updateUnits();
        EXPECT_EQ(object(37).angles[0], -pass);
        EXPECT_EQ(object(37).basePosition[1], 40.0f - 2 * pass);
    }
    EXPECT_EQ(unit(37).state, 3);
    EXPECT_EQ(object(118).visible, 0);
    for (int pass = 1; pass <= 9; ++pass) {
        updateUnits();
        EXPECT_EQ(object(37).angles[0], pass - 10.0f);
        EXPECT_EQ(unit(37).state, 3);
    }
    updateUnits();  // y reaches 0: on the sand, driving at 20
    // The ramp ends seaward of the roaming zone, so the tank at once turns
    // toward the centre of the beach.
    EXPECT_EQ(unit(37).state, 5);
    EXPECT_EQ(unit(37).speed, 20.0f);
    EXPECT_EQ(object(118).visible, 1);  // its shadow
    EXPECT_EQ(object(37).angles[0], 0.0f);
    EXPECT_NEAR(object(37).basePosition[2], -7000.0f + 50 * 20 + 20, 1e-3);  // and the first 20 of driving
}

TEST_F(Tank, GoesDownWithItsBargeUntilItLeavesIt) {
    putTankAboard();
    world.enemyStrength = 30.0f;
    world.score = 7;
    updateUnits();
    object(17).visible = 0;  // sunk before the ramp fell
    updateUnits();
    EXPECT_EQ(unit(37).state, 20);
    for (int part : {37, 43, 49, 55}) EXPECT_EQ(object(part).visible, 0) << part;
    EXPECT_EQ(world.enemyStrength, 25.0f);
    EXPECT_EQ(world.score, 12);
    updateUnits();  // booked once
    EXPECT_EQ(world.enemyStrength, 25.0f);

    // Once down the ramp, the barge's loss no longer matters.
    putTankAboard();
    unit(37).state = 2;
    object(17).visible = 0;
    updateUnits();
    EXPECT_EQ(object(37).visible, 1);
    EXPECT_EQ(unit(37).state, 2);
}

TEST_F(Tank, AttackRollsFollowTheAggressionWindow) {
    struct Case {
        int roll;
        int aggression;  // stored value: level value + 320
        int state;
    };
    const Case cases[] = {
        {320, 320, 8},  // level value 0: one draw in 512 still attacks
        {320, 319, 4},  // level value -1: never
        {326, 326, 8},
        {327, 326, 4},
        {319, 511, 4},  // below the window
        {310, 511, 7},  // the wander roll
    };
    for (const Case& c : cases) {
        SetUp();
        putVehicle(38, 0.0f, 0.0f, 180.0f, 4, 20.0f);
        world.aggression[3] = c.aggression;
        seedRandom(seedForRoll(c.roll));
        updateTanks();
        EXPECT_EQ(world.attackRoll, c.roll);
        EXPECT_EQ(unit(38).state, c.state) << "roll " << c.roll << " aggression " << c.aggression;
        if (c.state == 8) {
            EXPECT_EQ(unit(38).acceleration, -0.5f);
            EXPECT_EQ(unit(38).speed, 19.5f);
        }
        if (c.state == 7) {
            EXPECT_GE(unit(38).counter, 30);
        }
    }
}

TEST_F(Tank, OutOfTheZoneTurnsHardTowardTheCentreAndRoamsAgainInside) {
    // Driving out across the zone's rear edge toward +z.
    putVehicle(39, 0.0f, 2490.0f, 180.0f, 4, 20.0f);
    world.aggression[3] = 0;
    seedRandom(1);
    updateTanks();
    ASSERT_EQ(unit(39).state, 5);
    EXPECT_EQ(std::fabs(unit(39).turnCommand), 24.0f);
    EXPECT_GE(unit(39).target[0], -2048.0f);
    EXPECT_LT(unit(39).target[0], 2048.0f);
    EXPECT_GE(unit(39).target[2], -1024.0f);
    EXPECT_LT(unit(39).target[2], 1024.0f);
    int pass = 0;
    while (unit(39).state == 5 && pass < 2000) updateTanks(), ++pass;
    ASSERT_EQ(unit(39).state, 6);
    EXPECT_EQ(unit(39).turnCommand, 0.0f);
    while (unit(39).state == 6 && pass < 4000) updateTanks(), ++pass;
    EXPECT_EQ(unit(39).state, 4);
    const float* p = object(39).basePosition;
    EXPECT_LT(std::fabs(p[0]), 7500.0f);
    EXPECT_LT(p[2], 2500.0f);
}

TEST_F(Tank, TrainsTheTurretLaysTheGunFiresAndMovesOff) {
    // Stopping 3000 in front of the gun, broadside to it.
    putVehicle(40, 3000.0f, 0.0f, 0.0f, 8, 0.0f);
    object(46).basePosition[1] = 92.0f;   // turret on the hull
    object(52).basePosition[1] = 24.0f;   // gun mount on the turret
    updateTanks();
    ASSERT_EQ(unit(40).state, 9);
    EXPECT_EQ(unit(40).target[1], 860.0f);

    // The bearing to the gun is 90 degrees left of the hull: 60 passes of 1.5.
    int passes = 0;
    while (unit(40).state == 9 && passes < 200) updateTanks(), ++passes;
    EXPECT_EQ(passes, 61);
    EXPECT_NEAR(object(46).angles[1], 90.0f, 0.25f);
    ASSERT_EQ(unit(40).state, 10);

    while (unit(40).state == 10 && passes < 400) updateTanks(), ++passes;
    ASSERT_EQ(unit(40).state, 11);
    EXPECT_EQ(unit(40).counter, 75);
    // Aim from the mount 116 above the ground at a point 860 up, 3000 away:
    // 13.9 degrees; the gun counts as laid within about 1.6 degrees.
    const double expected = std::atan2(860.0 - 116.0, 3000.0) * 180.0 / M_PI;
    EXPECT_NEAR(object(52).angles[0], expected, 1.62);
    EXPECT_GT(object(52).angles[0], 12.0f);

    for (int i = 0; i < 59; ++i) updateTanks();
    EXPECT_EQ(world.units[58].fireRequest, 0);
    updateTanks();  // 15 frames left: the shot
    EXPECT_EQ(world.units[58].fireRequest, 1);
    for (int i = 0; i < 14; ++i) updateTanks();
    EXPECT_EQ(unit(40).state, 11);
    updateTanks();
    EXPECT_EQ(unit(40).state, 12);
    updateTanks();
    EXPECT_EQ(unit(40).state, 4);
    EXPECT_EQ(unit(40).speed, 0.5f);  // moving off
}

TEST_F(Tank, ATurretAlreadyOnTargetGoesStraightToLayingTheGun) {
    putVehicle(41, 0.0f, -3000.0f, 180.0f, 9, 0.0f);  // facing the gun
    unit(41).target[1] = 860.0f;
    updateTanks();
    EXPECT_EQ(unit(41).state, 10);
    EXPECT_EQ(object(47).angles[1], 0.0f);
}

TEST_F(Tank, ATankWhoseGunOvershootsFiresOnTheFirstReversal) {
    putVehicle(42, 0.0f, -3000.0f, 180.0f, 10, 0.0f);
    unit(42).target[1] = 860.0f;
    unit(42).counter = 3;            // three steps up so far
    object(54).angles[0] = 40.0f;    // already far above the target
    updateTanks();
    EXPECT_EQ(object(54).angles[0], 39.5f);
    EXPECT_EQ(unit(42).state, 11);
    EXPECT_EQ(unit(42).counter, 75);
}

TEST_F(Tank, TurretAndGunComeBackWhileRoaming) {
    putVehicle(37, 0.0f, 0.0f, 180.0f, 4, 20.0f);
    world.aggression[3] = 0;
    object(43).angles[1] = 4.0f;
    object(49).angles[0] = -1.7f;
    seedRandom(seedForRoll(0));
    updateTanks();
    EXPECT_EQ(object(43).angles[1], 2.5f);
    EXPECT_FLOAT_EQ(object(49).angles[0], -1.2f);
    updateTanks();
    EXPECT_EQ(object(43).angles[1], 1.0f);
    EXPECT_FLOAT_EQ(object(49).angles[0], -0.7f);
    updateTanks();
    EXPECT_EQ(object(43).angles[1], 0.0f);  // within 1.5: snaps
    EXPECT_EQ(object(49).angles[0], 0.0f);  // within 1.0: snaps
}

}  // namespace
