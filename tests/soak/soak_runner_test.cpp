// The soak through the headless runner: random input from a seed plays the
// same game every time and keeps the state sound, and a state the game must
// never reach stops the run with the pass and what is wrong.
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/data_dir.h"
#include "tests/support/run_runner.h"

namespace {

class SoakFolder {
public:
    explicit SoakFolder(const char* level01 = nullptr) {
        linkGeneratedData(dir_);
        if (level01) {
            std::remove(dir_.file("Level_01").c_str());
            writeFile(dir_.file("Level_01"), level01);
        }
        writeFile(dir_.file("TidewallIn"), "1 0 1 0 0");
    }
    std::string file(const std::string& name) const { return dir_.file(name); }
    RunResult run(std::vector<std::string> args, bool rgb555 = false) const {
        args.insert(args.begin(), {"--dir", dir_.path()});
        return runRunner(args, rgb555);
    }

private:
    TempDir dir_;
};

}  // namespace

TEST(SoakRunner, RandomInputPlaysTheSameSoundGameEveryTime) {
    if (!generatedDataPresent()) GTEST_SKIP() << "no generated data";
    for (bool rgb555 : {false, true}) {
        SCOPED_TRACE(rgb555 ? "RGB555" : "RGB565");
        SoakFolder folder;
        std::string traces[2];
        for (std::string& trace : traces) {
            const std::string path = folder.file("trace.txt");
            const RunResult r = folder.run({"--random-input", "11", "--frames", "400", "--check", "--trace", path}, rgb555);
            ASSERT_EQ(r.status, 0) << r.errors;
            EXPECT_EQ(r.errors, "");
            trace = readFile(path);
        }
        EXPECT_EQ(traces[0], traces[1]);
        // The game ran the whole 400 passes, and another seed plays another game.
        EXPECT_NE(traces[0].find("\n400 "), std::string::npos);
        const RunResult other = folder.run({"--random-input", "12", "--frames", "400", "--trace", folder.file("other.txt")}, rgb555);
        ASSERT_EQ(other.status, 0) << other.errors;
        EXPECT_NE(readFile(folder.file("other.txt")), traces[0]);
    }
}

TEST(SoakRunner, ABrokenStateStopsTheRunWithThePassAndTheProblem) {
    if (!generatedDataPresent()) GTEST_SKIP() << "no generated data";
    struct Case {
        const char* level;
        const char* problem;
    };
    // Object 240 lies past the generated model's last object (227): shown,
    // it would never be drawn.
    std::string pastTheEnd = "Time 90\nObject C130\n";
    for (int i = 207; i < 240; ++i) pastTheEnd += "ObjectInc\n";
    pastTheEnd += "Visible 1\nEnd\n";
    const Case cases[] = {
        {"Time 90\nAmmo -50 10 2\nEnd\n", "pass 0: the game state is broken (1 problem): gunAmmo is -50, below 0\n"},
        {pastTheEnd.c_str(), "pass 0: the game state is broken (1 problem): objects[240] is shown (visible 1) past "
                             "the end of the table at objects[228]\n"},
    };
    for (const Case& c : cases) {
        SoakFolder folder(c.level);
        const RunResult r = folder.run({"--frames", "10", "--check"});
        EXPECT_EQ(r.status, 4);
        EXPECT_EQ(r.errors, c.problem);
        EXPECT_FALSE(fileExists(folder.file("TidewallOut")));
        // Without the check the same game runs on.
        EXPECT_EQ(folder.run({"--frames", "10"}).status, 0);
    }
}

TEST(SoakRunner, RandomInputNeedsAPassLimitAndNoOtherInput) {
    TempDir dir;
    writeFile(dir.file("input.txt"), "1 key q\n");
    const std::vector<std::vector<std::string>> refused = {
        {"--random-input", "1"},
        {"--random-input", "1", "--frames", "1000001"},
        {"--random-input", "-1", "--frames", "10"},
        {"--random-input", "x", "--frames", "10"},
        {"--random-input", "1", "--frames", "10", "--input", dir.file("input.txt")},
        {"--random-input", "1", "--frames", "10", "--replay", dir.file("game.twr")},
    };
    for (const auto& args : refused) {
        const RunResult r = runRunner(args);
        EXPECT_EQ(r.status, 2) << args[1];
        EXPECT_NE(r.errors.find("usage:"), std::string::npos) << r.errors;
    }
}
