// The firing step: every request becomes its shot with muzzle, flash, sound
// and ammunition; the recoil of the three weapons; the units' shots and the
// crash countdown.
#include <gtest/gtest.h>

#include "game/combat/firing_step.h"
#include "game/combat/player_weapons.h"
#include "game/combat/unit_weapons.h"
#include "game/combat/weapon_recoil.h"
#include "game/shell/random.h"
#include "tests/combat/combat_fixture.h"

namespace {

using Firing = Combat;

// Barrel 9 fires from 30 units to the -x side of the gun at height 800, with its muzzle 221 along
// the forward axis. At yaw 0 the shell therefore starts at (-30, 800, -221), moves 400 a pass
// along -z at scale 1.5, and the flash appears at the same muzzle z.
TEST_F(Firing, TwinGunShellLeavesEachBarrelAlongTheGun) {
    // Yaw 0, pitch 0: forward is -z, the side axis +x.
    world.gunAmmo = 10;
    unit(9).fireRequest = 1;
    fireRequestedShots();
    EXPECT_EQ(unit(9).fireRequest, 0);
    EXPECT_EQ(shell(0).active, 1);
    EXPECT_FLOAT_EQ(shell(0).position[0], -30.0f);
    EXPECT_FLOAT_EQ(shell(0).position[1], 800.0f);
    EXPECT_FLOAT_EQ(shell(0).position[2], -221.0f);
    EXPECT_FLOAT_EQ(shell(0).velocity[2], -400.0f);
    EXPECT_EQ(shell(0).scaleX, 1.5f);
    EXPECT_EQ(world.muzzleFlashPool.items[0].active, 1);
    EXPECT_FLOAT_EQ(world.muzzleFlashPool.items[0].position[2], -221.0f);
    EXPECT_EQ(world.gunAmmo, 9);

    // Turned to yaw 90 and raised 30 degrees: forward (-cos 30, sin 30, 0),
    // side (0, 0, -1); barrel 10 sits on the +30 side.
    turn(10, 90.0f, 30.0f);
    unit(10).fireRequest = 1;
    fireRequestedShots();
    // Degrees become radians with 0.017453292. With cos 30 ≈ 0.866 and sin 30 = 0.5, the muzzle
    // lands near (-191.4, 910.5, -30) and the velocity is near (-346.4, 200, 0).
    const double c = std::cos(30 * 0.017453292), s = std::sin(30 * 0.017453292);
    EXPECT_NEAR(shell(1).position[0], -221 * c, 1e-3);
    EXPECT_NEAR(shell(1).position[1], 800 + 221 * s, 1e-3);
    EXPECT_NEAR(shell(1).position[2], -30.0, 1e-3);
    EXPECT_NEAR(shell(1).velocity[0], -400 * c, 1e-3);
    EXPECT_NEAR(shell(1).velocity[1], 400 * s, 1e-3);
    // The two shots in this test, one per barrel, leave the shared shell cursor at 2.
    EXPECT_EQ(world.shellPool.spawnCursor, 2);
}

TEST_F(Firing, BothBarrelsInOnePassTakeTwoRoundsAndTwoSoundCopies) {
    world.gunAmmo = 10;
    // Each barrel's shot advances the anti-aircraft sound copy index once, so 3 becomes 5, just as
    // the ammunition goes from 10 to 8.
    world.soundCopyIndex[kEffectAntiAir] = 3;
    unit(9).fireRequest = 1;
    unit(10).fireRequest = 1;
    fireRequestedShots();
    EXPECT_EQ(world.gunAmmo, 8);
    EXPECT_EQ(shell(0).active + shell(1).active, 2);
    EXPECT_EQ(world.muzzleFlashPool.spawnCursor, 2);
    EXPECT_EQ(copyIndex(kEffectAntiAir), 5);
}

TEST_F(Firing, TheSharedShellCursorWrapsAfter59ForTheTwinGunAndAfter79Otherwise) {
    world.gunAmmo = 1000;
    world.weapon2Ammo = 0;
    struct Case {
        int cursorBefore;
        int request;  // object with the request
        int written;
        int cursorAfter;
    };
    // Cursor 65 is past the twin gun's last slot, yet the shot is still written there before the
    // cursor wraps to 0. The machine gun wraps only after 79, so its 59 simply advances to 60.
    const Case cases[] = {
        {58, 9, 58, 59}, {59, 9, 59, 0}, {65, 10, 65, 0},   // twin gun
        {59, 214, 59, 60}, {79, 214, 79, 0}, {70, 214, 70, 71},  // machine gun
    };
    for (const Case& k : cases) {
        world.shellPool.spawnCursor = k.cursorBefore;
        // Clearing the target slot first means that active == 1 afterwards can only come from this
        // shot.
        world.shellPool.items[k.written].active = 0;
        unit(k.request).fireRequest = 1;
        fireRequestedShots();
        EXPECT_EQ(shell(k.written).active, 1) << k.cursorBefore;
        EXPECT_EQ(world.shellPool.spawnCursor, k.cursorAfter) << k.cursorBefore;
    }
}

TEST_F(Firing, TheTwinGunsLastRoundSwitchesToTheMachineGunOnlyWhileItHasRounds) {
    for (int weapon2Ammo : {0, 3}) {
        // Each case starts from a fresh world with every object defined, so visibility set in the
        // previous case cannot carry over.
        resetWorld();
        defineObjects(0, kObjectCount - 1);
        for (int n : {8, 9, 10}) object(n).visible = 1;
        world.gunAmmo = 1;
        world.weapon2Ammo = weapon2Ammo;
        unit(9).fireRequest = 1;
        fireRequestedShots();
        EXPECT_EQ(world.gunAmmo, 0);
        // With machine-gun rounds, the empty twin gun hands over to mode 2: objects 8, 9, 10 and
        // 143 are hidden and 142, 214 and 215 are shown. Without rounds, the mode stays 0 and 8, 9
        // and 10 stay shown.
        const bool switched = weapon2Ammo > 0;
        EXPECT_EQ(world.weaponMode, switched ? 2 : 0);
        for (int n : {8, 9, 10, 143}) EXPECT_EQ(object(n).visible, switched ? 0 : (n == 143 ? 0 : 1)) << n;
        for (int n : {142, 214, 215}) EXPECT_EQ(object(n).visible, switched ? 1 : 0) << n;
    }
}

TEST_F(Firing, ARequestWithAnEmptyCounterStillFiresAndTheCounterStaysAt0) {
    // The fire control withholds requests; the firing step only clamps.
    for (int n : {9, 143, 214, 161}) unit(n).fireRequest = 1;
    // All four weapons fire with every counter already at 0, and no counter goes below 0.
    fireRequestedShots();
    EXPECT_EQ(world.gunAmmo, 0);
    EXPECT_EQ(world.weapon1Ammo, 0);
    EXPECT_EQ(world.weapon2Ammo, 0);
    EXPECT_EQ(world.missiles, 0);
    EXPECT_EQ(shell(0).active, 1);        // twin gun
    EXPECT_EQ(shell(1).active, 1);        // machine gun
    EXPECT_EQ(heavyShell(0).active, 1);   // heavy gun
    EXPECT_EQ(object(161).visible, 1);    // missile
}

// The heavy gun's shell starts 266 along -z and moves 400 a pass. Its flash sits higher, at 810,
// with scale 2.
TEST_F(Firing, HeavyGunShellLeavesFromTheMountWithABigFlash) {
    world.weapon1Ammo = 5;
    world.soundCopyIndex[kEffectCanonClose] = 0;
    unit(143).fireRequest = 1;
    fireRequestedShots();
    EXPECT_EQ(heavyShell(0).active, 1);
    EXPECT_FLOAT_EQ(heavyShell(0).position[2], -266.0f);
    EXPECT_FLOAT_EQ(heavyShell(0).velocity[2], -400.0f);
    EXPECT_EQ(heavyShell(0).scaleX, 0.0f);  // the spawn leaves the scales alone
    const PoolItem& flash = world.muzzleFlashPool.items[0];
    EXPECT_FLOAT_EQ(flash.position[1], 810.0f);
    EXPECT_EQ(flash.scaleX, 2.0f);
    // One round from 5 leaves 4, and the close cannon sound copy and the heavy shell cursor each
    // step once from 0.
    EXPECT_EQ(world.weapon1Ammo, 4);
    EXPECT_EQ(copyIndex(kEffectCanonClose), 1);
    EXPECT_EQ(world.heavyShellPool.spawnCursor, 1);
}

TEST_F(Firing, MachineGunCasingsAlternateFrom216AndFallOutOfSightBelow720) {
    world.weapon2Ammo = 15;
    EXPECT_EQ(world.casingCounter, 217);  // so that the first casing is 216
    const int expected[] = {216, 217, 216};
    // Each shot toggles the casing counter between 216 and 217 and shows that object as the new
    // casing. The casing sits 90 along -z at height 800, is thrown at speed 6 upwards and towards
    // +x, and spins at rates between -32 and 31.
    for (int slot : expected) {
        unit(214).fireRequest = 1;
        fireRequestedShots();
        EXPECT_EQ(world.casingCounter, slot);
        EXPECT_EQ(object(slot).visible, 1);
        const float* v = unit(slot).target;
        EXPECT_NEAR(std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]), 6.0, 1e-4);
        EXPECT_GE(v[1], 0.0f);
        // Gun at yaw 0: thrown towards +x, 90 ahead of the gun.
        EXPECT_GT(v[0], 0.0f);
        EXPECT_NEAR(object(slot).basePosition[1], 800.0, 1e-4);
        EXPECT_NEAR(object(slot).basePosition[2], -90.0, 1e-3);
        for (float rate : object(slot).angleRates) {
            EXPECT_GE(rate, -32.0f);
            EXPECT_LE(rate, 31.0f);
        }
    }
    // Three shots take the machine gun from 15 rounds to 12.
    EXPECT_EQ(world.weapon2Ammo, 12);

    // Fall: x and z slow by 0.99, y speed drops 1 a pass, gone below 720.
    object(217).visible = 0;
    putHome(216, 0.0f, 800.0f, 0.0f);
    float* v = unit(216).target;
    v[0] = 2.0f;
    v[1] = 3.0f;
    v[2] = 0.0f;
    // The y speed drops before the move: 3 becomes 2 and the casing rises from 800 to 802, while
    // the x speed of 2 becomes 1.98.
    moveCasings();
    EXPECT_FLOAT_EQ(v[0], 1.98f);
    EXPECT_FLOAT_EQ(v[1], 2.0f);
    EXPECT_FLOAT_EQ(object(216).basePosition[1], 802.0f);
    int passes = 1;
    while (object(216).visible == 1 && passes < 100) {
        moveCasings();
        ++passes;
    }
    // y after k moves: 800 + 3k - k(k+1)/2, first below 720 after 16 moves
    // (712); the pass after that hides it.
    EXPECT_EQ(passes, 17);
    EXPECT_LT(object(216).basePosition[1], 720.0f);
}

// The tables give each weapon's offset after each of nine passes. Barrel 9 goes back to 60 on the
// second pass and returns 15 a pass, and the heavy gun goes to 72 and returns 12 a pass. The
// machine gun tips by up to 3 while flash object 215 moves up to 12, and all end at 0 once their
// counters are spent.
TEST_F(Firing, RecoilMovesEachWeaponOutAndBack) {
    // Weapon 0: counter 6; weapon 1: counter 8; weapon 2: counter 5.
    unit(9).counter = 6;
    unit(143).counter = 8;
    unit(214).counter = 5;
    const float barrelZ[] = {30, 60, 45, 30, 15, 0, 0, 0, 0};
    const float heavyZ[] = {36, 72, 60, 48, 36, 24, 12, 0, 0};
    const float tip[] = {0, 2, 3, 2, 0, 0, 0, 0, 0};
    const float flashZ[] = {0, 8, 12, 8, 0, 0, 0, 0, 0};
    for (int pass = 0; pass < 9; ++pass) {
        animateRecoil();
        EXPECT_EQ(object(9).basePosition[2], barrelZ[pass]) << pass;
        // Barrel 10 had no counter set, so it never moves.
        EXPECT_EQ(object(10).basePosition[2], 0.0f);
        EXPECT_EQ(object(143).basePosition[2], heavyZ[pass]) << pass;
        EXPECT_EQ(object(214).angles[0], tip[pass]) << pass;
        EXPECT_EQ(object(215).basePosition[2], flashZ[pass]) << pass;
    }
    EXPECT_EQ(unit(9).counter, 0);
    EXPECT_EQ(unit(143).counter, 0);
    EXPECT_EQ(unit(214).counter, 0);
}

TEST_F(Firing, MissilesLeaveBesideTheVisibleMount) {
    world.missiles = 2;
    // Weapon 0 shown: mount 8 turned to yaw 90 (side axis (0, 0, -1)).
    object(8).visible = 1;
    turn(8, 90.0f, 10.0f);
    unit(161).fireRequest = 1;
    fireRequestedShots();
    // The missile from mount 8 at yaw 90 gets 65 hit points and the mount's angles. A -100 offset
    // along the side axis (0, 0, -1) puts it at z = 100 with x near 0, and its x heading of -cos
    // 10 is the forward axis raised by 10 degrees.
    EXPECT_EQ(object(161).visible, 1);
    EXPECT_EQ(unit(161).hitPoints, 65);
    EXPECT_EQ(object(161).angles[1], 90.0f);
    EXPECT_EQ(object(161).angles[0], 10.0f);
    EXPECT_NEAR(object(161).basePosition[0], -100 * std::cos(90 * 0.017453292), 1e-3);
    EXPECT_EQ(object(161).basePosition[1], 800.0f);
    EXPECT_NEAR(object(161).basePosition[2], 100.0, 1e-3);  // m6 = -sin 90
    EXPECT_NEAR(unit(161).headingX, -std::cos(10 * 0.017453292), 1e-5);
    EXPECT_EQ(world.missiles, 1);

    // Weapon 1 or 2 shown: mount 142, unturned; 162 on the +x side.
    object(142).visible = 1;
    // Missile 162 is placed 100 to the +x side of the unturned mount 142 and heads straight along
    // -z, spending the last missile.
    unit(162).fireRequest = 1;
    fireRequestedShots();
    EXPECT_FLOAT_EQ(object(162).basePosition[0], 100.0f);
    EXPECT_FLOAT_EQ(object(162).basePosition[2], 0.0f);
    EXPECT_FLOAT_EQ(unit(162).headingZ, -1.0f);
    EXPECT_EQ(world.missiles, 0);
}

// Tank 55, turned to 180, faces +z, so its muzzle 241 ahead lands at z = -2759 and the shell flies
// +400 a pass. The flash is scaled 16 and smoke starts at the muzzle.
TEST_F(Firing, TankBarrelsFireAHeavyShellWithABigFlashAndSmoke) {
    object(55).visible = 1;
    place(55, 500.0f, 100.0f, -3000.0f);
    turn(55, 180.0f, 0.0f);  // facing +z, towards the gun
    unit(55).fireRequest = 1;
    world.soundCopyIndex[kEffectCanonFar] = 0;
    fireRequestedShots();
    EXPECT_EQ(unit(55).fireRequest, 0);
    EXPECT_NEAR(heavyShell(0).position[2], -3000 + 241, 1e-3);
    EXPECT_NEAR(heavyShell(0).velocity[2], 400, 1e-3);
    EXPECT_EQ(world.muzzleFlashPool.items[0].scaleX, 16.0f);
    EXPECT_EQ(world.smokePool.items[0].active, 1);
    EXPECT_NEAR(world.smokePool.items[0].position[2], -3000 + 241, 1e-3);
    EXPECT_EQ(copyIndex(kEffectCanonFar), 1);
}

TEST_F(Firing, AttackHelicoptersAndJetsShootAtTheirTargetWithSpread) {
    struct Case {
        int shooter;
        float below, ahead;  // muzzle offsets along the up and forward axes
        float spread;        // largest random change of each velocity part
    };
    // For helicopter 88, the muzzle is (0, 2810, -5399), so dy = -2010, dz = 5399 and d ≈ 5761.
    // Before the spread, the velocity is therefore about (0, -139.6, 374.9).
    for (const Case& k : {Case{88, 190, 601, 64}, Case{76, 50, 801, 32}}) {
        resetWorld();
        defineObjects(0, kObjectCount - 1);
        object(k.shooter).visible = 1;
        place(k.shooter, 0.0f, 3000.0f, -6000.0f);
        turn(k.shooter, 180.0f, 0.0f);
        unit(k.shooter).target[1] = 800.0f;
        unit(k.shooter).fireRequest = 1;
        // Reseeding each case makes the spread repeatable, and a changed seed afterwards shows
        // that the shot drew random numbers.
        seedRandom(7);
        fireRequestedShots();
        const PoolItem& s = shell(0);
        EXPECT_EQ(s.active, 1);
        EXPECT_NEAR(s.position[1], 3000 - k.below, 1e-3);
        EXPECT_NEAR(s.position[2], -6000 + k.ahead, 1e-3);
        // Aimed at (0, 800, 0) from the muzzle, then spread.
        const double dy = 800 - (3000 - k.below), dz = 6000 - k.ahead, d = std::sqrt(dy * dy + dz * dz);
        EXPECT_NEAR(s.velocity[0], 0, k.spread);
        EXPECT_NEAR(s.velocity[1], 400 * dy / d, k.spread);
        EXPECT_NEAR(s.velocity[2], 400 * dz / d, k.spread);
        EXPECT_NE(world.randSeed, 7u);
        EXPECT_EQ(world.shellPool.spawnCursor, 1);
    }
}

TEST_F(Firing, HelicopterMissilesAndBombsTakeTheNextSlotBesideTheShooter) {
    // Attack helicopter 89 at (1000, 2000, -5000), unturned: side +x, up +y.
    object(89).visible = 1;
    place(89, 1000.0f, 2000.0f, -5000.0f);
    object(89).angles[1] = 0.0f;
    // Thirteen type-2 requests fill slots 163 to 174, and the thirteenth returns to 163, leaving
    // the missile cursor at 1. Even shots leave 105 to +x and odd ones 105 to -x, all 165 below,
    // with 100 hit points.
    for (int shot = 0; shot < 13; ++shot) {
        unit(89).fireRequest = 2;
        fireRequestedShots();
        const int slot = 163 + shot % 12;
        EXPECT_EQ(object(slot).visible, 1);
        EXPECT_EQ(unit(slot).hitPoints, 100);
        EXPECT_FLOAT_EQ(object(slot).basePosition[0], 1000.0f + (shot % 12 % 2 == 1 ? -105.0f : 105.0f));
        EXPECT_FLOAT_EQ(object(slot).basePosition[1], 2000.0f - 165.0f);
        EXPECT_FLOAT_EQ(unit(slot).headingZ, -1.0f);
    }
    EXPECT_EQ(world.missileCursor, 1);

    // Bombs of bomber 74 (half span 50) and jet 80 (30) share the bomb slots.
    object(74).visible = 1;
    object(80).visible = 1;
    place(74, 0.0f, 5000.0f, 0.0f);
    place(80, 0.0f, 4000.0f, 0.0f);
    unit(74).speed = 60.0f;
    unit(80).speed = 90.0f;
    unit(74).fireRequest = 2;
    unit(80).fireRequest = 2;
    // Bomber 74 takes slot 175 at cursor 0, on the +50 side, and jet 80 takes slot 176 at cursor
    // 1, on the -30 side. Each bomb copies its shooter's speed and starts with no acceleration.
    fireRequestedShots();
    EXPECT_FLOAT_EQ(object(175).basePosition[0], 50.0f);  // cursor 0: even
    EXPECT_FLOAT_EQ(object(176).basePosition[0], -30.0f);
    EXPECT_EQ(unit(175).speed, 60.0f);
    EXPECT_EQ(unit(176).speed, 90.0f);
    EXPECT_EQ(unit(176).acceleration, 0.0f);
    EXPECT_EQ(world.bombCursor, 2);
}

TEST_F(Firing, AHiddenShooterHasNoPlacementAndItsShotIsDropped) {
    // A jet shot down earlier in this pass still has last pass's view-space
    // matrix; its request is cleared without a shot.
    unit(76).fireRequest = 1;
    unit(88).fireRequest = 2;
    unit(55).fireRequest = 1;
    // No shooter is made visible here, so all three requests are cleared with no shell, heavy
    // shell or missile, and the missile cursor stays 0.
    fireRequestedShots();
    EXPECT_EQ(unit(76).fireRequest, 0);
    EXPECT_EQ(unit(88).fireRequest, 0);
    EXPECT_EQ(unit(55).fireRequest, 0);
    EXPECT_EQ(shell(0).active, 0);
    EXPECT_EQ(heavyShell(0).active, 0);
    EXPECT_EQ(object(163).visible, 0);
    EXPECT_EQ(world.missileCursor, 0);
}

TEST_F(Firing, AWreckCountsDownAndThenBecomesTheBlastCentre) {
    for (int n : {73, 80, 90, 107, 207}) {
        // The blast centre is reset for each wreck, so a value left by the previous one cannot
        // pass the check.
        world.blastCentre = 0;
        unit(n).fireRequest = 3;
        unit(n).counter = 5;
        // A request of 3 with counter 5 counts down to 1 over four passes with no blast. The fifth
        // pass clears the request and names this object as the blast centre.
        for (int pass = 1; pass <= 4; ++pass) {
            fireRequestedShots();
            EXPECT_EQ(unit(n).counter, 5 - pass);
            EXPECT_EQ(world.blastCentre, 0);
        }
        fireRequestedShots();
        EXPECT_EQ(unit(n).fireRequest, 0) << n;
        EXPECT_EQ(world.blastCentre, n) << n;
    }
}

}  // namespace
