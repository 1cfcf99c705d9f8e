// The golden replays: recorded games (a level won, a level lost, a game with
// every weapon, air support, pauses and view sizes, ended by the quit key)
// played back in both pixel layouts. Each must follow its recording to the
// end and leave the same results file. They change only when re-recorded on
// purpose with scripts/record-goldens.sh.
#include <cstdio>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/data_dir.h"
#include "tests/support/run_runner.h"

namespace {

const std::string kGoldens = std::string(TIDEWALL_SOURCE_DIR) + "/tests/replay/goldens/";


// Plays golden `name` in both layouts, in a folder of the generated data
// with the golden's own level files in place of the generated ones.
void playGolden(const std::string& name) {
    if (!generatedDataPresent()) GTEST_SKIP() << "no generated data";
    for (const bool rgb555 : {false, true}) {
        const std::string replay = kGoldens + name + (rgb555 ? "15" : "16") + ".twr";
        SCOPED_TRACE(replay);
        TempDir dir;
        linkGeneratedData(dir);
        const std::string prefix = name + ".Level_";
        for (const auto& entry : std::filesystem::directory_iterator(kGoldens)) {
            const std::string file = entry.path().filename().string();
            if (file.rfind(prefix, 0) != 0) continue;
            const std::string level = file.substr(name.size() + 1);
            std::remove(dir.file(level).c_str());
            writeFile(dir.file(level), readFile(entry.path().string()));
        }
        const RunResult r = runRunner({"--dir", dir.path(), "--replay", replay}, rgb555);
        // The goldens come from the optimised build; a sanitized build is a
        // program of its own and refuses them.
        if (r.status == 2 && r.errors.find("sanitized\"") != std::string::npos)
            GTEST_SKIP() << "the goldens are recorded by the optimised build";
        EXPECT_EQ(r.status, 0) << r.errors
                               << "\nIf the change is meant to play the same input differently, re-record the "
                                  "goldens with scripts/record-goldens.sh and say why in the commit.";
        EXPECT_EQ(r.errors, "");
        EXPECT_EQ(readFile(dir.file("TidewallOut")), readFile(kGoldens + name + ".results"));
    }
}

}  // namespace

TEST(GoldenReplays, ALevelWonThenQuitOnTheNext) { playGolden("won"); }

TEST(GoldenReplays, ALevelLostToTheEnemy) { playGolden("lost"); }

TEST(GoldenReplays, EveryWeaponAirSupportPausesAndViewSizes) { playGolden("weapons"); }
