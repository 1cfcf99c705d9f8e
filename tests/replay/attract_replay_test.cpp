// The game behind the menu's title: the replay the build records plays in
// the menu's own process from the game folder, long enough for the title
// sequence, without leaving its recording, and without touching the
// player's settings and results; a replay it cannot play is refused before
// the game starts.
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frontend/attract_replay.h"
#include "frontend/menu_model.h"
#include "game/platform/host/common/replay_file.h"
#include "game/shell/replay_session.h"
#include "tests/support/data_dir.h"

namespace {

std::string workingFolder() {
    char path[4096];
    return getcwd(path, sizeof path) ? path : "";
}

}  // namespace

// One test: the game starts once in a program.
TEST(AttractReplay, PlaysBehindTheTitleAndLeavesThePlayersFilesAlone) {
    if (!generatedDataPresent()) GTEST_SKIP() << "no generated data";
    TempDir dir;
    linkGeneratedData(dir);
    ASSERT_EQ(readFile(dir.file(kAttractReplay)).substr(0, 4), "TWRP") << "the build records the title's game";
    writeFile(dir.file("TidewallIn"), "3\n120\n1\n0\n0\n");
    writeFile(dir.file("TidewallOut"), "1\r\n3\r\n150\r\n120\r\n");
    const std::string here = workingFolder();
    char error[512];

    // Refused before the game starts: no replay, or one of another program.
    EXPECT_FALSE(startAttract(dir.path().c_str(), "none.twr", error, sizeof error));
    EXPECT_STREQ(error, "none.twr: cannot open the replay");
    std::string other = readFile(dir.file(kAttractReplay));
    other[8] = 'X';  // the first letter of the program's name
    writeFile(dir.file("other.twr"), other);
    EXPECT_FALSE(startAttract(dir.path().c_str(), "other.twr", error, sizeof error));
    EXPECT_NE(std::strstr(error, "not played"), nullptr) << error;
    EXPECT_FALSE(startAttract(dir.file("missing").c_str(), kAttractReplay, error, sizeof error));
    EXPECT_FALSE(attractRunning());

    ASSERT_TRUE(startAttract(dir.path().c_str(), kAttractReplay, error, sizeof error)) << error;
    EXPECT_EQ(workingFolder(), here) << "the menu keeps its own folder";
    std::vector<uint16_t> screen(640 * 480), early;
    int passes = 0;
    while (attractPass(screen.data())) {
        ++passes;
        if (passes == 10) early = screen;
        ASSERT_LT(passes, 100000);
    }
    EXPECT_GE(passes, kIntroTicks) << "shorter than the title sequence";
    EXPECT_NE(screen, early) << "the picture does not move";
    EXPECT_FALSE(replayDiverged()) << "the game left its recording: " << replayProblem();
    EXPECT_FALSE(attractRunning());
    EXPECT_EQ(workingFolder(), here);
    EXPECT_EQ(readFile(dir.file("TidewallIn")), "3\n120\n1\n0\n0\n");
    EXPECT_EQ(readFile(dir.file("TidewallOut")), "1\r\n3\r\n150\r\n120\r\n");
    EXPECT_FALSE(fileExists(dir.file("TidewallAttractIn")));
    EXPECT_FALSE(fileExists(dir.file("TidewallAttractOut")));
    // Once is all.
    EXPECT_FALSE(startAttract(dir.path().c_str(), kAttractReplay, error, sizeof error));
    shutDownAttract();
}
