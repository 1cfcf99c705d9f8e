// The player's guided missiles: smoke, the lock on the aircraft most nearly
// ahead, steering by at most 5 degrees a pass, 65 passes of flight, the
// ground.
#include <cmath>

#include <gtest/gtest.h>

#include "game/combat/player_missiles.h"
#include "tests/combat/combat_fixture.h"

namespace {

class Missile : public Combat {
protected:
    // Missile 161 at (x, y, z) heading along -z, unturned, with its 65 passes.
    static void launch(float x, float y, float z) {
        object(161).visible = 1;
        putHome(161, x, y, z);
        object(161).angles[0] = object(161).angles[1] = 0.0f;
        unit(161).headingX = unit(161).headingY = 0.0f;
        unit(161).headingZ = -1.0f;
        unit(161).hitPoints = 65;
    }

    static void putAircraft(int n, float x, float y, float z) {
        object(n).visible = 1;
        putHome(n, x, y, z);
    }

    static double distanceTo(int n) {
        double d2 = 0;
        for (int i = 0; i < 3; ++i) {
            const double d = object(161).basePosition[i] - object(n).basePosition[i];
            d2 += d * d;
        }
        return std::sqrt(d2);
    }
};

TEST_F(Missile, WithNothingToLockItFliesStraightFor65PassesLeavingSmoke) {
    launch(-100.0f, 1000.0f, 0.0f);
    for (int pass = 1; pass <= 64; ++pass) {
        movePlayerMissiles();
        ASSERT_EQ(object(161).visible, 1) << pass;
        EXPECT_EQ(unit(161).state, 0);
    }
    EXPECT_FLOAT_EQ(object(161).basePosition[2], -64 * 280.0f);
    EXPECT_EQ(object(161).basePosition[1], 1000.0f);
    EXPECT_EQ(world.smokePool.spawnCursor, 64);
    // The first puff is where the missile started.
    EXPECT_EQ(world.smokePool.items[0].position[2], 0.0f);
    EXPECT_EQ(world.smokePool.items[1].position[2], -280.0f);
    movePlayerMissiles();
    EXPECT_EQ(object(161).visible, 0);
    EXPECT_EQ(unit(161).hitPoints, 0);
    movePlayerMissiles();  // a hidden missile stays put
    EXPECT_FLOAT_EQ(object(161).basePosition[2], -65 * 280.0f);
}

TEST_F(Missile, LocksOnTheAircraftAheadAndTurnsAtMostFiveDegreesAPass) {
    launch(0.0f, 1000.0f, 0.0f);
    putAircraft(74, 1000.0f, 1500.0f, -5000.0f);
    movePlayerMissiles();
    EXPECT_EQ(unit(161).state, 1);
    // Up by 5 degrees and towards +x by 5 (the bearing falls towards +x).
    EXPECT_FLOAT_EQ(object(161).angles[0], 5.0f);
    EXPECT_FLOAT_EQ(object(161).angles[1], -5.0f);
    const double c5 = std::cos(5 * 0.017453292), s5 = std::sin(5 * 0.017453292);
    EXPECT_NEAR(unit(161).headingX, s5 * c5, 1e-5);
    EXPECT_NEAR(unit(161).headingY, s5, 1e-5);
    EXPECT_NEAR(unit(161).headingZ, -c5 * c5, 1e-5);
    EXPECT_NEAR(object(161).basePosition[0], 280 * s5 * c5, 1e-2);

    // It closes on the aircraft and passes within 300 of it.
    double closest = distanceTo(74);
    for (int pass = 2; pass <= 30 && object(161).visible == 1; ++pass) {
        movePlayerMissiles();
        closest = std::min(closest, distanceTo(74));
    }
    EXPECT_LT(closest, 300.0);
}

TEST_F(Missile, OnlyVisibleAircraftWithinTheConeAheadAreTargets) {
    struct Case {
        int candidate;
        bool visible;
        float x, y, z;
        bool locks;
    };
    const Case cases[] = {
        {74, true, 0, 1000, -5000, true},       // straight ahead
        {74, false, 0, 1000, -5000, false},     // hidden
        {74, true, 0, 1000, 5000, false},       // behind
        {74, true, 4000, 1000, -5000, false},   // cosine 0.78: outside the cone
        {74, true, 3700, 1000, -5000, true},    // cosine 0.80
        {100, true, 0, 1000, -5000, false},     // not an aircraft slot
        {93, true, 0, 1000, -5000, true},
        {106, true, 0, 1000, -5000, true},
        {109, true, 0, 1000, -5000, false},
        {207, true, 0, 1000, -5000, true},
    };
    for (const Case& k : cases) {
        resetWorld();
        defineObjects(0, kObjectCount - 1);
        launch(0.0f, 1000.0f, 0.0f);
        putAircraft(k.candidate, k.x, k.y, k.z);
        object(k.candidate).visible = k.visible ? 1 : 0;
        movePlayerMissiles();
        EXPECT_EQ(unit(161).state, k.locks ? 1 : 0) << k.candidate << " " << k.x << " " << k.z;
    }
}

TEST_F(Missile, OfTwoAircraftItSteersForTheOneMoreNearlyAhead) {
    launch(0.0f, 1000.0f, 0.0f);
    putAircraft(80, 2000.0f, 1000.0f, -5000.0f);   // off to +x
    putAircraft(90, -500.0f, 1000.0f, -5000.0f);   // nearly ahead, to -x
    movePlayerMissiles();
    EXPECT_FLOAT_EQ(object(161).angles[1], 5.0f);  // turning towards -x
}

TEST_F(Missile, NoGuidanceAtOrBelowTheGunsHeight) {
    launch(0.0f, 800.0f, 0.0f);
    putAircraft(74, 0.0f, 1500.0f, -5000.0f);
    movePlayerMissiles();
    EXPECT_EQ(unit(161).state, 0);
    EXPECT_EQ(object(161).angles[0], 0.0f);
}

TEST_F(Missile, ExplodesWhereItMeetsTheGround) {
    flattenGround(10);
    launch(2000.0f, 100.0f, -1000.0f);
    unit(161).headingY = -0.6f;
    unit(161).headingZ = -0.8f;
    const int muffled = copyIndex(kEffectExMuffle);
    movePlayerMissiles();  // to y = 100 - 168 = -68
    EXPECT_EQ(object(161).visible, 0);
    EXPECT_EQ(world.groundBlastPool.items[0].active, 1);
    EXPECT_EQ(world.groundBlastPool.items[0].position[1], 90.0f);
    EXPECT_EQ(world.dirtPool.spawnCursor, 6);
    EXPECT_NE(copyIndex(kEffectExMuffle), muffled);
}

}  // namespace
