// Aiming through the whole game: the pointer's horizontal offset turns the
// gun, its vertical movement raises and lowers it, within the limits; the
// joystick stands in for the pointer.
#include <cmath>

#include <gtest/gtest.h>

#include "tests/player/player_game.h"

TEST(AimingGame, ThePointerOffsetIsATurningRate) {
    struct Case {
        int pointerX;
        double yawAfter[3];  // after passes 1, 2, 3
    };
    const Case cases[] = {
        {0, {6.4, 12.8, 19.2}},              // left edge: 320 x 0.02 a pass
        {320, {0, 0, 0}},                    // centre: the bearing stays
        {639, {353.62, 347.24, 340.86}},     // right edge: 319 x 0.02, wrapped below 0
        {160, {3.2, 6.4, 9.6}},
    };
    for (const Case& c : cases) {
        PlayerGame game;
        const RunResult r = game.play(3, "", {1, 2, 3}, {"--pointer", std::to_string(c.pointerX), "240"});
        ASSERT_EQ(r.status, 0) << r.errors;
        for (int pass = 1; pass <= 3; ++pass) {
            const Dump d = game.dump(pass);
            EXPECT_NEAR(d.world("gunYaw"), c.yawAfter[pass - 1], 1e-3) << "x " << c.pointerX << " pass " << pass;
            EXPECT_EQ(d.world("aimX"), std::min(c.pointerX - 320, 319));
            EXPECT_EQ(d.world("gunPitch"), 0);
        }
    }
}

TEST(AimingGame, TheBearingWrapsPast360) {
    PlayerGame game;
    ASSERT_EQ(game.play(57, "", {56, 57}, {"--pointer", "0", "240"}).status, 0);
    EXPECT_NEAR(game.dump(56).world("gunYaw"), 358.4, 0.01);
    EXPECT_NEAR(game.dump(57).world("gunYaw"), 4.8, 0.01);
}

TEST(AimingGame, VerticalMovementMovesTheGunWithinItsLimits) {
    PlayerGame game;
    // Up 100 pixels, up 100 more, to the top edge, to the bottom edge, back
    // to the top: 0.2 degrees a pixel, never below -45.
    const std::string script =
        "0 move 320 140\n"
        "4 move 320 40\n"
        "8 move 320 0\n"
        "12 move 320 479\n"
        "16 move 320 0\n";
    ASSERT_EQ(game.play(18, script, {1, 2, 5, 9, 13, 17}).status, 0);
    EXPECT_NEAR(game.dump(1).world("gunPitch"), 20.0, 1e-4);
    EXPECT_NEAR(game.dump(2).world("gunPitch"), 20.0, 1e-4);  // no movement, no change
    EXPECT_NEAR(game.dump(5).world("gunPitch"), 40.0, 1e-4);
    EXPECT_NEAR(game.dump(9).world("gunPitch"), 48.0, 1e-4);
    EXPECT_EQ(game.dump(9).world("aimY"), -240);
    EXPECT_EQ(game.dump(13).world("gunPitch"), -45);
    EXPECT_EQ(game.dump(13).world("aimY"), 239);
    EXPECT_NEAR(game.dump(17).world("gunPitch"), -45 + 479 * 0.2, 1e-4);
}

TEST(AimingGame, InvertedPitchMirrorsTheElevation) {
    const std::string script = "0 move 320 140\n4 move 320 40\n";
    PlayerGame normal("1 0 0 0 0"), inverted("1 0 0 0 1");
    ASSERT_EQ(normal.play(6, script, {1, 5}).status, 0);
    ASSERT_EQ(inverted.play(6, script, {1, 5}).status, 0);
    for (int pass : {1, 5}) {
        EXPECT_NEAR(inverted.dump(pass).world("gunPitch"), -normal.dump(pass).world("gunPitch"), 1e-4);
        EXPECT_NE(normal.dump(pass).world("gunPitch"), 0);
    }
}

TEST(AimingGame, TheInversionKeyMirrorsTheCurrentElevationAtOnce) {
    PlayerGame game;
    // Up 150 pixels: +30 degrees. Then i: -30, and moving up now lowers the gun.
    const std::string script = "0 move 320 90\n3 key i\n6 move 320 40\n";
    ASSERT_EQ(game.play(8, script, {3, 4, 7}).status, 0);
    EXPECT_NEAR(game.dump(3).world("gunPitch"), 30.0, 1e-4);
    EXPECT_NEAR(game.dump(4).world("gunPitch"), -30.0, 1e-4);
    EXPECT_EQ(game.dump(4).world("invertPitch"), 1);
    EXPECT_NEAR(game.dump(7).world("gunPitch"), -40.0, 1e-4);
}

TEST(AimingGame, TheJoystickStandsInForThePointer) {
    PlayerGame game("1 0 0 1 0");
    // Stick full left, 100 up, button held.
    ASSERT_EQ(game.play(2, "0 joy 0 140 1\n", {1, 2}).status, 0);
    const Dump d = game.dump(1);
    EXPECT_EQ(d.world("useJoystick"), 1);
    EXPECT_NEAR(d.world("gunYaw"), 6.4, 1e-3);
    EXPECT_NEAR(d.world("gunPitch"), 20.0, 1e-4);
    EXPECT_EQ(d.world("fireButton"), 1);
    EXPECT_NEAR(game.dump(2).world("gunYaw"), 12.8, 1e-3);
}
