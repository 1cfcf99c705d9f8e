// Fire control: the pacing of each weapon's fire requests, missile launch
// requests and the air strike call. The firing step that consumes the
// requests is stood in for by clearing them after each pass.
#include <vector>

#include "game/shell/aiming.h"
#include "game/shell/world_state.h"
#include "tests/player/in_process_world.h"

namespace {

struct Shot {
    int pass;
    int object;
};

// Runs the fire control for `passes` passes with the button as `held` says
// and collects the requests, clearing each as the firing step would.
std::vector<Shot> runFireControl(int passes, bool (*held)(int pass)) {
    std::vector<Shot> shots;
    for (int pass = 0; pass < passes; ++pass) {
        world.fireButton = held(pass) ? 1 : 0;
        updateFireControl();
        for (int object : {9, 10, 143, 214}) {
            if (world.units[object].fireRequest == 1) {
                shots.push_back({pass, object});
                world.units[object].fireRequest = 0;
            }
        }
    }
    return shots;
}

bool always(int) { return true; }

class FireControl : public InProcessWorld {
protected:
    void SetUp() override {
        InProcessWorld::SetUp();
        for (int mount : {8, 142, 214}) world.units[mount].hitPoints = 1;
        world.gunAmmo = 100;
        world.weapon1Ammo = 10;
        world.weapon2Ammo = 15;
    }
};

}  // namespace

TEST_F(FireControl, Weapon0FiresTwicePerSevenPassesOnAlternatingBarrels) {
    const std::vector<Shot> shots = runFireControl(21, always);
    const Shot expected[] = {{0, 9}, {3, 10}, {7, 9}, {10, 10}, {14, 9}, {17, 10}};
    ASSERT_EQ(shots.size(), std::size(expected));
    for (size_t i = 0; i < shots.size(); ++i) {
        EXPECT_EQ(shots[i].pass, expected[i].pass) << i;
        EXPECT_EQ(shots[i].object, expected[i].object) << i;
    }
    // Each request carries the barrel's recoil countdown.
    EXPECT_EQ(world.units[9].counter, 6);
    EXPECT_EQ(world.units[10].counter, 6);
}

TEST_F(FireControl, Weapon0CycleRunsOnWhileTheButtonIsUp) {
    // Pressed on pass 2 of the cycle: the first shot comes from barrel 10 at
    // pass 3, the next from barrel 9 when the cycle is back at 0.
    const std::vector<Shot> shots = runFireControl(8, [](int pass) { return pass >= 2; });
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_EQ(shots[0].pass, 3);
    EXPECT_EQ(shots[0].object, 10);
    EXPECT_EQ(shots[1].pass, 7);
    EXPECT_EQ(shots[1].object, 9);
}

TEST_F(FireControl, Weapon0NeedsRoundsAndAnIntactMount) {
    world.gunAmmo = 0;
    EXPECT_TRUE(runFireControl(14, always).empty());
    world.gunAmmo = 5;
    world.units[8].hitPoints = 0;
    EXPECT_TRUE(runFireControl(14, always).empty());
    world.units[8].hitPoints = 2;
    EXPECT_TRUE(runFireControl(14, always).empty());
}

TEST_F(FireControl, Weapon1FiresEvery30PassesWhileHeld) {
    world.weaponMode = 1;
    const std::vector<Shot> shots = runFireControl(91, always);
    ASSERT_EQ(shots.size(), 4u);
    for (size_t i = 0; i < shots.size(); ++i) {
        EXPECT_EQ(shots[i].pass, int(30 * i));
        EXPECT_EQ(shots[i].object, 143);
    }
    EXPECT_EQ(world.units[143].counter, 8);
}

TEST_F(FireControl, Weapon1WaitsForItsCadenceAfterARelease) {
    world.weaponMode = 1;
    // A second press 10 passes after the shot still waits for the 30 passes.
    const std::vector<Shot> shots = runFireControl(40, [](int pass) { return pass < 2 || pass >= 10; });
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_EQ(shots[0].pass, 0);
    EXPECT_EQ(shots[1].pass, 30);
}

TEST_F(FireControl, Weapon2FiresOncePerPress) {
    world.weaponMode = 2;
    // Held for 40 passes: one shot. Released at 40, pressed again at 42.
    const std::vector<Shot> shots = runFireControl(60, [](int pass) { return pass < 40 || pass >= 42; });
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_EQ(shots[0].pass, 0);
    EXPECT_EQ(shots[0].object, 214);
    // The second press lands on a pass where the 4-pass cycle is 0: pass 44.
    EXPECT_EQ(shots[1].pass, 44);
    EXPECT_EQ(world.units[214].counter, 5);
}

TEST_F(FireControl, Weapon2NeedsRoundsAndAnIntactGun) {
    world.weaponMode = 2;
    world.weapon2Ammo = 0;
    EXPECT_TRUE(runFireControl(8, always).empty());
    world.weapon2Ammo = 1;
    world.units[214].hitPoints = 0;
    EXPECT_TRUE(runFireControl(8, always).empty());
}

TEST_F(FireControl, MissilesUseTheFirstFreeLauncherAndNeverWait) {
    defineObjects(161, 162);
    world.missiles = 2;
    launchMissile();
    EXPECT_EQ(world.units[161].fireRequest, 1);
    EXPECT_EQ(world.units[162].fireRequest, 0);

    // 161 in flight: the next launch goes to 162.
    world.units[161].fireRequest = 0;
    world.objects[161].visible = 1;
    launchMissile();
    EXPECT_EQ(world.units[162].fireRequest, 1);

    // Both in flight: nothing.
    world.units[162].fireRequest = 0;
    world.objects[162].visible = 1;
    launchMissile();
    EXPECT_EQ(world.units[161].fireRequest + world.units[162].fireRequest, 0);

    // No missiles left, or the level over: nothing.
    world.objects[161].visible = 0;
    world.missiles = 0;
    launchMissile();
    EXPECT_EQ(world.units[161].fireRequest, 0);
    world.missiles = 1;
    world.levelEnded = 1;
    launchMissile();
    EXPECT_EQ(world.units[161].fireRequest, 0);
}

TEST_F(FireControl, AirSupportIsCalledOncePerLevelWhenReady) {
    callAirSupport();
    EXPECT_EQ(world.airSupportTimer, 0);

    world.airSupportReady = 1;
    world.levelEnded = 1;
    callAirSupport();
    EXPECT_EQ(world.airSupportTimer, 0);
    EXPECT_EQ(world.airSupportReady, 1);

    world.levelEnded = 0;
    callAirSupport();
    EXPECT_EQ(world.airSupportTimer, 500);
    EXPECT_EQ(world.airSupportReady, 0);
}
