// Consequences beyond the books: prizes of the drops, hits on the
// emplacement up to the end of the game, blast centres and wrecked looks.
#include <unistd.h>

#include <string>

#include "game/combat/collisions.h"
#include "game/shell/hud.h"
#include "tests/hits/hits_fixture.h"
#include "tests/support/data_dir.h"

namespace {

// All shells here fly along -z, toward the squares' z = 0 plane.
const float kAlong[3] = {0.0f, 0.0f, -1.0f};

// The shell is placed at the end of its move with a -400 z velocity. Each hit test also takes the
// start point as a separate origin.
PoolItem shellAt(float x, float y, float z) {
    PoolItem shell;
    shell.active = 1;
    shell.position[0] = x;
    shell.position[1] = y;
    shell.position[2] = z;
    shell.velocity[2] = -400.0f;
    return shell;
}

}  // namespace

// Toggle 1 gives shield and 0 gives ammunition. Shield 60 becomes 85, and 80 would pass 100 and is
// capped. Ammunition 450 becomes 500 in one case and 550 in the other, against a cap of 500.
TEST_F(Hits, ADropGivesThePrizeItsToggleNamesAtTheMomentOfTheHit) {
    struct Case {
        const char* label;
        bool heavy;
        int drop, toggle, shield, ammo;
        int newShield, newAmmo;
    };
    const Case cases[] = {
        {"shield, capped at 100", false, 212, 1, 80, 50, 100, 50},
        {"shield", true, 213, 1, 60, 50, 85, 50},
        {"ammunition up to the level's load", false, 213, 0, 60, 450, 60, 500},
        {"ammunition beyond it", true, 212, 0, 60, 450, 60, 550},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        SetUp();
        world.dropToggle = int16_t(c.toggle);
        world.shield = c.shield;
        world.gunAmmo = c.ammo;
        world.gunAmmoCap = 500;
        // The countdown starts at 40, so the expected 150 shows that the hit set it.
        world.endCountdown = 40;
        putUnit(c.drop, 0.0f, 300.0f, 0.0f);
        PoolItem shell = shellAt(0.0f, 300.0f, -100.0f);
        const float origin[3] = {0.0f, 300.0f, 300.0f};
        if (c.heavy) hitTestHeavyShell(shell, origin, kAlong);
        else hitTestShell(shell, origin, kAlong);
        EXPECT_EQ(world.shield, c.newShield);
        EXPECT_EQ(world.gunAmmo, c.newAmmo);
        EXPECT_EQ(world.endCountdown, 150);
        EXPECT_EQ(world.objects[c.drop].visible, 0);
        EXPECT_EQ(shell.active, c.heavy ? 0 : 1) << "only a heavy shell is spent on a drop";
    }
}

TEST_F(Hits, TheEmplacementTakesShellsShotsAndOrdnance) {
    // A shell within 300 of the hit centre: one point, no shake.
    PoolItem shell = shellAt(0.0f, 700.0f, 250.0f);
    const float origin[3] = {0.0f, 700.0f, 650.0f};
    hitTestShell(shell, origin, kAlong);
    EXPECT_EQ(shell.active, 0);
    // The shield losses add up through the test: 100 to 99, then 94, then 89.
    EXPECT_EQ(world.shield, 99);
    EXPECT_EQ(world.cameraShake, 0.0f);
    // A heavy shell within 250: five points, the shake and the HUD flash.
    PoolItem heavy = shellAt(0.0f, 700.0f, 200.0f);
    hitTestHeavyShell(heavy, origin, kAlong);
    EXPECT_EQ(world.shield, 94);
    EXPECT_EQ(world.cameraShake, 2.0f);
    EXPECT_EQ(world.hitFlash, 1);
    // Soldiers' shots within 200 only.
    PoolItem shot;
    shot.active = 1;
    shot.position[1] = 800.0f;
    shot.position[2] = 201.0f;
    EXPECT_FALSE(hitTestSoldierShot(shot));
    EXPECT_EQ(shot.active, 1);
    shot.position[2] = 199.0f;
    EXPECT_TRUE(hitTestSoldierShot(shot));
    EXPECT_EQ(shot.active, 0);
    EXPECT_EQ(world.shield, 89);
}

TEST_F(Hits, OrdnanceThatTakesTheLastShieldEndsTheGame150PassesLater) {
    // The level flow writes TidewallOut in the current directory, so the test works inside a
    // temporary folder and changes back at the end.
    TempDir dir;
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    ASSERT_EQ(chdir(dir.path().c_str()), 0);
    world.gameState = 3;
    world.levelNumber = 4;
    world.score = 33;
    world.levelStartScore = 20;
    // The ordnance takes the last 5 shield points. The game then leaves state 3 through the level
    // flow, with the countdown starting at 150.
    world.endCountdown = 150;
    world.shield = 5;
    SceneObject& bomb = world.objects[180];
    bomb.visible = 1;
    bomb.basePosition[1] = 900.0f;
    hitTestEnemyOrdnance(180);
    EXPECT_EQ(bomb.visible, 0);
    EXPECT_EQ(world.shield, 0);
    // The loop stops once the state changes or after 150 passes. The state is still 3 at pass 149
    // and 0 at the end, so the change comes exactly on pass 150.
    for (int pass = 1; pass <= 150 && world.gameState == 3; ++pass) {
        advanceLevelFlow();
        if (pass == 149) {
            EXPECT_EQ(world.gameState, 3);
        }
    }
    EXPECT_EQ(world.gameState, 0);
    // After a leading 0 come the level number 4, the score 33 and the level start score 20.
    EXPECT_EQ(readFile(dir.file("TidewallOut")), "0\r\n4\r\n33\r\n20\r\n");
    ASSERT_EQ(chdir(cwd), 0);
}

TEST_F(Hits, WreckedUnitsChangeTheirLooksAndBlowUpTheirSurroundings) {
    // A heavy shell on a tank's part 0: explosion, blast centre, the wrecked
    // hull and turret, the gun mount knocked to -20.
    uint32_t intact[2] = {0x01000000, 0}, wreck[2] = {0x01000000, 0};
    for (int n : {37, 43}) {
        // Objects 37 and 43 start with the intact shape and hold the wreck as their backup. The
        // hit must swap the backup in.
        world.objects[n].shape = intact;
        world.objects[n].backupShape = wreck;
    }
    putUnit(37, 0.0f, 100.0f, 0.0f, 1, 5);
    PoolItem heavy = shellAt(0.0f, 100.0f, -100.0f);
    const float origin[3] = {0.0f, 100.0f, 300.0f};
    hitTestHeavyShell(heavy, origin, kAlong);
    EXPECT_EQ(world.blastCentre, 37);
    EXPECT_EQ(world.objects[37].shape, wreck);
    EXPECT_EQ(world.objects[43].shape, wreck);
    EXPECT_EQ(world.objects[49].angles[0], -20.0f);
    // The wrecked tank's acceleration is set to -1.
    EXPECT_EQ(world.units[37].acceleration, -1.0f);
    EXPECT_EQ(world.bigExplosionPool.items[0].active, 1);
    EXPECT_EQ(world.bigExplosionPool.items[0].position[2], -100.0f) << "at the shell";

    // A troop helicopter destroyed while its soldiers get out.
    SetUp();
    // The troop helicopter starts in state 11 with 3 hit points, and its four soldier objects are
    // shown. One shell on part 0 must hide all of them.
    putUnit(107, 0.0f, 1000.0f, 0.0f, 3, 11);
    for (int n : {110, 113, 116, 137}) world.objects[n].visible = 1;
    PoolItem shell = shellAt(0.0f, 1000.0f, -100.0f);
    const float high[3] = {0.0f, 1000.0f, 300.0f};
    hitTestShell(shell, high, kAlong);
    EXPECT_EQ(world.blastCentre, 107);
    for (int n : {107, 110, 113, 116, 137}) EXPECT_EQ(world.objects[n].visible, 0) << n;

    // A jet's part 0 also takes its trail objects 203-206.
    SetUp();
    // The shell at x = 0 hits the jet's part 0.
    putUnit(80, 0.0f, 1000.0f, 0.0f, 1, 5);
    for (int n = 203; n <= 206; ++n) world.objects[n].visible = 1;
    PoolItem jetShell = shellAt(0.0f, 1000.0f, -100.0f);
    hitTestShell(jetShell, high, kAlong);
    for (int n = 203; n <= 206; ++n) EXPECT_EQ(world.objects[n].visible, 0) << n;
}

TEST_F(Hits, OneShellHitsTwoOverlappingTargets) {
    // Units 106 (z = 0) and 107 (z = -50) both lie on the shell's path at x = 100, part 2. Each
    // goes from 2 hit points to 1, so hitting the first does not stop the test of the second.
    putUnit(106, 0.0f, 1000.0f, 0.0f, 2, 5);
    putUnit(107, 0.0f, 1000.0f, -50.0f, 2, 5);
    PoolItem shell = shellAt(100.0f, 1000.0f, -100.0f);
    const float origin[3] = {100.0f, 1000.0f, 300.0f};
    hitTestShell(shell, origin, kAlong);
    EXPECT_EQ(world.units[106].hitPoints, 1);
    EXPECT_EQ(world.units[107].hitPoints, 1);
}
