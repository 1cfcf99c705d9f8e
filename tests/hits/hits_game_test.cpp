// Hits through the whole game on the generated data set: a seeded level
// whose one barge is sunk by the heavy gun, with its soldiers aboard, is won
// and leads to the next level with the time bonus.
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "tests/player/dump_reader.h"
#include "tests/support/data_dir.h"
#include "tests/support/run_runner.h"

namespace {

// The generated data with hand-made levels 1 and 2 in place of its own.
class SeededLevel {
public:
    SeededLevel() {
        linkGeneratedData(dir_);
        for (const char* name : {"Level_01", "Level_02"}) std::remove(dir_.file(name).c_str());
        writeFile(dir_.file("Level_01"), "Time 90\nObject Barge\nVisible 1\nAmmo 300 20 4\nEnd\n");
        writeFile(dir_.file("Level_02"), "Time 60\nObject Barge\nVisible 1\nEnd\n");
        writeFile(dir_.file("TidewallIn"), "1\n0\n0\n0\n0\n");
    }
    RunResult play(int passes, const std::string& script, const std::vector<int>& dumps) const {
        writeFile(dir_.file("input.txt"), script);
        std::vector<std::string> args = {"--dir",    dir_.path(), "--frames", std::to_string(passes),
                                         "--pointer", "320",      "240",      "--input",
                                         dir_.file("input.txt")};
        for (int pass : dumps) args.insert(args.end(), {"--dump", std::to_string(pass) + ":" + dump(pass)});
        return runRunner(args);
    }
    std::string dump(int pass) const { return dir_.file("dump" + std::to_string(pass) + ".json"); }

private:
    TempDir dir_;
};

}  // namespace

TEST(HitsGame, SinkingTheOnlyBargeWithItsSoldiersAboardWinsTheLevel) {
    if (!generatedDataPresent()) GTEST_SKIP() << "no generated data";
    // Seeded with the pointer at x 320, the barge stops at (-6506, -7210):
    // 42.06 degrees to the left and 4.2 below the horizon. The gun turns 2
    // degrees a pass with the pointer 100 to the left, 0.06 with it 3 to
    // the left; elevation follows the pointer's height at 0.2 degrees a pixel.
    const std::string script =
        "1 move 220 261\n22 move 317 261\n23 move 320 261\n"  // aim
        "25 key Space\n"                                      // the heavy gun
        "30 press\n";                                         // and fire at will
    SeededLevel level;
    const RunResult r = level.play(520, script, {150, 260, 520});
    ASSERT_EQ(r.status, 0) << r.errors;

    const Dump before = readDump(level.dump(150));
    EXPECT_NEAR(before.world("gunYaw"), 42.06, 1e-3);
    EXPECT_EQ(before.object(11)["visible"].num(), 1);
    EXPECT_EQ(before.world("enemyStrength"), 8);
    EXPECT_EQ(before.world("score"), 0);

    // Sunk: 2 for the barge and 1 for each of the 8 soldiers lost with it.
    const Dump won = readDump(level.dump(260));
    EXPECT_EQ(won.object(11)["visible"].num(), 0);
    EXPECT_EQ(won.object(23)["visible"].num(), 0) << "its ramp";
    EXPECT_EQ(won.unit(11)["state"].num(), 0);
    EXPECT_EQ(won.world("enemyStrength"), 0);
    EXPECT_EQ(won.world("score"), 10);
    EXPECT_EQ(won.world("levelEnded"), 1);
    const int wonPass = 260 - (150 - int(won.world("endCountdown")));
    EXPECT_GT(wonPass, 150);
    // Its debris was placed (and has fallen into the sea by now).
    int pieces = 0;
    for (int a = 228; a <= 299; ++a) pieces += won.hasObject(a);
    EXPECT_GT(pieces, 0);

    // 150 passes after the win the next level starts with the time bonus:
    // about 10 virtual seconds gone of 90, so 8 tens of points.
    const Dump next = readDump(level.dump(520));
    EXPECT_EQ(next.world("levelNumber"), 2);
    EXPECT_EQ(next.world("levelEnded"), 0);
    EXPECT_EQ(next.world("score"), 18);
    EXPECT_EQ(next.world("levelStartScore"), 18);
}
