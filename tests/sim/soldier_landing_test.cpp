// How soldiers reach the beach: riding a barge, filing off it and wading
// ashore, or jumping from an APC's rear ramp or a troop helicopter's door;
// and how they are lost with a sunk barge or a destroyed carrier.
#include <vector>

#include <gtest/gtest.h>

#include "game/sim/soldiers.h"
#include "tests/sim/soldier_fixture.h"

namespace {

using SoldierLanding = Soldiers;

// Barge soldiers as the level set-up seats them: two files of four.
void seatBargeSoldiers(int barge) {
    static constexpr float kSeatX[8] = {-80, -80, -80, -80, 80, 80, 80, 80};
    static constexpr float kSeatZ[8] = {-200, 0, 200, 400, -200, 0, 200, 400};
    const float* p = world.objects[barge].basePosition;
    for (int i = 0; i < 8; ++i) {
        const int n = (barge - 11) * 8 + i;
        PoolItem& s = world.soldierPool.items[n];
        s.active = 1;
        s.position[0] = p[0] + kSeatX[i];
        s.position[1] = 40.0f;
        s.position[2] = p[2] + kSeatZ[i];
        world.soldierStates[n].state = 1;
        world.soldierStates[n].nextState = 6;
    }
}

TEST_F(SoldierLanding, BargeSoldiersRideFileOffAndWadeAshore) {
    putBarge(11, 1000.0f, -9000.0f);
    seatBargeSoldiers(11);
    updateSoldiers();
    EXPECT_EQ(z(3), -8600.0f + 30.0f);
    EXPECT_EQ(record(3).state, 1);
    // The barge brakes: the soldiers take one more ride step and leave it.
    unit(11).state = 2;
    updateSoldiers();
    for (int n = 0; n < 8; ++n) EXPECT_EQ(record(n).state, 2) << n;
    // The front soldier is at -8540; 4 a pass until 600 ahead of the barge.
    EXPECT_EQ(runWhile(3, 2), 35);
    EXPECT_EQ(record(3).state, 3);
    EXPECT_EQ(z(3), -8400.0f);
    EXPECT_EQ(record(0).state, 2);  // the rear soldiers are still filing off
    // Wading: y from 40 by 0.5 a pass.
    EXPECT_EQ(runWhile(3, 3), 80);
    EXPECT_EQ(soldier(3).position[1], 0.0f);
    EXPECT_EQ(z(3), -8400.0f + 80 * 4.0f);
    EXPECT_EQ(record(3).state, 5);
    updateSoldiers();
    EXPECT_EQ(record(3).state, 6);  // the advance, as seated
    EXPECT_EQ(soldier(3).position[1], 0.0f);
}

TEST_F(SoldierLanding, ASunkBargeTakesItsSoldiersAboardAndInTheSurf) {
    putBarge(12, 0.0f, -7000.0f);
    object(12).visible = 0;
    world.enemyStrength = 20.0f;
    putSoldier(8, 0.0f, -7000.0f, 1);
    putSoldier(9, 0.0f, -6500.0f, 2);
    putSoldier(10, 0.0f, -6400.0f, 3);
    soldier(10).position[1] = 20.0f;
    putSoldier(11, 0.0f, -6000.0f, 6);  // ashore already
    putSoldier(12, 0.0f, -7000.0f, 1);
    soldier(12).active = 0;  // lost before
    updateSoldiers();
    for (int n : {8, 9, 10}) EXPECT_EQ(soldier(n).active, 0) << n;
    EXPECT_EQ(soldier(11).active, 1);
    EXPECT_EQ(world.enemyStrength, 17.0f);
    EXPECT_EQ(world.score, 3);
    updateSoldiers();
    EXPECT_EQ(world.score, 3);  // booked once
}

// A carrier at (0, y, -2000) whose yaw turns its heading (-sin, -cos).
void placeCarrier(int carrier, float y, float yaw, float hx, float hz) {
    SceneObject& o = world.objects[carrier];
    o.visible = 1;
    o.basePosition[0] = 0.0f;
    o.basePosition[1] = y;
    o.basePosition[2] = -2000.0f;
    o.angles[1] = yaw;
    world.units[carrier].headingX = hx;
    world.units[carrier].headingZ = hz;
    world.units[carrier].hitPoints = 1;
}

void waitAboard(int first, int state) {
    for (int n = first; n < first + 6; ++n) {
        world.soldierStates[n].state = state;
        world.soldierPool.items[n].active = 0;
        world.soldierPool.items[n].scaleX = world.soldierPool.items[n].scaleY = 1.0f;
    }
}

TEST_F(SoldierLanding, CarriersUnloadOutOfTheBackByHowTheyStandToTheGun) {
    struct Case {
        const char* what;
        float yaw, hx, hz;
        bool crawl;               // crawl frames 18..28, else run frames 0..10
        int apcNext[6], heliNext[6];
    };
    const Case cases[] = {
        {"facing the gun", 180.0f, 0.0f, 1.0f, true, {11, 12, 11, 12, 11, 12}, {11, 12, 11, 12, 11, 12}},
        {"back to the gun", 0.0f, 0.0f, -1.0f, false, {5, 5, 5, 5, 5, 5}, {5, 5, 5, 5, 5, 5}},
        {"gun on the left", 90.0f, -1.0f, 0.0f, true, {11, 5, 11, 5, 11, 5}, {5, 12, 5, 12, 5, 12}},
        {"gun on the right", -90.0f, 1.0f, 0.0f, true, {5, 12, 5, 12, 5, 12}, {11, 5, 11, 5, 11, 5}},
    };
    const float apcOffsets[6] = {110, 70, 30, -10, -50, -90};
    const float heliOffsets[6] = {290, 210, 130, 50, -30, -110};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        placeCarrier(62, 0.0f, c.yaw, c.hx, c.hz);
        placeCarrier(107, 400.0f, c.yaw, c.hx, c.hz);
        waitAboard(54, 60);
        waitAboard(72, 61);
        unloadSoldiers(62);
        unloadSoldiers(107);
        for (int i = 0; i < 6; ++i) {
            for (bool apc : {true, false}) {
                const int n = (apc ? 54 : 72) + i;
                const float offset = apc ? apcOffsets[i] : heliOffsets[i];
                SCOPED_TRACE(::testing::Message() << "soldier " << n);
                EXPECT_EQ(soldier(n).active, 1);
                EXPECT_EQ(record(n).state, apc ? 62 : 63);
                EXPECT_EQ(record(n).nextState, apc ? c.apcNext[i] : c.heliNext[i]);
                EXPECT_EQ(record(n).timer, int(offset) - (apc ? 130 : 310));
                EXPECT_EQ(frame(n), (c.crawl ? 18 : 0) + 2 * i);
                EXPECT_EQ(soldier(n).velocity[0], -c.hx);
                EXPECT_EQ(soldier(n).velocity[2], -c.hz);
                EXPECT_EQ(x(n), -c.hx * offset);
                EXPECT_EQ(z(n), -2000.0f - c.hz * offset);
                EXPECT_EQ(soldier(n).position[1], apc ? 40.0f : 130.0f);
                EXPECT_EQ(soldier(n).scaleX, apc ? 0.65f : 1.0f);
            }
        }
        // Once out, a second call changes nothing.
        record(54).timer = 77;
        unloadSoldiers(62);
        EXPECT_EQ(record(54).timer, 77);
    }
}

TEST_F(SoldierLanding, APCTroopsJumpOneAfterAnotherAndLand) {
    placeCarrier(61, 0.0f, 0.0f, 0.0f, -1.0f);  // its back to the gun
    unit(61).state = 20;                         // ramp open
    waitAboard(48, 60);
    std::vector<int> falls(6, 0), lands(6, 0);
    for (int pass = 1; pass <= 60; ++pass) {
        updateSoldiers();
        for (int i = 0; i < 6; ++i) {
            const int n = 48 + i;
            if (!falls[i] && soldier(n).position[1] < 40.0f) falls[i] = pass;
            if (!lands[i] && record(n).state < 60) {
                lands[i] = pass;
                EXPECT_EQ(soldier(n).position[1], 0.0f);
                EXPECT_EQ(record(n).state, 5);
                EXPECT_EQ(record(n).nextState, 6);
                EXPECT_EQ(soldier(n).scaleX, 1.0f);  // grown from 0.65 in seven steps
            }
            if (record(n).state >= 60) {
                // Running jumpers run up to frame 10 and hold it.
                EXPECT_LE(frame(n), 10) << n;
            }
        }
    }
    // The first leaves the pass after the unloading (its timer from -20 takes
    // five steps of 6), the others in turn; each falls 40 at 2.4 a pass (17).
    const std::vector<int> wantFalls = {7, 12, 19, 26, 32, 39};
    EXPECT_EQ(falls, wantFalls);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(lands[i], wantFalls[i] + 16) << i;
    // The jumpers came out at 6 a pass toward +z.
    EXPECT_GT(z(48), -2000.0f + 110.0f);
    EXPECT_EQ(world.enemyStrength, 0.0f);
}

TEST_F(SoldierLanding, CrawlingJumpersKeepCrawling) {
    placeCarrier(106, 338.0f, 180.0f, 0.0f, 1.0f);
    unit(106).state = 11;
    waitAboard(66, 61);
    // 68 above the ground, 2.6 a pass: 27 passes after five of waiting.
    for (int pass = 1; pass <= 40; ++pass) {
        updateSoldiers();
        for (int n = 66; n < 72; ++n)
            if (record(n).state == 63) {
                EXPECT_GE(frame(n), 18) << n;
                EXPECT_LE(frame(n), 32) << n;
            }
    }
    // Soldier 66 started on frame 18, and crawls 18..32 round and round.
    EXPECT_EQ(record(66).state, 11);
}

TEST_F(SoldierLanding, LostWithTheirCarrierSoldiersAreBookedOnce) {
    // An APC destroyed before it unloads, and a helicopter shot down.
    placeCarrier(61, 0.0f, 0.0f, 0.0f, -1.0f);
    placeCarrier(108, 600.0f, 0.0f, 0.0f, -1.0f);
    unit(61).hitPoints = 0;
    unit(108).hitPoints = 0;
    waitAboard(48, 60);
    waitAboard(54, 60);  // APC 62 is not in this level: they wait
    unit(62).hitPoints = 1;  // as the level set-up leaves every record
    waitAboard(78, 61);
    world.enemyStrength = 30.0f;
    updateSoldiers();
    for (int n : {48, 53, 78, 83}) {
        EXPECT_EQ(record(n).state, 25) << n;
        EXPECT_EQ(soldier(n).active, 0) << n;
    }
    EXPECT_EQ(record(54).state, 60);
    EXPECT_EQ(world.enemyStrength, 18.0f);
    EXPECT_EQ(world.score, 12);
    updateSoldiers();
    EXPECT_EQ(world.score, 12);
}

TEST_F(SoldierLanding, JumpersStillInTheAirDieWithTheirCarrier) {
    placeCarrier(63, 0.0f, 180.0f, 0.0f, 1.0f);
    unit(63).state = 20;
    waitAboard(60, 60);
    run(23);  // the first (soldier 60) has landed
    ASSERT_LT(record(60).state, 60);
    ASSERT_EQ(record(61).state, 62);
    // One of the jumpers was already killed by a blast (item freed, booked then).
    soldier(63).active = 0;
    unit(63).hitPoints = 0;
    world.enemyStrength = 10.0f;
    updateSoldiers();
    EXPECT_EQ(soldier(60).active, 1);
    for (int n : {61, 62, 64, 65}) {
        EXPECT_EQ(soldier(n).active, 0) << n;
        EXPECT_EQ(record(n).state, 25) << n;
    }
    EXPECT_EQ(world.enemyStrength, 6.0f);
    EXPECT_EQ(world.score, 4);
}

}  // namespace
