// The level flow: a won level loads the next one after the end countdown,
// a destroyed player ends the game after it with the results written.
#include <unistd.h>

#include <string>

#include "game/shell/hud.h"
#include "game/shell/world_state.h"
#include "tests/player/in_process_world.h"
#include "tests/support/data_dir.h"

namespace {

// Runs the level flow in a folder holding the level files.
class LevelFlow : public InProcessWorld {
protected:
    // Switches into a fresh folder so the relative names Level_02 and TidewallOut resolve there,
    // writes a Level_02 holding only End, and starts level 1 mid-game: score 40 against a level
    // start of 30, full shield, a countdown of 150 and enemy strength still at its total of 20.
    void SetUp() override {
        InProcessWorld::SetUp();
        defineObjects(0, 227);
        char cwd[4096];
        ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
        previousDir_ = cwd;
        ASSERT_EQ(chdir(dir_.path().c_str()), 0);
        writeFile(dir_.file("Level_02"), "End\n");
        world.gameState = 3;
        world.levelNumber = 1;
        world.score = 40;
        world.levelStartScore = 30;
        world.shield = 100;
        world.endCountdown = 150;
        world.enemyStrength = 20.0f;
        world.enemyStrengthTotal = 20.0f;
    }
    // Returns to the folder saved in SetUp so later tests resolve relative names as before.
    void TearDown() override { ASSERT_EQ(chdir(previousDir_.c_str()), 0); }

    void runPasses(int passes) {
        // Stops early once gameState leaves 3, so asking for more passes than the game lasts does
        // nothing more.
        for (int i = 0; i < passes && world.gameState == 3; ++i) advanceLevelFlow();
    }

    TempDir dir_;
    std::string previousDir_;
};

}  // namespace

TEST_F(LevelFlow, NothingHappensWhileEnemiesAndShieldRemain) {
    // Strength 1.0 does not yet win while 0.99 in the next test does, and a shield of 1 is not yet
    // destroyed.
    world.enemyStrength = 1.0f;
    world.shield = 1;
    runPasses(200);
    EXPECT_EQ(world.levelEnded, 0);
    EXPECT_EQ(world.endCountdown, 150);
}

TEST_F(LevelFlow, AWonLevelLeadsToTheNextAfter150PassesWithTheTimeBonus) {
    // Traced: the level ends in pass 1 and the countdown runs from 150 to 1 over 149 passes; pass
    // 150 loads Level_02, adds the time bonus and resets the weapon mode and the unit hit points.
    world.enemyStrength = 0.99f;
    world.levelTimer = 95;
    world.weaponMode = 1;
    world.fireButton = 1;
    world.units[8].hitPoints = 0;
    runPasses(149);
    EXPECT_EQ(world.levelEnded, 1);
    EXPECT_EQ(world.fireButton, 0);
    EXPECT_EQ(world.endCountdown, 1);
    EXPECT_EQ(world.levelNumber, 1);

    runPasses(1);
    EXPECT_EQ(world.levelNumber, 2);
    // 95 seconds left: 9 tens of points, shown as 90.
    EXPECT_EQ(world.score, 49);
    EXPECT_EQ(world.levelStartScore, 49);
    EXPECT_EQ(world.levelEnded, 0);
    EXPECT_EQ(world.endCountdown, 150);
    EXPECT_EQ(world.gameState, 3);
    EXPECT_EQ(world.weaponMode, 0);
    EXPECT_EQ(world.units[8].hitPoints, 1);
    EXPECT_EQ(world.units[142].hitPoints, 1);
    EXPECT_EQ(world.objects[8].visible, 1);
    EXPECT_EQ(world.objects[142].visible, 0);
}

TEST_F(LevelFlow, ADestroyedPlayerEndsTheGameAfter150PassesWithTheResults) {
    // A negative shield is clamped to 0 and flashes; the results appear only in the 150th pass, as
    // 0 for not quit, level 1, score 40 and level start score 30.
    world.shield = -4;
    runPasses(1);
    EXPECT_EQ(world.shield, 0);
    EXPECT_EQ(world.hitFlash, 1);
    EXPECT_EQ(world.levelEnded, 1);
    runPasses(148);
    EXPECT_EQ(world.gameState, 3);
    EXPECT_FALSE(fileExists(dir_.file("TidewallOut")));
    runPasses(1);
    EXPECT_EQ(world.gameState, 0);
    EXPECT_EQ(readFile(dir_.file("TidewallOut")), "0\r\n1\r\n40\r\n30\r\n");
}

TEST_F(LevelFlow, WonAndDestroyedTogetherCountDownTwiceAsFast) {
    // From 150 the destroyed check reaches 0 first: the game ends.
    world.enemyStrength = 0.0f;
    world.shield = 0;
    // Each pass takes two steps, so 74 passes bring 150 down to 2.
    runPasses(74);
    EXPECT_EQ(world.endCountdown, 2);
    runPasses(1);
    EXPECT_EQ(world.gameState, 0);
    EXPECT_EQ(world.levelNumber, 1);
}

TEST_F(LevelFlow, WonAndDestroyedTogetherFromAnOddCountLoadTheNextLevel) {
    world.enemyStrength = 0.0f;
    world.shield = 0;
    // 151 falls to 1 in 75 passes; in pass 76 the won step reaches 0 before the destroyed one, so
    // level 2 loads and the shield is back at 100.
    world.endCountdown = 151;
    runPasses(76);
    EXPECT_EQ(world.gameState, 3);
    EXPECT_EQ(world.levelNumber, 2);
    EXPECT_EQ(world.shield, 100);
}

TEST_F(LevelFlow, AQuitKeyInThePassThatEndsTheLevelWins) {
    // Won: the next level is set up, and the game still ends as quit.
    world.enemyStrength = 0.5f;
    world.endCountdown = 1;
    // gameState 1 stands for a quit key taken in this pass; the flow keeps it rather than setting
    // 3 or 0.
    world.gameState = 1;
    advanceLevelFlow();
    EXPECT_EQ(world.levelNumber, 2);
    EXPECT_EQ(world.gameState, 1);
    EXPECT_FALSE(fileExists(dir_.file("TidewallOut")));

    // Destroyed: the results written at once say the player quit.
    world.enemyStrength = 20.0f;
    world.shield = 0;
    world.endCountdown = 1;
    world.gameState = 1;
    advanceLevelFlow();
    EXPECT_EQ(world.gameState, 1);
    EXPECT_EQ(readFile(dir_.file("TidewallOut")).substr(0, 3), "1\r\n");
}

using LevelFlowDeathTest = LevelFlow;

TEST_F(LevelFlowDeathTest, AMissingNextLevelFileEndsTheProgramWithItsName) {
    // The threadsafe style runs the child by re-executing the test binary instead of forking.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    world.enemyStrength = 0.0f;
    world.endCountdown = 1;
    world.levelNumber = 2;
    // Level 2 won asks for Level_03, which the fixture never writes, so the program exits with
    // code 1 naming the file.
    EXPECT_EXIT(advanceLevelFlow(), ::testing::ExitedWithCode(1), "Level_03");
}
