// The headless runner's command line and what it records.
#include <gtest/gtest.h>

#include "tests/game/game_fixture.h"

TEST(RunnerOptions, BadCommandLinesExitWithStatus2AndUsage) {
    GameFolder game;
    // Each case is a bad command line: a missing value, a negative count, a non-number, --pointer
    // with one number, --screenshot without "pass:path", a pass in --dump that is not a number,
    // and an unknown option. All of them reuse one folder.
    const std::vector<std::vector<std::string>> cases = {
        {"--frames"}, {"--frames", "-1"}, {"--frames", "x"}, {"--pointer", "1"},
        {"--screenshot", "5"}, {"--dump", "a:b"}, {"--bogus"},
    };
    for (const auto& args : cases) {
        const RunResult r = game.run(args);
        EXPECT_EQ(r.status, 2) << args[0];
        // args[0] labels a failing case in the test output.
        EXPECT_NE(r.errors.find("usage:"), std::string::npos) << args[0];
    }
}

TEST(RunnerOptions, ABadScriptLineIsNamedWithItsLine) {
    GameFolder game;
    // The second line's command "fly" is not in the script language. The error must name the file
    // and line as "input.txt:2:" and exit with status 2, like a bad command line.
    const std::string script = game.script("1 key q\n2 fly away\n");
    const RunResult r = game.run({"--input", script});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.errors.find("input.txt:2:"), std::string::npos) << r.errors;
}

TEST(RunnerOptions, AMissingDataFileIsNamedAndExitsWithStatus1) {
    for (const char* name : {"ShapeData2", "Tidewall.3D", "HMap1501x751C.hmap", "Level_01"}) {
        // Each name gets a fresh folder because one file is removed from it. The run must exit
        // with status 1, name that file in its errors and write no results.
        GameFolder game;
        std::remove(game.file(name).c_str());
        const RunResult r = game.run({"--frames", "5"});
        EXPECT_EQ(r.status, 1) << name;
        EXPECT_NE(r.errors.find(name), std::string::npos) << r.errors;
        EXPECT_FALSE(fileExists(game.file("TidewallOut"))) << name;
    }
}

TEST(RunnerOptions, ScreenshotsDumpsTraceAndBench) {
    GameFolder game;
    // Screenshots at pass 0 and pass 4 bracket the 4 passes. --bench prints the pass count and a
    // p95 timing to standard output.
    const RunResult r = game.run({"--frames", "4", "--screenshot", "0:" + game.file("a.png"),
                                  "--screenshot", "4:" + game.file("b.png"), "--dump", "2:" + game.file("d.json"),
                                  "--trace", game.file("t.txt"), "--sound-log", game.file("s.txt"), "--bench"});
    ASSERT_EQ(r.status, 0) << r.errors;
    // A PNG file starts with one byte and then "PNG", so bytes 1 to 3 check the signature.
    EXPECT_EQ(readFile(game.file("a.png")).substr(1, 3), "PNG");
    EXPECT_EQ(readFile(game.file("b.png")).substr(1, 3), "PNG");
    const std::string dump = readFile(game.file("d.json"));
    // The key includes the closing quote and colon, so "frame" does not match "frameCounter2". The
    // dump taken at pass 2 records frame 2.
    EXPECT_EQ(dumpNumber(dump, "frame"), 2);
    for (const char* field : {"\"world\":", "\"objects\":", "\"units\":", "\"soldiers\":", "\"pools\":",
                              "\"textures\":", "\"randSeed\":", "\"shellPool\":"})
        EXPECT_NE(dump.find(field), std::string::npos) << field;
    const std::string trace = readFile(game.file("t.txt"));
    // rfind from position 0 checks that the trace starts with its header. The 5 newlines are the
    // header plus one line for each of the 4 passes.
    EXPECT_EQ(trace.rfind("# frame gameState", 0), 0u);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), '\n'), 5);
    EXPECT_TRUE(fileExists(game.file("s.txt")));
    EXPECT_NE(r.output.find("passes 4"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("p95_ms"), std::string::npos) << r.output;
}

TEST(RunnerOptions, ThePointerSeedsTheRandomGenerator) {
    GameFolder game;
    const std::string dumpPath = game.file("d.json");
    // --frames 0 runs no passes, so the dump at pass 0 shows the state right after set-up. The
    // three runs change first the pointer's second number and then its first.
    ASSERT_EQ(game.run({"--frames", "0", "--pointer", "123", "45", "--dump", "0:" + dumpPath}).status, 0);
    const double seed = dumpNumber(readFile(dumpPath), "randSeed");
    // The level set-up draws its start positions from the seeded generator,
    // so the same pointer gives the same state and another pointer another.
    ASSERT_EQ(game.run({"--frames", "0", "--pointer", "123", "99", "--dump", "0:" + dumpPath}).status, 0);
    // The seed stays the same when only the second pointer number changes from 45 to 99, and
    // changes when the first goes from 123 to 124.
    EXPECT_EQ(dumpNumber(readFile(dumpPath), "randSeed"), seed);
    ASSERT_EQ(game.run({"--frames", "0", "--pointer", "124", "45", "--dump", "0:" + dumpPath}).status, 0);
    EXPECT_NE(dumpNumber(readFile(dumpPath), "randSeed"), seed);
}

TEST(RunnerOptions, RunsAreRepeatable) {
    GameFolder game;
    // One script moves, presses, releases and quits at fixed passes. Two runs of it must give
    // byte-identical traces.
    const std::string script = game.script("3 move 100 100\n4 press\n9 release\n12 key q\n");
    ASSERT_EQ(game.run({"--input", script, "--trace", game.file("1.txt")}).status, 0);
    ASSERT_EQ(game.run({"--input", script, "--trace", game.file("2.txt")}).status, 0);
    EXPECT_EQ(readFile(game.file("1.txt")), readFile(game.file("2.txt")));
}

TEST(RunnerOptions, BothPixelLayoutsPlayTheSameGame) {
    GameFolder game;
    const std::string script = game.script("3 move 10 400\n4 key Space\n12 key q\n");
    ASSERT_EQ(game.run({"--input", script, "--trace", game.file("16.txt")}, false).status, 0);
    // The second argument selects the RGB555 layout. The first run uses the default layout.
    ASSERT_EQ(game.run({"--input", script, "--trace", game.file("15.txt")}, true).status, 0);
    // Everything but the screen hash, the last column, agrees.
    auto withoutHashes = [](const std::string& trace) {
        std::string out;
        size_t start = 0;
        while (start < trace.size()) {
            size_t end = trace.find('\n', start);
            if (end == std::string::npos) end = trace.size();
            const std::string line = trace.substr(start, end - start);
            // Header lines, which start with '#', stay whole. Other lines are cut at their last
            // space, which drops the hash column.
            out += line[0] == '#' ? line : line.substr(0, line.rfind(' '));
            out += '\n';
            start = end + 1;
        }
        return out;
    };
    const std::string t16 = readFile(game.file("16.txt"));
    const std::string t15 = readFile(game.file("15.txt"));
    // Requiring more than 100 bytes keeps the comparison from passing on two empty traces.
    EXPECT_GT(t16.size(), 100u);
    EXPECT_EQ(withoutHashes(t16), withoutHashes(t15));
}
