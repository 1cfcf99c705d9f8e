// Levels through the whole game: a won level leads to the next with the time
// bonus after 150 passes, and the level set-up places the units from the
// random generator seeded with the pointer's x.
#include <cmath>

#include <gtest/gtest.h>

#include "tests/player/level_setup_reference.h"
#include "tests/player/player_game.h"

TEST(LevelGame, AWonLevelLoadsTheNextAfter150PassesWithTheTimeBonus) {
    // Level 1 has no enemies: it is won in its first pass.
    PlayerGame game("1 7 0 0 0", "Time 98\nEnd\n");
    game.writeLevel(2, std::string("Time 60\n") + kOneBargeLevel);
    ASSERT_EQ(game.play(151, "", {1, 149, 150, 151}, {"--pointer", "0", "240"}).status, 0);

    const Dump won = game.dump(1);
    EXPECT_EQ(won.world("levelEnded"), 1);
    EXPECT_EQ(won.world("endCountdown"), 149);
    // Aimed in pass 1, before the level flow ended the level; frozen since.
    EXPECT_NEAR(won.world("gunYaw"), 6.4, 1e-3);

    const Dump last = game.dump(149);
    EXPECT_EQ(last.world("levelNumber"), 1);
    EXPECT_EQ(last.world("endCountdown"), 1);
    EXPECT_NEAR(last.world("gunYaw"), 6.4, 1e-3);
    // 150 passes take about 4.5 seconds of the runner's clock.
    const double timeLeft = last.world("levelTimer");
    EXPECT_GE(timeLeft, 90);
    EXPECT_LE(timeLeft, 95);

    const Dump next = game.dump(150);
    EXPECT_EQ(next.world("levelNumber"), 2);
    EXPECT_EQ(next.world("score"), 7 + 9);  // 9 tens for the 90-odd seconds left
    EXPECT_EQ(next.world("levelStartScore"), 16);
    EXPECT_EQ(next.world("levelEnded"), 0);
    EXPECT_EQ(next.world("endCountdown"), 150);
    EXPECT_EQ(next.world("levelTimer"), 60);
    EXPECT_EQ(next.world("enemyStrength"), 8);
    EXPECT_EQ(next.world("shield"), 100);
    EXPECT_EQ(next.world("weaponMode"), 0);
    EXPECT_EQ(next.world("gameState"), 3);
    // New start positions: the generator ran on.
    EXPECT_NE(next.unit(11)["stopLine"].num(), won.unit(11)["stopLine"].num());
    // The gun moves again on the new level.
    EXPECT_NEAR(game.dump(151).world("gunYaw"), 12.8, 1e-3);
}

TEST(LevelGame, AQuitKeyInThePassThatLoadsTheNextLevelEndsTheGame) {
    // The key is taken in pass 150, the pass in which level 2 is set up.
    PlayerGame game("1 7 0 0 0", "Time 98\nEnd\n");
    game.writeLevel(2, std::string("Time 60\n") + kOneBargeLevel);
    const RunResult r = game.play(400, "149 key q\n", {149}, {"--pointer", "0", "240"});
    ASSERT_EQ(r.status, 0) << r.errors;
    EXPECT_EQ(game.dump(149).world("levelNumber"), 1);
    EXPECT_EQ(readFile(game.file("TidewallOut")), "1\r\n2\r\n16\r\n16\r\n");
}

TEST(LevelGame, StartPositionsMatchTheGeneratorSeededWithThePointer) {
    // Every unit slot the set-up places is defined by the level file, so the
    // dump shows its object; the barges start spread out, so that many
    // candidates are refused.
    std::string level;
    const char* kinds[] = {"Barge", "Jet", "Helicopter1", "Helicopter2", "Bomber"};
    const int counts[] = {12, 12, 6, 3, 3};
    for (int k = 0; k < 5; ++k) {
        level += std::string("Object ") + kinds[k] + "\n";
        for (int i = 0; i < counts[k]; ++i) {
            if (i > 0) level += "ObjectInc\n";
            level += i < 2 ? "Visible 1\n" : "Visible 0\n";
            if (k == 0) level += "Translate " + std::to_string(-7800 + 1400 * i) + " 0 0\n";
        }
    }
    level += "Object Jet\nObjectInc\nObjectInc\nRevive 2\nEnd\n";
    float bargeXBefore[12];
    for (int i = 0; i < 12; ++i) bargeXBefore[i] = float(-7800 + 1400 * i);

    for (int pointerX : {0, 311, 639}) {
        PlayerGame game("1 0 0 0 0", level);
        ASSERT_EQ(game.play(0, "", {0}, {"--pointer", std::to_string(pointerX), "240"}).status, 0);
        const Dump d = game.dump(0);
        const ReferenceLevel r = referenceLevel(uint32_t(pointerX), bargeXBefore);
        SCOPED_TRACE("pointer x " + std::to_string(pointerX));
        EXPECT_GT(r.bargeRejections, 0);
        for (int i = 0; i < 12; ++i) {
            const std::vector<double> base = d.object(11 + i)["basePosition"].numbers();
            EXPECT_EQ(base[0], r.bargeX[i]) << "barge " << 11 + i;
            EXPECT_EQ(base[2], r.bargeZ[i]) << "barge " << 11 + i;
            EXPECT_EQ(d.unit(11 + i)["stopLine"].num(), r.bargeStopLine[i]);
        }
        for (int i = 0; i < 12; ++i) {
            const std::vector<double> base = d.object(76 + i)["basePosition"].numbers();
            EXPECT_EQ(base[0], r.jetX[i]);
            EXPECT_EQ(base[1], r.jetY[i]);
            EXPECT_EQ(base[2], r.jetZ[i]);
            EXPECT_EQ(d.unit(76 + i)["speed"].num(), r.jetSpeed[i]);
        }
        for (int i = 0; i < 6; ++i) {
            const std::vector<double> base = d.object(88 + i)["basePosition"].numbers();
            EXPECT_EQ(base[0], r.heli1X[i]);
            EXPECT_EQ(base[1], r.heli1Y[i]);
            EXPECT_EQ(base[2], r.heli1Z[i]);
        }
        for (int i = 0; i < 3; ++i) {
            const std::vector<double> heli = d.object(106 + i)["basePosition"].numbers();
            EXPECT_EQ(heli[0], r.heli2X[i]);
            EXPECT_EQ(heli[1], r.heli2Y[i]);
            EXPECT_EQ(heli[2], r.heli2Z[i]);
            const std::vector<double> bomber = d.object(73 + i)["basePosition"].numbers();
            EXPECT_EQ(bomber[0], r.bomberX[i]);
            EXPECT_EQ(bomber[2], r.bomberZ[i]);
        }
        EXPECT_EQ(d.world("randSeed"), r.seedAfter);
        // Soldiers sit in barges 11 and 12 (the two shown); 13-16 are empty.
        for (int n = 0; n < 48; ++n) {
            const Json& soldier = d.soldier(n);
            EXPECT_EQ(soldier["active"].num(), n < 16 ? 1 : 0) << n;
            const std::vector<double> p = soldier["position"].numbers();
            EXPECT_EQ(p[0], r.bargeX[n / 8] + (n % 8 < 4 ? -80 : 80)) << n;
            EXPECT_EQ(p[2], r.bargeZ[n / 8] + (n % 4) * 200 - 200) << n;
        }
        // Barges 11, 12 with their soldiers, jets 76, 77 and 78 twice more,
        // helicopters 88, 89 and 106, 107.
        EXPECT_EQ(d.world("enemyStrength"), 2 * 8 + 2 * 10 + 2 * 10 + 2 * 10 + 2 * 6);
    }
}
