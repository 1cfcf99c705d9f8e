// How soldiers die: the fall that fits the pose they were shot in, bodies
// cleared when the player looks up, and burning soldiers with the mark that
// follows them, sinks and fades.
#include <cmath>

#include <gtest/gtest.h>

#include "tests/sim/soldier_fixture.h"

namespace {

using SoldierDeath = Soldiers;

TEST_F(SoldierDeath, AShotSoldierFallsByThePoseItWasHitIn) {
    struct Case {
        int savedState;
        int fallState, firstFrame, fallPasses;
    };
    const Case cases[] = {
        {11, 23, 94, 11}, {12, 23, 94, 11},                                        // crawling: dies prone
        {18, 24, 106, 11}, {19, 24, 106, 11}, {20, 24, 106, 11},                   // standing to fire
        {29, 24, 106, 11}, {30, 24, 106, 11},
        {6, 22, 75, 18}, {8, 22, 75, 18}, {15, 22, 75, 18}, {28, 22, 75, 18},      // anything else: falls running
        {31, 22, 75, 18}, {37, 22, 75, 18},
    };
    for (const Case& c : cases) {
        SetUp();
        putSoldier(7, 900.0f, -900.0f, 21, 5, c.savedState);
        soldier(7).velocity[0] = 0.6f;
        soldier(7).velocity[2] = 0.8f;
        updateSoldiers();
        SCOPED_TRACE(::testing::Message() << "saved state " << c.savedState);
        EXPECT_EQ(record(7).state, c.fallState);
        EXPECT_EQ(frame(7), c.firstFrame);
        EXPECT_EQ(runWhile(7, c.fallState), c.fallPasses);
        EXPECT_EQ(record(7).state, 25);
        EXPECT_EQ(frame(7), c.firstFrame + c.fallPasses);
        // It fell where it was hit.
        EXPECT_EQ(x(7), 900.0f);
        EXPECT_EQ(z(7), -900.0f);
        EXPECT_EQ(soldier(7).active, 1);
    }
}

TEST_F(SoldierDeath, BodiesAreClearedOnceTheGunPitchExceedsTwenty) {
    putSoldier(1, 500.0f, 500.0f, 25, 93);
    putSoldier(2, 600.0f, 500.0f, 25, 105);
    world.gunPitch = 20.0f;
    run(10);
    EXPECT_EQ(soldier(1).active, 1);
    EXPECT_EQ(soldier(2).active, 1);
    EXPECT_EQ(frame(1), 93);
    world.gunPitch = 20.001f;
    updateSoldiers();
    EXPECT_EQ(soldier(1).active, 0);
    EXPECT_EQ(soldier(2).active, 0);
    // Lowering the gun does not bring them back.
    world.gunPitch = -10.0f;
    updateSoldiers();
    EXPECT_EQ(soldier(1).active, 0);
}

// A burning soldier with mark 3 (as a blast leaves it).
void light(int n, int state, int frame, int lives) {
    world.soldierStates[n].state = state;
    world.soldierStates[n].timer = lives;
    world.soldierStates[n].markIndex = 3;
    world.textures[247 + n].frame = uint16_t(frame);
    PoolItem& mark = world.soldierMarkPool.items[3];
    mark.active = 1;
    mark.scaleX = 0.25f;
    mark.scaleY = 0.5f;
}

TEST_F(SoldierDeath, ABurningKneelerFallsCrawlsAndGetsUpToRun) {
    putSoldier(4, 1000.0f, -600.0f, 0);
    light(4, 38, 46, 3);
    EXPECT_EQ(runWhile(4, 38), 6);  // frames 45..40
    ASSERT_EQ(record(4).state, 39);
    EXPECT_EQ(frame(4), 11);
    EXPECT_EQ(runWhile(4, 39), 3);  // 13, 15, 17
    ASSERT_EQ(record(4).state, 40);  // even soldier: crawls left
    EXPECT_EQ(frame(4), 18);
    // Two frames a pass, eight units a pass round the gun, the mark above it.
    run(3);
    EXPECT_EQ(frame(4), 24);
    const PoolItem& mark = world.soldierMarkPool.items[3];
    EXPECT_NEAR(mark.position[0], x(4) - 2.0f, 1e-3);
    EXPECT_NEAR(mark.position[1], 80.0f, 1e-3);
    EXPECT_NEAR(mark.position[2], z(4) + 2.0f, 1e-3);
    // On frame 26 a draw below 16000 costs a life and gets it up.
    updateSoldiers();
    ASSERT_EQ(frame(4), 26);
    seedRandom(seedForDraw(15999));
    updateSoldiers();
    EXPECT_EQ(record(4).state, 42);
    EXPECT_EQ(record(4).timer, 2);
    EXPECT_EQ(frame(4), 33);
    EXPECT_EQ(runWhile(4, 42), 4);  // 35, 37, 39, 41
    EXPECT_EQ(record(4).state, 43);
    EXPECT_EQ(frame(4), 8);
    // It runs off: near the gun, straight at it.
    updateSoldiers();
    EXPECT_EQ(record(4).state, 44);
    EXPECT_EQ(frame(4), 10);
}

TEST_F(SoldierDeath, TheBurningCrawlDecidesOnlyOnFrame26) {
    struct Case {
        int frame, draw, lives;
        int wantState, wantFrame, wantLives;
    };
    const Case cases[] = {
        {26, 16000, 2, 41, 28, 2},  // no life lost
        {26, 15999, 1, 47, 94, 0},  // the last life: dies prone
        {24, 0, 1, 41, 26, 1},      // not yet the frame
        {32, 0, 1, 41, 18, 1},      // the cycle wraps 34 -> 18
    };
    for (const Case& c : cases) {
        SetUp();
        putSoldier(5, -700.0f, 700.0f, 0);  // odd: crawls right
        light(5, 41, c.frame, c.lives);
        seedRandom(seedForDraw(c.draw));
        updateSoldiers();
        SCOPED_TRACE(::testing::Message() << "frame " << c.frame << " draw " << c.draw);
        EXPECT_EQ(record(5).state, c.wantState);
        EXPECT_EQ(frame(5), c.wantFrame);
        EXPECT_EQ(record(5).timer, c.wantLives);
    }
}

TEST_F(SoldierDeath, ABurningRunnerFallsAgainOrDiesAndItsMarkSinksAndFades) {
    // On frame 4 of its run: a life lost; a draw above 16000 throws it down.
    putSoldier(6, 1500.0f, 0.0f, 0);
    light(6, 44, 2, 3);
    seedRandom(seedForDraw(16001));
    updateSoldiers();
    EXPECT_EQ(record(6).state, 39);
    EXPECT_EQ(frame(6), 11);
    EXPECT_EQ(record(6).timer, 2);

    // The last life: it falls running and dies; the mark sinks 3.68 a pass.
    putSoldier(6, 1500.0f, 0.0f, 0);
    light(6, 44, 2, 1);
    soldier(6).velocity[0] = -1.0f;
    updateSoldiers();
    ASSERT_EQ(record(6).state, 46);
    EXPECT_EQ(frame(6), 75);
    // From state 46 on the mark no longer rises with the soldier: it sinks.
    const float markY = world.soldierMarkPool.items[3].position[1];
    EXPECT_EQ(runWhile(6, 46), 18);  // 76..93
    EXPECT_EQ(record(6).state, 48);
    EXPECT_NEAR(world.soldierMarkPool.items[3].position[1], markY - 18 * 3.68f, 1e-3);
    EXPECT_NEAR(world.soldierMarkPool.items[3].position[0], x(6) - 2.0f, 1e-3);
    EXPECT_EQ(soldier(6).velocity[0], 0.0f);
    const float diedAt = x(6);
    // The mark narrows by 0.01 a pass and goes below 0.02 in the 49th.
    EXPECT_EQ(runWhile(6, 48), 49);
    EXPECT_EQ(record(6).state, 25);
    EXPECT_EQ(world.soldierMarkPool.items[3].active, 0);
    EXPECT_EQ(x(6), diedAt);
    EXPECT_EQ(soldier(6).active, 1);  // a body like any other
}

TEST_F(SoldierDeath, AGrenadierSetOnFireRunsFromFrameZero) {
    putSoldier(8, 2600.0f, 0.0f, 0);
    light(8, 45, 60, 2);
    updateSoldiers();
    EXPECT_EQ(record(8).state, 43);
    EXPECT_EQ(frame(8), 0);
    // Beyond 2500 it runs for a random point within 1024 of the gun.
    seedRandom(99);
    Draws draws{99};
    updateSoldiers();
    const float tx = float((draws.next() >> 4) - 1024), tz = float((draws.next() >> 4) - 1024);
    const float dx = tx - 2600.0f, dz = tz, length = std::sqrt(dx * dx + dz * dz);
    EXPECT_NEAR(soldier(8).velocity[0], dx / length, 1e-6);
    EXPECT_NEAR(soldier(8).velocity[2], dz / length, 1e-6);
    EXPECT_NEAR(x(8), 2600.0f + 8.0f * dx / length, 1e-3);
    EXPECT_EQ(frame(8), 2);
    EXPECT_EQ(record(8).state, 44);
}

}  // namespace
