// Quitting the game and the bytes of the results file.
#include <gtest/gtest.h>

#include "tests/game/game_fixture.h"

// Each key gets a fresh folder, so a results file left by an earlier key cannot pass the next
// check. The settings "3 120" show up as the 3 and the two 120s in the CRLF-ended lines. The
// missing ".tmp" file shows that no temporary file is left behind.
TEST(QuitAndResults, EveryQuitKeyWritesTheResultsFile) {
    for (const char* keyName : {"q", "Q", "Esc", "F2"}) {
        GameFolder game("3 120 0 0 0");
        const RunResult r = game.run({"--input", game.script(std::string("5 key ") + keyName + "\n")});
        ASSERT_EQ(r.status, 0) << keyName << ": " << r.errors;
        EXPECT_EQ(readFile(game.file("TidewallOut")), "1\r\n3\r\n120\r\n120\r\n") << keyName;
        EXPECT_FALSE(fileExists(game.file("TidewallOut.tmp"))) << keyName;
    }
}

TEST(QuitAndResults, TheGameEndsAtTheEndOfThePassThatTookTheKey) {
    GameFolder game("3 120 0 0 0");
    const RunResult r = game.run({"--input", game.script("5 key q\n"), "--trace", game.file("trace.txt")});
    ASSERT_EQ(r.status, 0) << r.errors;
    const std::string trace = readFile(game.file("trace.txt"));
    // Passes 1 to 6 run; the key arrives before pass 6.
    EXPECT_NE(trace.find("\n5 3 3 "), std::string::npos) << trace;
    EXPECT_NE(trace.find("\n6 1 3 "), std::string::npos) << trace;
    EXPECT_EQ(trace.find("\n7 "), std::string::npos) << trace;
}

TEST(QuitAndResults, StoppingAtThePassLimitWritesNoResults) {
    GameFolder game("3 120 0 0 0");
    // Three passes end the run before the key scripted for pass 5 arrives, so the quit never
    // happens.
    const RunResult r = game.run({"--input", game.script("5 key q\n"), "--frames", "3"});
    ASSERT_EQ(r.status, 0) << r.errors;
    EXPECT_FALSE(fileExists(game.file("TidewallOut")));
}

TEST(QuitAndResults, ResultsReplaceAnOldFileWhole) {
    GameFolder game("1 0 0 0 0");
    // The old file is longer than the new results, so the exact comparison fails if any of its
    // tail survives.
    writeFile(game.file("TidewallOut"), "0\r\n9\r\n99999\r\n99999\r\nleftover bytes of a longer file\r\n");
    ASSERT_EQ(game.run({"--input", game.script("0 key q\n")}).status, 0);
    EXPECT_EQ(readFile(game.file("TidewallOut")), "1\r\n1\r\n0\r\n0\r\n");
}

TEST(QuitAndResults, CommandCodesOutsideTheTableDoNothing) {
    // Caps Lock: upper-case letters other than Q are no commands.
    GameFolder game("1 0 0 0 0");
    // With no quit in the script, --frames 10 ends the run. The "~" key is outside the table as
    // well.
    const RunResult r = game.run({"--input", game.script("1 key A\n2 key P\n3 key ~\n"), "--frames", "10"});
    ASSERT_EQ(r.status, 0) << r.errors;
    EXPECT_FALSE(fileExists(game.file("TidewallOut")));
}
