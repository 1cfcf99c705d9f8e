// Replays through the headless runner on the generated data: a recorded
// game plays back bit for bit in both pixel layouts, an altered value stops
// playback at the next checkpoint with the first differing field named, and
// a replay of another build or data set is refused.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/platform/host/common/replay_file.h"
#include "tests/support/data_dir.h"
#include "tests/support/run_runner.h"

namespace {

// Aim left at the seeded level's barge, fire the heavy gun, quit at pass 200.
constexpr const char* kScript = "1 move 220 261\n22 move 317 261\n23 move 320 261\n25 key Space\n30 press\n"
                                "150 key g\n160 key m\n170 key a\n175 key p\n180 key p\n185 key 2\n200 key q\n";

// A game folder per test: the generated data linked in, Level_01 swapped for a level with a single
// barge, a settings file and the input script. It is destroyed with its TempDir when it goes out
// of scope.
class ReplayFolder {
public:
    ReplayFolder() {
        linkGeneratedData(dir_);
        // The link is removed first so that writing replaces it instead of writing through it into
        // the shared generated file.
        std::remove(dir_.file("Level_01").c_str());
        writeFile(dir_.file("Level_01"), "Time 90\nObject Barge\nVisible 1\nAmmo 300 20 4\nEnd\n");
        writeFile(dir_.file("TidewallIn"), "1\n0\n0\n0\n0\n");
        writeFile(dir_.file("input.txt"), kScript);
    }
    std::string file(const std::string& name) const { return dir_.file(name); }
    // Every run is pointed at this folder. `args` is taken by value, so the caller's vector is
    // left unchanged.
    RunResult run(std::vector<std::string> args, bool rgb555 = false) const {
        args.insert(args.begin(), {"--dir", dir_.path()});
        return runRunner(args, rgb555);
    }
    // Starts the pointer at the screen centre, feeds the script, and writes both the replay and a
    // trace of every pass for later comparison.
    RunResult record(const std::string& replay, const std::string& trace, bool rgb555 = false) const {
        return run({"--pointer", "320", "240", "--input", file("input.txt"), "--record", replay, "--trace", trace},
                   rgb555);
    }

private:
    TempDir dir_;
};

}  // namespace

TEST(ReplayGame, ARecordedGamePlaysBackBitForBitInBothLayouts) {
    if (!generatedDataPresent()) GTEST_SKIP() << "no generated data";
    for (const bool rgb555 : {false, true}) {
        SCOPED_TRACE(rgb555 ? "RGB555" : "RGB565");
        // A fresh folder for each layout, so one layout's recording and results cannot leak into
        // the other's run.
        ReplayFolder folder;
        const std::string replay = folder.file("game.twr");
        const RunResult recorded = folder.record(replay, folder.file("recorded.trace"), rgb555);
        ASSERT_EQ(recorded.status, 0) << recorded.errors;
        // The results are kept before the file is removed, so playback must write it again for the
        // comparison below to pass.
        const std::string results = readFile(folder.file("TidewallOut"));
        EXPECT_EQ(results.substr(0, 3), "1\r\n") << "the game ends with the quit key";
        // The settings in the folder no longer matter: the replay brings its own.
        writeFile(folder.file("TidewallIn"), "7\n99\n2\n0\n1\n");
        // Without this removal, a playback that never wrote results would still match.
        std::remove(folder.file("TidewallOut").c_str());
        const RunResult played = folder.run({"--replay", replay, "--trace", folder.file("played.trace")}, rgb555);
        ASSERT_EQ(played.status, 0) << played.errors;
        EXPECT_EQ(played.errors, "");
        // Every frame, and the results file.
        EXPECT_EQ(readFile(folder.file("played.trace")), readFile(folder.file("recorded.trace")));
        EXPECT_EQ(readFile(folder.file("TidewallOut")), results);
    }
}

TEST(ReplayGame, AnAlteredValueStopsPlaybackAtTheNextCheckpoint) {
    if (!generatedDataPresent()) GTEST_SKIP() << "no generated data";
    ReplayFolder folder;
    const std::string replay = folder.file("game.twr");
    ASSERT_EQ(folder.record(replay, folder.file("recorded.trace")).status, 0);
    // The pointer's x as read in pass 41, five pixels further left.
    const long at = replayOffsetOf(replay.c_str(), 40, 'M');
    ASSERT_GT(at, 0);
    // Opened for both reading and writing, so the four bytes are overwritten in place and the file
    // keeps its length.
    std::fstream bytes(replay, std::ios::in | std::ios::out | std::ios::binary);
    // The four bytes after the tag byte are the x value, copied as a host-order int32.
    bytes.seekg(at + 1);
    char value[4];
    bytes.read(value, 4);
    int32_t x;
    std::memcpy(&x, value, 4);
    // Whatever x was recorded, it is now five less.
    x -= 5;
    std::memcpy(value, &x, 4);
    bytes.seekp(at + 1);
    bytes.write(value, 4);
    bytes.close();
    const RunResult played = folder.run({"--replay", replay});
    // Status 3 means playback left its recording. The error surfaces at pass 70, the next
    // checkpoint after the change at pass 41, and names the gun's yaw, which follows the pointer.
    EXPECT_EQ(played.status, 3);
    EXPECT_NE(played.errors.find("game.twr: pass 70 differs from the recording; the first field that differs is "
                                 "world.gunYaw"),
              std::string::npos)
        << played.errors;
}

TEST(ReplayGame, AReplayOfAnotherBuildOrDataSetIsRefused) {
    if (!generatedDataPresent()) GTEST_SKIP() << "no generated data";
    ReplayFolder folder;
    const std::string replay = folder.file("game.twr");
    ASSERT_EQ(folder.record(replay, folder.file("recorded.trace")).status, 0);

    // The replay was recorded in RGB565 and is now played in RGB555. The runner refuses it with
    // status 2, and the message quotes both programs' names with their layouts.
    const RunResult otherLayout = folder.run({"--replay", replay}, true);
    EXPECT_EQ(otherLayout.status, 2);
    EXPECT_NE(otherLayout.errors.find("game.twr: recorded by \"Tidewall simulation 2"), std::string::npos)
        << otherLayout.errors;
    EXPECT_NE(otherLayout.errors.find("(RGB565); this is \"Tidewall simulation 2"), std::string::npos)
        << otherLayout.errors;
    EXPECT_NE(otherLayout.errors.find("(RGB555): not played"), std::string::npos) << otherLayout.errors;

    // A level file changed after the recording (the link to the generated
    // file replaced, not written through).
    std::remove(folder.file("Level_02").c_str());
    writeFile(folder.file("Level_02"), "Time 10\nEnd\n");
    // A trace is asked for only so that the check below can show no pass was played.
    const RunResult otherData = folder.run({"--replay", replay, "--trace", folder.file("t")});
    EXPECT_EQ(otherData.status, 2);
    EXPECT_NE(otherData.errors.find("the replay was recorded with other data files"), std::string::npos)
        << otherData.errors;
    // This fails only if the trace exists and holds a line beginning with pass 1.
    EXPECT_FALSE(fileExists(folder.file("t")) && readFile(folder.file("t")).find("\n1 ") != std::string::npos)
        << "not a single pass is played";

    // The first four bytes are not the replay's mark.
    writeFile(folder.file("junk.twr"), "TWRX and more");
    EXPECT_NE(folder.run({"--replay", folder.file("junk.twr")}).errors.find("junk.twr: not a Tidewall replay"),
              std::string::npos);
    // The first 40 bytes keep the mark but cut the header short.
    std::string cut = readFile(replay).substr(0, 40);
    writeFile(folder.file("cut.twr"), cut);
    EXPECT_NE(folder.run({"--replay", folder.file("cut.twr")}).errors.find("the replay's header is cut short"),
              std::string::npos);
    // A replay cannot be combined with a scripted input; the runner refuses this with status 2.
    EXPECT_EQ(folder.run({"--replay", replay, "--input", folder.file("input.txt")}).status, 2);
}

TEST(ReplayGame, ARecordingCutShortEndsPlaybackWhereItEnds) {
    if (!generatedDataPresent()) GTEST_SKIP() << "no generated data";
    ReplayFolder folder;
    const std::string replay = folder.file("game.twr");
    // `--frames 60` ends the recording at pass 60, long before the script's quit key at pass 200.
    ASSERT_EQ(folder.run({"--pointer", "320", "240", "--input", folder.file("input.txt"), "--record", replay,
                          "--frames", "60", "--trace", folder.file("recorded.trace")})
                  .status,
              0);
    const RunResult played = folder.run({"--replay", replay, "--trace", folder.file("played.trace")});
    EXPECT_EQ(played.status, 0) << played.errors;
    // A short recording is not an error. The notice goes to standard output, and the status stays
    // 0.
    EXPECT_NE(played.output.find("game.twr: the recording ends after pass 60"), std::string::npos) << played.output;
    const std::string recorded = readFile(folder.file("recorded.trace"));
    // The played trace must begin with the whole recorded trace.
    EXPECT_EQ(readFile(folder.file("played.trace")).substr(0, recorded.size()), recorded);
}
