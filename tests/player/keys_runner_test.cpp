// Key commands through the whole game: sensitivity steps, the weapon cycle
// with and without rounds for weapon 0, pause and resume, the function keys
// that act through the message that follows them, and quitting.
#include <gtest/gtest.h>

#include "tests/player/player_game.h"

namespace {

// Keys at passes 0, 3, 6 ...: each is run in the pass after its frame and
// its key-up is taken in the pass after that.
std::string keysEvery3(const std::string& keys) {
    std::string script;
    for (size_t i = 0; i < keys.size(); ++i) {
        const char c = keys[i];
        const std::string name = c == ' ' ? "Space" : c == '\t' ? "Tab" : c == '\r' ? "Enter" : std::string(1, c);
        script += std::to_string(3 * i) + " key " + name + "\n";
    }
    return script;
}

}  // namespace

TEST(KeysGame, SensitivityStepsUpAndDownAndStopsAtTheEnds) {
    PlayerGame game;
    const std::string keys = "++=-----";
    ASSERT_EQ(game.play(int(3 * keys.size()), keysEvery3(keys), {1, 4, 7, 10, 13, 16, 19, 22}).status, 0);
    const double expected[] = {0.03, 0.03, 0.03, 0.02, 0.01, 0.005, 0.0025, 0.0025};
    for (size_t i = 0; i < keys.size(); ++i)
        EXPECT_NEAR(game.dump(int(3 * i + 1)).world("mouseSensitivity"), expected[i], 1e-7) << i;
}

TEST(KeysGame, SpaceCyclesWeapons0And1WhileWeapon0HasRounds) {
    PlayerGame game("1 0 0 0 0", "Object Barge Visible 1\nAmmo 300 20 4\nEnd\n");
    ASSERT_EQ(game.play(12, keysEvery3("    "), {1, 4, 7, 10}).status, 0);
    const int expected[] = {1, 0, 1, 0};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(game.dump(3 * i + 1).world("weaponMode"), expected[i]) << i;
    // Weapon 1's objects are shown with it.
    const Dump d = game.dump(1);
    EXPECT_EQ(d.world("gunAmmo"), 300);
}

TEST(KeysGame, SpaceCyclesWeapons1And2OnceWeapon0IsEmpty) {
    PlayerGame game("1 0 0 0 0", "Object Barge Visible 1\nAmmo 0 20 4\nEnd\n");
    ASSERT_EQ(game.play(12, keysEvery3("    "), {1, 4, 7, 10}).status, 0);
    const int expected[] = {1, 2, 1, 2};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(game.dump(3 * i + 1).world("weaponMode"), expected[i]) << i;
}

TEST(KeysGame, SpaceOrGWhilePausedResumeWithWeapon1Or2) {
    PlayerGame game;
    // p pauses weapon 0 (mode 4); Space resumes with weapon 1. p again (mode
    // 5); g resumes with weapon 2.
    ASSERT_EQ(game.play(12, keysEvery3("p pg"), {1, 4, 7, 10}).status, 0);
    EXPECT_EQ(game.dump(1).world("weaponMode"), 4);
    EXPECT_EQ(game.dump(4).world("weaponMode"), 1);
    EXPECT_EQ(game.dump(7).world("weaponMode"), 5);
    EXPECT_EQ(game.dump(10).world("weaponMode"), 2);
}

TEST(KeysGame, PauseStopsEverythingButTheKeys) {
    PlayerGame game;
    const std::string script = "0 key p\n3 key +\n6 move 0 0\n9 key p\n";
    ASSERT_EQ(game.play(12, script, {1, 8, 11}).status, 0);
    const Dump paused = game.dump(8);
    EXPECT_EQ(paused.world("weaponMode"), 4);
    EXPECT_NEAR(paused.world("mouseSensitivity"), 0.03, 1e-7);
    EXPECT_EQ(paused.world("gunYaw"), 0);
    EXPECT_EQ(paused.world("frameCounter4"), game.dump(1).world("frameCounter4"));
    // Resumed in pass 10: the gun turns at the new sensitivity, 320 x 0.03
    // degrees in each of passes 10 and 11.
    EXPECT_NEAR(game.dump(11).world("gunYaw"), 19.2, 1e-3);
}

TEST(KeysGame, FunctionKeysOneToFourActAsPQRS) {
    PlayerGame game;
    // F1 pauses, F1 again resumes, F3 inverts the pitch, F4 turns sound off,
    // F2 quits.
    const std::string script = "0 key F1\n3 key F1\n6 key F3\n9 key F4\n12 key F2\n";
    ASSERT_EQ(game.play(40, script, {1, 4, 7, 10}).status, 0);
    EXPECT_EQ(game.dump(1).world("weaponMode"), 4);
    EXPECT_EQ(game.dump(4).world("weaponMode"), 0);
    EXPECT_EQ(game.dump(7).world("invertPitch"), 1);
    EXPECT_EQ(game.dump(10).world("soundOn"), 0);
    EXPECT_EQ(readFile(game.file("TidewallOut")), "1\r\n1\r\n0\r\n0\r\n");
}

TEST(KeysGame, EscQuitsEvenWhenPaused) {
    PlayerGame game("1 25 0 0 0");
    RunResult r = game.play(100, "0 key p\n3 key Esc\n", {});
    ASSERT_EQ(r.status, 0) << r.errors;
    EXPECT_EQ(readFile(game.file("TidewallOut")), "1\r\n1\r\n25\r\n25\r\n");
}

TEST(KeysGame, CapsLockLettersAreNotCommands) {
    PlayerGame game;
    ASSERT_EQ(game.play(12, keysEvery3("PIFS"), {12}).status, 0);
    const Dump d = game.dump(12);
    EXPECT_EQ(d.world("weaponMode"), 0);
    EXPECT_EQ(d.world("invertPitch"), 0);
    EXPECT_EQ(d.world("showFrameRate"), 0);
    EXPECT_EQ(d.world("soundOn"), 1);
}

TEST(KeysGame, ViewSizeKeysInstallTheSize) {
    PlayerGame game;
    ASSERT_EQ(game.play(12, keysEvery3("3\t\r1"), {1, 4, 7, 10}).status, 0);
    const int expected[] = {2, 0, 1, 0};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(game.dump(3 * i + 1).world("viewSize"), expected[i]) << i;
    EXPECT_EQ(game.dump(1).world("viewOffsetX"), 120);
    EXPECT_EQ(game.dump(7).world("viewOffsetY"), 40);
}

TEST(KeysGame, TheRateLineWithTheLimiterOffReadsTheRunnersRate) {
    // Without the limiter nothing reads the tick count; the runner's
    // time-stamp counter still moves one virtual millisecond a pass, so at
    // 300 MHz the smoothed rate settles at 1000 frames a second.
    PlayerGame game;
    ASSERT_EQ(game.play(80, "0 key f\n1 key l\n", {80}).status, 0);
    const Dump d = game.dump(80);
    EXPECT_EQ(d.world("showFrameRate"), 1);
    EXPECT_EQ(d.world("frameLimiter"), 0);
    EXPECT_NEAR(d.world("smoothedFps"), 1000.0, 0.01);
}
