// Air support: a strike drops 24 bombs on the beach, and so does the next.
#include "game/combat/collisions.h"
#include "game/shell/aiming.h"
#include "game/shell/random.h"
#include "tests/hits/hits_fixture.h"

TEST_F(Hits, EveryStrikeDrops24BombsOnTheBeach) {
    seedRandom(1234);
    for (int strike = 0; strike < 2; ++strike) {
        SCOPED_TRACE(strike);
        world.airSupportReady = 1;
        callAirSupport();
        EXPECT_EQ(world.airSupportTimer, 500);
        int bombs = 0, passes = 0;
        while (world.airSupportTimer > 0 && passes < 1000) {
            const int before = world.groundBlastPool.spawnCursor;
            runAirSupport();
            ++passes;
            if (world.groundBlastPool.spawnCursor == before) continue;
            ++bombs;
            const PoolItem& blast = world.groundBlastPool.items[before];
            EXPECT_GE(blast.position[0], -2048.0f);
            EXPECT_LE(blast.position[0], 2047.0f);
            EXPECT_GE(blast.position[2], -5000.0f);
            EXPECT_LE(blast.position[2], -905.0f);
            EXPECT_EQ(blast.position[1], 10.0f);
        }
        // Bombs fall only in the last 200 passes, one in four on average:
        // the 24th ends the strike early.
        EXPECT_EQ(bombs, 24);
        EXPECT_GT(passes, 300);
        EXPECT_LT(passes, 500);
    }
}

TEST_F(Hits, BombsKillTheSoldiersAroundThemAndThrowThemFar) {
    seedRandom(99);
    world.airSupportTimer = 199;
    // Wherever the first bomb falls, a soldier stands 100 from it.
    uint32_t seed = world.randSeed;
    int bomb = 0;
    for (;;) {
        world.randSeed = seed;
        runAirSupport();
        if (world.airSupportBombCount == 1) break;
        seed = world.randSeed;
        world.airSupportTimer = 199;
        ++bomb;
        ASSERT_LT(bomb, 100);
    }
    const PoolItem& blast = world.groundBlastPool.items[0];
    world.randSeed = seed;
    world.airSupportTimer = 199;
    world.airSupportBombCount = 0;
    PoolItem& soldier = world.soldierPool.items[30];
    soldier.active = 1;
    soldier.position[0] = blast.position[0] + 100.0f;
    soldier.position[2] = blast.position[2];
    world.soldierStates[30].state = 7;
    runAirSupport();
    EXPECT_EQ(soldier.active, 0);
    EXPECT_EQ(world.units[157].target[0], 100.0f * 0.1f);
    EXPECT_EQ(world.score, 1);
}
