// Flight of shells, heavy shells, enemy missiles and bombs and soldiers'
// shots: gravity, the bounds, the ground and the sea, and what a strike
// leaves behind.
#include <gtest/gtest.h>

#include "game/combat/enemy_ordnance.h"
#include "game/combat/shell_flight.h"
#include "game/combat/soldier_shots.h"
#include "tests/combat/combat_fixture.h"

namespace {

class Flight : public Combat {
protected:
    void SetUp() override {
        Combat::SetUp();
        flattenGround(10);  // ground at 80 everywhere on the map
    }

    static void putItem(PoolItem& item, float x, float y, float z, float vx, float vy, float vz) {
        item.active = 1;
        item.position[0] = x;
        item.position[1] = y;
        item.position[2] = z;
        item.velocity[0] = vx;
        item.velocity[1] = vy;
        item.velocity[2] = vz;
    }

    // Bomb 175 at (x, y, z), falling at `fall` a pass with no forward speed.
    static void putBomb(float x, float y, float z, float fall) {
        object(175).visible = 1;
        putHome(175, x, y, z);
        unit(175).headingX = 0.0f;
        unit(175).headingZ = -1.0f;
        unit(175).speed = 0.0f;
        unit(175).acceleration = fall;
    }
};

TEST_F(Flight, AShellMovesItsWholeStepAndFallsByGravity) {
    PoolItem& s = world.shellPool.items[3];
    putItem(s, 100.0f, 1000.0f, 0.0f, 0.0f, 0.0f, -400.0f);
    moveShells();
    EXPECT_FLOAT_EQ(s.position[2], -400.0f);
    EXPECT_FLOAT_EQ(s.position[1], 1000.0f);
    EXPECT_FLOAT_EQ(s.velocity[1], -0.16f);
    moveShells();
    EXPECT_FLOAT_EQ(s.position[1], 1000.0f - 0.16f);
    EXPECT_FLOAT_EQ(s.velocity[1], -0.32f);
}

TEST_F(Flight, AShellBurstsOnTheMapButOnlyVanishesBeyondIt) {
    struct Case {
        float x, y, z, vy;
        bool gone;
        bool burst;
    };
    const Case cases[] = {
        {1000, 90, -2000, -20, true, true},      // below the sand at 80: burst on the ground
        {1000, 100, -2000, -10, false, false},   // still above it
        {0, 10, -7600, -20, true, false},        // beyond the map's edge: below 0, no burst
        {0, 50, -7600, -20, false, false},       // beyond the edge, above 0: flies on
        {15000, 50, 0, -20, false, false},       // |x| at the edge counts as beyond it
        {25001, 5000, 0, 0, true, false},        // out of bounds
        {0, 10001, 0, 0, true, false},           // too high
    };
    for (const Case& k : cases) {
        world.shellBurstPool = {};
        PoolItem& s = world.shellPool.items[0];
        putItem(s, k.x, k.y, k.z, 0.0f, k.vy, 0.0f);
        moveShells();
        EXPECT_EQ(s.active, k.gone ? 0 : 1) << k.x << " " << k.y << " " << k.z;
        const PoolItem& burst = world.shellBurstPool.items[0];
        EXPECT_EQ(burst.active, k.burst ? 1 : 0) << k.x << " " << k.y << " " << k.z;
        if (k.burst) {
            EXPECT_EQ(burst.position[0], k.x);
            EXPECT_EQ(burst.position[1], 80.0f);  // on the ground, not where the shell went
            EXPECT_EQ(burst.position[2], k.z);
        }
    }
}

TEST_F(Flight, AShellAcrossTheBeachIsGoneAfter63PassesAndOneFiredUpwardAbove10000) {
    PoolItem& across = world.shellPool.items[0];
    putItem(across, 0.0f, 5000.0f, 0.0f, 400.0f, 0.0f, 0.0f);
    int passes = 0;
    while (across.active == 1 && passes < 200) {
        moveShells();
        ++passes;
    }
    EXPECT_EQ(passes, 63);  // x = 25200

    PoolItem& up = world.shellPool.items[1];
    putItem(up, 0.0f, 800.0f, 0.0f, 0.0f, 400.0f, 0.0f);
    passes = 0;
    while (up.active == 1 && passes < 200) {
        moveShells();
        ++passes;
    }
    // y after k passes: 800 + 400k - 0.08 k (k - 1): 9959.52 after 23, 10355.84 after 24.
    EXPECT_EQ(passes, 24);
}

TEST_F(Flight, AHeavyShellExplodesOnLandSplashesOnTheSeaAndVanishesFarOut) {
    struct Case {
        float x, y, z;
        bool gone, blast, dirt, splash;
        float effectY;
    };
    const Case cases[] = {
        {2000, 75, -2000, true, true, true, false, 90},       // below the sand, far from the gun
        {100, 75, -300, true, true, false, false, 90},        // at the gun: no dirt
        {2000, 85, -2000, false, false, false, false, 0},     // still above the sand
        {500, 75, -6000, true, false, false, true, 90},       // in the shallows of the map
        {500, -5, -20000, true, false, false, true, 10},      // the open sea at height 0
        {15500, 5, -2000, false, false, false, false, 0},     // beside the map: not yet below 0
        {15500, -5, -2000, true, false, false, false, 0},     // ... gone below 0, no blast
        {0, 8001, 0, true, false, false, false, 0},           // too high
    };
    for (const Case& k : cases) {
        world.groundBlastPool = {};
        world.splashPool = {};
        world.dirtPool = {};
        const int muffled = copyIndex(kEffectExMuffle);
        PoolItem& s = world.heavyShellPool.items[1];
        putItem(s, k.x, k.y + 10.0f, k.z, 0.0f, -10.0f, 0.0f);
        moveHeavyShells();
        const std::string where = std::to_string(k.x) + " " + std::to_string(k.z);
        EXPECT_EQ(s.active, k.gone ? 0 : 1) << where;
        EXPECT_EQ(world.groundBlastPool.items[0].active, k.blast ? 1 : 0) << where;
        EXPECT_EQ(copyIndex(kEffectExMuffle) != muffled, k.blast) << where;
        EXPECT_EQ(world.dirtPool.spawnCursor, k.dirt ? 6 : 0) << where;
        EXPECT_EQ(world.splashPool.items[0].active, k.splash ? 1 : 0) << where;
        if (k.blast) {
            EXPECT_EQ(world.groundBlastPool.items[0].position[1], k.effectY) << where;
        }
        if (k.splash) {
            EXPECT_EQ(world.splashPool.items[0].position[1], k.effectY) << where;
        }
    }
}

TEST_F(Flight, ABombKeepsItsForwardSpeedLosingOneAPassAndFallsFaster) {
    putBomb(0.0f, 5000.0f, -3000.0f, 0.0f);
    unit(175).headingZ = 1.0f;
    unit(175).speed = 2.0f;
    const float z[] = {-2998, -2997, -2997};
    const float y[] = {5000, 4998.5f, 4995.5f};
    for (int pass = 0; pass < 3; ++pass) {
        moveEnemyOrdnance();
        EXPECT_EQ(object(175).basePosition[2], z[pass]);
        EXPECT_EQ(object(175).basePosition[1], y[pass]);
    }
    EXPECT_EQ(unit(175).speed, 0.0f);
    EXPECT_EQ(unit(175).acceleration, -4.5f);
}

TEST_F(Flight, ABombOnLandSoundsByItsDistanceFromTheGun) {
    struct Case {
        float x, z;
        SoundEffect sound;
    };
    const Case cases[] = {
        {1000, -200, kEffectExClose}, {-600, 900, kEffectExClose},   {3999, 0, kEffectExFar},
        {1500, -3999, kEffectExFar},  {4000, -100, kEffectExMuffle}, {-9000, 2000, kEffectExMuffle},
    };
    for (const Case& k : cases) {
        world.groundBlastPool = {};
        int before[3] = {copyIndex(kEffectExClose), copyIndex(kEffectExFar), copyIndex(kEffectExMuffle)};
        const int dirtBefore = world.dirtPool.spawnCursor;
        putBomb(k.x, 85.0f, k.z, -10.0f);
        moveEnemyOrdnance();
        EXPECT_EQ(object(175).visible, 0);
        const PoolItem& blast = world.groundBlastPool.items[0];
        EXPECT_EQ(blast.active, 1);
        EXPECT_EQ(blast.position[1], 90.0f);
        const SoundEffect effects[3] = {kEffectExClose, kEffectExFar, kEffectExMuffle};
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(copyIndex(effects[i]) != before[i], effects[i] == k.sound) << k.x << " " << k.z;
        EXPECT_EQ(world.dirtPool.spawnCursor, (dirtBefore + 6) % 36);
    }
}

TEST_F(Flight, ABombOnTheGunCostsShieldWithoutAnExplosionAndOneOnTheSeaSplashes) {
    world.shield = 50;
    const int close = copyIndex(kEffectExClose);
    putBomb(200.0f, 85.0f, -200.0f, -10.0f);  // 283 from the origin
    moveEnemyOrdnance();
    EXPECT_EQ(object(175).visible, 0);
    EXPECT_EQ(world.shield, 45);
    EXPECT_EQ(world.cameraShake, 2.0f);
    EXPECT_EQ(world.groundBlastPool.items[0].active, 0);
    EXPECT_EQ(copyIndex(kEffectExClose), close);
    EXPECT_EQ(world.dirtPool.spawnCursor, 0);

    putBomb(300.0f, 85.0f, -300.0f, -10.0f);  // 424 away: a blast, still no dirt
    moveEnemyOrdnance();
    EXPECT_EQ(world.shield, 45);
    EXPECT_EQ(world.groundBlastPool.items[0].active, 1);
    EXPECT_EQ(world.dirtPool.spawnCursor, 0);

    putBomb(300.0f, 85.0f, -5000.0f, -10.0f);  // the shore line is water
    moveEnemyOrdnance();
    EXPECT_EQ(world.splashPool.items[0].active, 1);
    EXPECT_EQ(world.splashPool.items[0].position[1], 90.0f);
    EXPECT_EQ(world.groundBlastPool.spawnCursor, 1);
}

TEST_F(Flight, AnEnemyMissileFliesAHundredPassesWithItsTrailAhead) {
    object(170).visible = 1;
    putHome(170, 0.0f, 3000.0f, -9000.0f);
    unit(170).headingZ = 1.0f;
    unit(170).hitPoints = 100;
    world.textures[235 + 7].frame = 9;
    moveEnemyOrdnance();
    const PoolItem& trail = world.trailPool.items[7];
    EXPECT_EQ(trail.active, 1);
    EXPECT_EQ(world.textures[235 + 7].frame, 2);
    EXPECT_EQ(trail.position[2], -8800.0f);  // 200 ahead of where the missile was
    EXPECT_EQ(object(170).basePosition[2], -8720.0f);
    world.textures[235 + 7].frame = 3;
    for (int pass = 2; pass <= 99; ++pass) moveEnemyOrdnance();
    EXPECT_EQ(object(170).visible, 1);
    EXPECT_EQ(world.textures[235 + 7].frame, 3);  // an active trail keeps its animation
    moveEnemyOrdnance();
    EXPECT_EQ(object(170).visible, 0);
    EXPECT_EQ(trail.active, 0);
}

TEST_F(Flight, ASoldiersShotFallsAndFlashesWhereItMeetsTheGround) {
    PoolItem& shot = world.soldierShotPool.items[2];
    putItem(shot, 100.0f, 500.0f, -1000.0f, 0.0f, 10.0f, 5.0f);
    moveSoldierShots();
    EXPECT_EQ(shot.velocity[1], 9.0f);  // gravity first
    EXPECT_EQ(shot.position[1], 509.0f);
    EXPECT_EQ(shot.position[2], -995.0f);

    putItem(shot, 100.0f, 80.5f, -1000.0f, 0.0f, 0.0f, 0.0f);
    moveSoldierShots();
    EXPECT_EQ(shot.active, 0);
    const PoolItem& flash = world.impactPool.items[0];
    EXPECT_EQ(flash.active, 1);
    EXPECT_EQ(flash.scaleX, 4.0f);
    EXPECT_EQ(flash.position[1], 80.0f);

    // Off the map the ground reads as the sea at 0.
    putItem(shot, 100.0f, 5.0f, -9000.0f, 0.0f, -10.0f, 0.0f);
    moveSoldierShots();
    EXPECT_EQ(shot.active, 0);
    EXPECT_EQ(world.impactPool.items[1].position[1], 0.0f);
}

}  // namespace
