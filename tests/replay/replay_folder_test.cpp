// The replays folder in the user's data folder and the newest replay in it,
// which the menu offers to watch and the game plays.
#include <fcntl.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "game/platform/host/common/replay_file.h"
#include "game/platform/host/common/replay_folder.h"
#include "tests/support/data_dir.h"

namespace {

// Sets both the access and the modification time of `path` to `seconds` after the epoch, with no
// nanoseconds, so the tests decide which file counts as newer. A failing ASSERT here ends only
// this helper, not the test that called it.
void setModified(const std::string& path, long seconds) {
    const struct timespec times[2] = {{seconds, 0}, {seconds, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

// Sets an environment variable for one test and puts the old value back.
class Environment {
public:
    // Saves whether `name` was set, and its value, before changing it. A null `value` unsets the
    // variable, while an empty string leaves it set but empty; the first test relies on that
    // difference.
    Environment(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            had_ = true;
            old_ = old;
        }
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    // Puts back exactly the state the constructor found: the old value, or no variable at all.
    ~Environment() {
        if (had_) setenv(name_, old_.c_str(), 1);
        else unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name passed in must outlive this object; the tests pass
    // string literals.
    const char* name_;
    // Tells "was unset" apart from "was set to an empty string", which `old_` alone cannot show.
    bool had_ = false;
    std::string old_;
};

}  // namespace

TEST(ReplayFolder, LiesInTheUsersDataFolder) {
    TempDir dir;
    char folder[4096];
    {
        // The data folder itself may be missing too.
        Environment data("XDG_DATA_HOME", dir.file("data/deeper").c_str());
        Environment home("HOME", dir.file("home").c_str());
        // The second argument `true` asks for the folder to be created. `stat` below succeeding
        // shows that it was.
        replayFolder("fallback", true, folder, sizeof folder);
        EXPECT_EQ(std::string(folder), dir.file("data/deeper/tidewall/replays"));
        struct stat info;
        EXPECT_EQ(stat(folder, &info), 0) << "made when asked to";
    }
    {
        // An empty XDG_DATA_HOME is treated like an unset one: the folder falls back to
        // HOME/.local/share.
        Environment data("XDG_DATA_HOME", "");
        Environment home("HOME", dir.file("home").c_str());
        replayFolder("fallback", false, folder, sizeof folder);
        EXPECT_EQ(std::string(folder), dir.file("home/.local/share/tidewall/replays"));
        struct stat info;
        EXPECT_NE(stat(folder, &info), 0) << "only looked at, not made";
    }
    {
        // With both variables gone, the first argument comes back unchanged.
        Environment data("XDG_DATA_HOME", nullptr);
        Environment home("HOME", nullptr);
        replayFolder("fallback", false, folder, sizeof folder);
        EXPECT_EQ(std::string(folder), "fallback");
    }
}

TEST(ReplayFolder, TheNewestReplayByTimeOfWriting) {
    TempDir dir;
    char path[4200];
    // Even on failure `path` is written, as an empty string.
    EXPECT_FALSE(newestReplay(dir.file("missing").c_str(), path, sizeof path));
    EXPECT_STREQ(path, "");
    writeFile(dir.file("notes.txt"), "not a replay");
    // A folder named like a replay is not taken as one.
    mkdir(dir.file("folder.twr").c_str(), 0755);
    EXPECT_FALSE(newestReplay(dir.path().c_str(), path, sizeof path)) << "no .twr file in it";

    // The names sort the other way round from their times: the time counts.
    writeFile(dir.file("2026-01-02-120000-level-1.twr"), "a");
    writeFile(dir.file("2026-01-01-120000-level-4.twr"), "b");
    writeFile(dir.file(".twr"), "no name");
    setModified(dir.file("2026-01-02-120000-level-1.twr"), 1000);
    setModified(dir.file("2026-01-01-120000-level-4.twr"), 2000);
    // A file named only `.twr` is newer than both replays but is passed over, and so is the still
    // newer `notes.txt`.
    setModified(dir.file(".twr"), 3000);
    setModified(dir.file("notes.txt"), 4000);
    ASSERT_TRUE(newestReplay(dir.path().c_str(), path, sizeof path));
    // Level-4 at 2000 beats level-1 at 1000, although level-1's name sorts later.
    EXPECT_EQ(std::string(path), dir.file("2026-01-01-120000-level-4.twr"));
    // Equally new: the later name.
    setModified(dir.file("2026-01-02-120000-level-1.twr"), 2000);
    ASSERT_TRUE(newestReplay(dir.path().c_str(), path, sizeof path));
    EXPECT_EQ(std::string(path), dir.file("2026-01-02-120000-level-1.twr"));
    // A path that does not fit is no path.
    char tiny[8];
    // Eight bytes cannot hold the folder path plus a file name, so the call fails rather than
    // cutting the path short.
    EXPECT_FALSE(newestReplay(dir.path().c_str(), tiny, sizeof tiny));
}

TEST(ReplayFolder, TheHeaderIsReadWithoutStartingPlayback) {
    TempDir dir;
    const std::string replay = dir.file("game.twr");
    char error[512];
    ASSERT_TRUE(replayStartRecording(replay.c_str(), error, sizeof error)) << error;
    ReplayHeader header;
    std::snprintf(header.program, sizeof header.program, "a program");
    header.rgb555 = 1;
    header.dataStamp = 0x1234;
    // 3 counts the two characters of "7\n" plus the zero that snprintf writes after them.
    header.settingsLength = 3;
    std::snprintf(header.settings, sizeof header.settings, "7\n");
    replayWriteHeader(header);
    // The header is written during a recording and reaches the file once the recording is stopped.
    replayStop();

    ReplayHeader read;
    ASSERT_TRUE(replayReadHeader(replay.c_str(), &read, error, sizeof error)) << error;
    // Reading a header leaves the replay machinery off.
    EXPECT_EQ(replayMode(), ReplayMode::kOff);
    EXPECT_STREQ(read.program, "a program");
    EXPECT_EQ(read.rgb555, 1u);
    EXPECT_EQ(read.dataStamp, 0x1234u);
    EXPECT_EQ(read.settingsLength, 3u);

    // A short file without the replay's mark is refused as not a replay. A missing file gets a
    // different message.
    writeFile(dir.file("text.twr"), "hello");
    EXPECT_FALSE(replayReadHeader(dir.file("text.twr").c_str(), &read, error, sizeof error));
    EXPECT_EQ(std::string(error), dir.file("text.twr") + ": not a Tidewall replay");
    EXPECT_FALSE(replayReadHeader(dir.file("none.twr").c_str(), &read, error, sizeof error));
    EXPECT_EQ(std::string(error), dir.file("none.twr") + ": cannot open the replay");
}
