// Soldiers and vehicles: running at a parked tank or APC, a soldier takes
// cover beside it; in front of a moving one it dives aside; otherwise it
// carries on.
#include <gtest/gtest.h>

#include "tests/sim/soldier_fixture.h"

namespace {

using SoldierVehicles = Soldiers;

// A soldier advancing far out (state 6, beyond 2500) at (4000, -3000) along
// `vz` on z, and a vehicle at (4000 + dx, -3000 + dz) with its heading along
// z and its speed.
struct Case {
    const char* what;
    int vehicle;
    float dx, dz, vz, headingZ, speed;
    int wantState;
};

TEST_F(SoldierVehicles, ParkedVehiclesGiveCoverMovingOnesAreDodged) {
    const Case cases[] = {
        {"parked tank ahead", 37, 0.0f, 300.0f, 1.0f, 1.0f, 0.0f, 33},
        {"parked APC ahead", 62, 0.0f, 300.0f, 1.0f, -1.0f, 1.0f, 33},
        {"parked tank behind", 37, 0.0f, -300.0f, 1.0f, 1.0f, 0.0f, 6},
        {"parked tank beyond 400 on x", 38, 400.0f, 100.0f, 1.0f, 1.0f, 0.0f, 6},
        {"parked tank just within 400 on x", 38, 399.0f, 100.0f, 1.0f, 1.0f, 0.0f, 33},
        {"moving tank coming at it", 39, 0.0f, -300.0f, 1.0f, 1.0f, 10.0f, 32},
        {"moving APC coming at it", 61, 0.0f, 300.0f, 1.0f, -1.0f, 1.5f, 32},
        {"moving tank driving away", 39, 0.0f, 300.0f, 1.0f, 1.0f, 10.0f, 6},
        {"moving tank passing beside", 39, 350.0f, 0.0f, 1.0f, 1.0f, 10.0f, 6},
    };
    for (const Case& c : cases) {
        SetUp();
        putSoldier(0, 4000.0f, -3000.0f, 6, 0, 6);
        soldier(0).velocity[2] = c.vz;
        putVehicle(c.vehicle, 4000.0f + c.dx, -3000.0f + c.dz, 0.0f, 4, c.speed);
        unit(c.vehicle).headingX = 0.0f;
        unit(c.vehicle).headingZ = c.headingZ;
        updateSoldiers();
        EXPECT_EQ(record(0).state, c.wantState) << c.what;
        if (c.wantState == 33) {
            EXPECT_EQ(record(0).timer, 1) << c.what;
        }
    }
}

TEST_F(SoldierVehicles, OnlyTheNearestVisibleVehicleCountsAndOnlyWhileAdvancing) {
    // A parked tank farther off and a moving APC nearer, coming at the soldier.
    putSoldier(1, 4000.0f, -3000.0f, 6, 0, 6);
    soldier(1).velocity[2] = 1.0f;
    putVehicle(37, 4000.0f, -2650.0f, 0.0f, 4, 0.0f);
    putVehicle(61, 4000.0f, -3200.0f, 0.0f, 4, 5.0f);
    unit(61).headingZ = 1.0f;
    updateSoldiers();
    EXPECT_EQ(record(1).state, 32);
    // Hidden, the APC is no threat, and the parked tank gives cover.
    putSoldier(1, 4000.0f, -3000.0f, 6, 0, 6);
    soldier(1).velocity[2] = 1.0f;
    object(61).visible = 0;
    updateSoldiers();
    EXPECT_EQ(record(1).state, 33);
    // Firing at the wire, soldiers ignore vehicles.
    putSoldier(1, 4000.0f, -3000.0f, 30, 52, 26);
    record(1).timer = 40;
    object(61).visible = 1;
    updateSoldiers();
    EXPECT_EQ(record(1).state, 30);
}

TEST_F(SoldierVehicles, TakingCoverItDropsOnFrameTwoCrawlsOnceAndGetsUp) {
    putSoldier(2, 4000.0f, -3000.0f, 6, 0, 6);
    soldier(2).velocity[2] = 1.0f;
    putVehicle(40, 4000.0f, -2700.0f, 180.0f, 20, 0.0f);  // a wreck
    updateSoldiers();
    ASSERT_EQ(record(2).state, 33);
    EXPECT_EQ(frame(2), 1);
    updateSoldiers();  // runs on to frame 2
    EXPECT_EQ(record(2).state, 33);
    updateSoldiers();
    ASSERT_EQ(record(2).state, 34);  // even soldier: to the left
    EXPECT_EQ(frame(2), 11);
    EXPECT_EQ(runWhile(2, 34), 6);
    ASSERT_EQ(record(2).state, 36);
    // Frames 17..25 crawling, and up at 25 without a draw.
    seedRandom(3);
    Draws draws{3};
    EXPECT_EQ(runWhile(2, 36), 9);
    EXPECT_EQ(record(2).state, 13);
    EXPECT_EQ(frame(2), 33);
    EXPECT_EQ(drawRandom(), draws.next());
    // Crawling round the gun to the left, at (4000, ~-2700) that is mostly +x.
    EXPECT_GT(soldier(2).velocity[0], 0.5f);
    // After getting up it chooses a heading and resumes its advance (the
    // wreck towed away, so that it does not take cover again).
    object(40).visible = 0;
    runWhile(2, 13);
    EXPECT_EQ(record(2).state, 5);
    updateSoldiers();
    EXPECT_EQ(record(2).state, 6);
}

TEST_F(SoldierVehicles, DivingAsideItDropsOnFrameTwoAndCrawlsAway) {
    putSoldier(3, 4000.0f, -3000.0f, 7, 1, 7);
    soldier(3).velocity[2] = 1.0f;
    putVehicle(41, 4000.0f, -3300.0f, 180.0f, 4, 12.0f);
    unit(41).headingZ = 1.0f;
    seedRandom(seedForDraw(0));
    updateSoldiers();
    ASSERT_EQ(record(3).state, 32);
    EXPECT_EQ(frame(3), 2);
    updateSoldiers();
    EXPECT_EQ(record(3).state, 10);  // odd soldier: to the right
    EXPECT_EQ(frame(3), 11);
}

}  // namespace
