// Soldiers on the beach: the heading they choose by their distance from the
// gun, the advance in stages (6, 7, 8) to the last stand within 600, the
// random turns into dives, poses and throws, and the poses' frame cycles.
#include <cmath>

#include <gtest/gtest.h>

#include "tests/sim/soldier_fixture.h"

namespace {

using SoldierAdvance = Soldiers;

TEST_F(SoldierAdvance, NearerThan2500HeadsForTheGunFartherForARandomPoint) {
    struct Case {
        float x, z;
        bool random;
    };
    const Case cases[] = {{2499.0f, 0.0f, false}, {0.0f, -2499.0f, false}, {-1500.0f, 1999.0f, false},
                          {2500.0f, 0.0f, true},  {0.0f, -2500.0f, true},  {1800.0f, -1800.0f, true}};
    for (const Case& c : cases) {
        SetUp();
        putSoldier(4, c.x, c.z, 5, 3, 7);
        seedRandom(4242);
        Draws draws{4242};
        updateSoldiers();
        float tx = 0.0f, tz = 0.0f;
        if (c.random) {
            tx = float((draws.next() >> 3) - 2048);
            tz = float((draws.next() >> 3) - 2048);
        }
        const double dx = tx - c.x, dz = tz - c.z, length = std::sqrt(dx * dx + dz * dz);
        EXPECT_NEAR(soldier(4).velocity[0], dx / length, 1e-6) << c.x << " " << c.z;
        EXPECT_NEAR(soldier(4).velocity[2], dz / length, 1e-6) << c.x << " " << c.z;
        // Off to nextState with the run advanced, four units along the new way.
        EXPECT_EQ(record(4).state, 7);
        EXPECT_EQ(frame(4), 4);
        EXPECT_NEAR(x(4), c.x + 4.0 * dx / length, 1e-3);
        EXPECT_NEAR(z(4), c.z + 4.0 * dz / length, 1e-3);
        // Exactly the draws of the choice were taken.
        EXPECT_EQ(drawRandom(), draws.next()) << c.x << " " << c.z;
    }
}

TEST_F(SoldierAdvance, RunsInStagesAt2500And1200) {
    // Far out the soldier only runs; within 2500 on both axes it turns and
    // advances (7), within 1200 it turns again and closes in (8).
    putSoldier(0, 2600.0f, -100.0f, 6, 0, 6);
    soldier(0).velocity[0] = -1.0f;
    // The 26th pass still sees x = 2500; the 27th sees 2496.
    EXPECT_EQ(runWhile(0, 6), 27);
    EXPECT_EQ(record(0).state, 5);
    EXPECT_EQ(record(0).nextState, 7);
    // Within 1200 state 7 hands over to 8 through a fresh heading.
    putSoldier(1, 1199.0f, 1199.0f, 7, 5, 7);
    updateSoldiers();
    EXPECT_EQ(record(1).state, 5);
    EXPECT_EQ(record(1).nextState, 8);
    EXPECT_EQ(frame(1), 5);  // no run step on the hand-over
    updateSoldiers();
    EXPECT_EQ(record(1).state, 8);
}

TEST_F(SoldierAdvance, TheRandomTurnsHappenOnTheirFramesOnly) {
    struct Case {
        int n, state, frame, draw;
        int wantState, wantFrame;
        bool stops;  // velocity 0
    };
    // Draws are given as the value before the shift (>> 11 in 7 and 8, >> 13 in 26).
    const Case cases[] = {
        {2, 7, 2, 2 << 11, 9, 11, false},   {3, 7, 2, 2 << 11, 10, 11, false},   // prone, by even or odd n
        {2, 7, 8, 4 << 11, 18, 47, true},   {2, 7, 3, 2 << 11, 7, 4, false},     // stand; wrong frame: runs on
        {2, 7, 2, 3 << 11, 7, 3, false},                                        // wrong draw
        {2, 8, 2, 2 << 11, 9, 11, false},   {2, 8, 8, 4 << 11, 18, 47, true},
        {2, 8, 1, 6 << 11, 14, 41, true},   {2, 8, 0, 8 << 11, 17, 53, true},
        {2, 8, 0, 6 << 11, 8, 1, false},    {2, 8, 10, 8 << 11, 8, 0, false},    // the cycle wraps after 10
        {2, 26, 1, 1 << 13, 27, 41, true},  {2, 26, 1, 2 << 13, 27, 41, true},
        {2, 26, 8, 0, 29, 47, true},        {2, 26, 0, 3 << 13, 31, 53, true},
        {2, 26, 8, 1 << 13, 26, 9, false},
    };
    for (const Case& c : cases) {
        SetUp();
        // 2000 from the gun on x: beyond 1200 and 600, still inside 2500.
        putSoldier(c.n, 2000.0f, 0.0f, c.state, c.frame, c.state);
        soldier(c.n).velocity[0] = -1.0f;
        seedRandom(seedForDraw(c.draw));
        updateSoldiers();
        SCOPED_TRACE(::testing::Message() << "state " << c.state << " frame " << c.frame << " draw " << c.draw);
        EXPECT_EQ(record(c.n).state, c.wantState);
        EXPECT_EQ(frame(c.n), c.wantFrame);
        EXPECT_EQ(soldier(c.n).velocity[0], c.stops ? 0.0f : -1.0f);
        if (c.wantState == 31) {
            EXPECT_EQ(record(c.n).timer, 90);
        }
    }
}

TEST_F(SoldierAdvance, WithinSixHundredItStopsAdvancingForGoodAndFights) {
    for (uint32_t seed : {1u, 2u, 3u, 99u, 12345u}) {
        SetUp();
        putSoldier(0, 599.0f, -450.0f, 8, 0, 8);
        soldier(0).velocity[0] = -0.8f;
        soldier(0).velocity[2] = 0.6f;
        seedRandom(seed);
        updateSoldiers();
        ASSERT_EQ(record(0).state, 26);
        EXPECT_EQ(record(0).nextState, 26);
        int settled = -1;
        for (int pass = 0; pass < 3000; ++pass) {
            updateSoldiers();
            const int s = record(0).state;
            ASSERT_GE(s, 26) << "seed " << seed << " pass " << pass;
            ASSERT_LE(s, 31) << "seed " << seed << " pass " << pass;
            if (settled < 0 && (s == 28 || s == 30 || s == 31)) settled = s;
            if (settled >= 0) {
                ASSERT_EQ(s, settled) << "seed " << seed;  // it never leaves its pose
            }
        }
        EXPECT_GE(settled, 0) << "seed " << seed;
        EXPECT_EQ(soldier(0).velocity[0], 0.0f);
        EXPECT_EQ(soldier(0).velocity[2], 0.0f);
    }
}

TEST_F(SoldierAdvance, PosesRunThroughTheirFramesAndBackToARun) {
    struct Case {
        int state, frame;
        int passes;  // until the soldier chooses a heading again
        int endFrame;
        int shots;   // muzzle flashes
        int grenades;
    };
    const Case cases[] = {
        {14, 41, 5 + 60 + 6, 1, 1, 0},  // kneel 41..46, 60 frames firing, rise 46..40
        {18, 47, 5 + 60 + 6, 9, 1, 0},  // stand 47..52, fire, lower 52..46
        {17, 53, 22, 0, 0, 1},          // throw 53..74, released at 64
        {13, 33, 8, 8, 0, 0},           // get up 33..40
    };
    for (const Case& c : cases) {
        SetUp();
        world.shield = 100;
        putSoldier(6, 1000.0f, 1000.0f, c.state, c.frame, 8);
        seedRandom(7);
        int passes = 0;
        while (record(6).state != 5 && passes < 500) updateSoldiers(), ++passes;
        SCOPED_TRACE(::testing::Message() << "state " << c.state);
        EXPECT_EQ(passes, c.passes);
        EXPECT_EQ(frame(6), c.endFrame);
        EXPECT_EQ(world.muzzleFlashPool.spawnCursor, c.shots);
        EXPECT_EQ(world.soldierShotPool.spawnCursor, c.grenades);
        // The pose held the soldier in place.
        EXPECT_EQ(x(6), 1000.0f);
        EXPECT_EQ(z(6), 1000.0f);
    }
}

TEST_F(SoldierAdvance, DropsProneAndCrawlsRoundTheGunUntilADrawLetsItUp) {
    putSoldier(2, 1000.0f, 0.0f, 9, 11, 7);
    EXPECT_EQ(runWhile(2, 9), 6);  // frames 12..17
    ASSERT_EQ(record(2).state, 11);
    EXPECT_EQ(frame(2), 17);
    // Crawling left round the gun: at (1000, 0) that is +z.
    updateSoldiers();
    EXPECT_EQ(frame(2), 18);
    EXPECT_NEAR(soldier(2).velocity[0], 0.0f, 1e-6);
    EXPECT_NEAR(soldier(2).velocity[2], 1.0f, 1e-6);
    EXPECT_NEAR(z(2), 4.0f, 1e-4);
    // Odd soldiers crawl right (-z here); the crawl cycle wraps 32 -> 18.
    putSoldier(3, 1000.0f, 0.0f, 12, 32, 7);
    seedRandom(1);
    updateSoldiers();
    EXPECT_EQ(frame(3), 18);
    EXPECT_NEAR(soldier(3).velocity[2], -1.0f, 1e-6);
    // On frame 25 a draw above 28000 gets it up; 28000 itself does not.
    for (int draw : {28000, 28001}) {
        putSoldier(3, 1000.0f, 0.0f, 12, 25, 7);
        seedRandom(seedForDraw(draw));
        updateSoldiers();
        EXPECT_EQ(record(3).state, draw > 28000 ? 13 : 12) << draw;
        EXPECT_EQ(frame(3), draw > 28000 ? 33 : 26) << draw;
    }
}

}  // namespace
