// The menu's files: the settings it leaves for the game, the results it
// reads back, whether they are fresh, and its remembered options.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cstring>

#include "frontend/menu_files.h"
#include "tests/support/data_dir.h"

namespace {

// Sets both the access and the modification time to whole seconds, so tests can order the
// settings, results and error files explicitly. Files written one right after another may carry
// the same time. Because this is a fatal assertion inside a void helper, a failed utimensat
// returns only from this helper, not from the calling test.
void setModified(const std::string& path, long seconds) {
    const struct timespec times[2] = {{seconds, 0}, {seconds, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

// The settings file is five decimal integers, one per line with bare "\n", in this order: level,
// score, view size, joystick, invert pitch.
TEST(MenuFiles, SettingsHoldTheFiveValuesInOrder) {
    TempDir dir;
    GameSettings s;
    s.levelNumber = 3;
    s.score = 1204;
    s.viewSize = 2;
    s.useJoystick = 1;
    s.invertPitch = 1;
    ASSERT_TRUE(writeGameSettings(dir.file("TidewallIn").c_str(), s));
    EXPECT_EQ(readFile(dir.file("TidewallIn")), "3\n1204\n2\n1\n1\n");
    // Read the way the game reads it.
    int v[5] = {};
    // A plain whitespace-skipping "%d" scan must recover all five values, so the format needs no
    // separators beyond the newlines.
    std::FILE* f = std::fopen(dir.file("TidewallIn").c_str(), "r");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(std::fscanf(f, "%d%d%d%d%d", &v[0], &v[1], &v[2], &v[3], &v[4]), 5);
    std::fclose(f);
    EXPECT_EQ(v[1], 1204);
    // After a successful write no "TidewallIn.tmp" may be left beside the settings file.
    EXPECT_FALSE(fileExists(dir.file("TidewallIn.tmp")));
    // A path whose folder does not exist makes the write report failure rather than create
    // anything.
    EXPECT_FALSE(writeGameSettings(dir.file("no-folder/TidewallIn").c_str(), s));
}

// The results file holds four integers: how the game ended, level, score, and the score the level
// began with. Both "\r\n" and "\n" line endings are accepted.
TEST(MenuFiles, ResultsAsTheGameWritesThem) {
    TempDir dir;
    const std::string path = dir.file("TidewallOut");
    GameResult r;
    char refusal[320];
    writeFile(path, "0\r\n3\r\n250\r\n180\r\n");  // lost on level 3
    // On success the refusal buffer is set to the empty string, so callers can test it without
    // clearing it first.
    ASSERT_TRUE(readGameResult(path.c_str(), &r, refusal, sizeof refusal));
    EXPECT_STREQ(refusal, "");
    EXPECT_EQ(r.gameState, 0);
    EXPECT_EQ(r.levelNumber, 3);
    EXPECT_EQ(r.score, 250);
    EXPECT_EQ(r.levelStartScore, 180);
    // A negative score such as -1 is within the accepted range (-214748364 to 214748364), while
    // the level-start score may not go below 0.
    writeFile(path, "1\n1\n-1\n0\n");  // quit on level 1 after shooting the transport
    ASSERT_TRUE(readGameResult(path.c_str(), &r, refusal, sizeof refusal));
    EXPECT_EQ(r.score, -1);
    // A missing file returns false but leaves the refusal empty, which is how a caller tells "no
    // results" from "bad results".
    EXPECT_FALSE(readGameResult(dir.file("missing").c_str(), &r, refusal, sizeof refusal));
    EXPECT_STREQ(refusal, "");  // no file is no refusal
}

// Each refusal starts with the path. Where one line is at fault, ":<line>" follows. A short file
// gets only ": the file ends after N lines". Checks run line by line, so the first bad line is the
// one named.
TEST(MenuFiles, ResultsOutOfRangeAreRefusedWithFileAndLine) {
    TempDir dir;
    const std::string path = dir.file("TidewallOut");
    struct Case {
        const char* text;
        const char* refusal;  // after the path
    };
    // In the last case the digits overflow, so it is reported as "not a number" rather than as out
    // of range.
    const Case cases[] = {
        {"", ": the file ends after 0 lines; it needs 4 numbers"},
        {"1\n2\n3\n", ": the file ends after 3 lines; it needs 4 numbers"},
        {"1\nx\n5\n5\n", ":2: the level is not a number: \"x\""},
        {"1\n0\n5\n5\n", ":2: the level is 0, out of range (1 to 2147483647)"},
        {"0\n-3\n5\n5\n", ":2: the level is -3, out of range (1 to 2147483647)"},
        {"2\n1\n5\n5\n", ":1: how the game ended (0 destroyed, 1 quit) is 2, out of range (0 to 1)"},
        {"1\n4\n50\n-20\n", ":4: the score the level began with is -20, out of range (0 to 214748364)"},
        {"1\n4\n214748365\n0\n", ":3: the score is 214748365, out of range (-214748364 to 214748364)"},
        {"1\n4\n99999999999999999999\n0\n", ":3: the score is not a number: \"99999999999999999999\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        writeFile(path, c.text);
        GameResult r;
        // Level 7 is a sentinel. If any refused file wrote into the result, this value would
        // change.
        r.levelNumber = 7;
        char refusal[320];
        EXPECT_FALSE(readGameResult(path.c_str(), &r, refusal, sizeof refusal));
        EXPECT_EQ(std::string(refusal), path + c.refusal);
        EXPECT_EQ(r.levelNumber, 7);  // nothing of a refused file is taken
    }
}

// readGameSettings reads the same five-line format that writeGameSettings writes, and returns
// false when the file is missing.
TEST(MenuFiles, SettingsAndGameErrorAreReadBack) {
    TempDir dir;
    const std::string in = dir.file("TidewallIn"), error = dir.file("TidewallError");
    GameSettings s;
    EXPECT_FALSE(readGameSettings(in.c_str(), &s));
    writeFile(in, "4\n1250\n1\n0\n1\n");
    ASSERT_TRUE(readGameSettings(in.c_str(), &s));
    EXPECT_EQ(s.levelNumber, 4);
    EXPECT_EQ(s.score, 1250);
    EXPECT_EQ(s.viewSize, 1);
    EXPECT_EQ(s.invertPitch, 1);

    char reason[128];
    // With no error file there is nothing to report, and the call returns false.
    EXPECT_FALSE(readGameError(error.c_str(), in.c_str(), reason, sizeof reason));
    writeFile(error, "Level_01:73: the file ends without \"End\"\n");
    // Here the error file (2000) is newer than the settings (1000), so it belongs to the game
    // those settings launched. Its single line is returned without the trailing newline.
    setModified(in, 1000);
    setModified(error, 2000);
    ASSERT_TRUE(readGameError(error.c_str(), in.c_str(), reason, sizeof reason));
    EXPECT_STREQ(reason, "Level_01:73: the file ends without \"End\"");
    // Left by a game before the last settings were written: not this game's.
    setModified(error, 500);
    // Here the error stamp is 500 and the settings stamp is 1000. An error older than the settings
    // is ignored, and the reason buffer is emptied.
    EXPECT_FALSE(readGameError(error.c_str(), in.c_str(), reason, sizeof reason));
    EXPECT_STREQ(reason, "");
}

// A result counts as fresh only if no settings file exists, or if the results file is newer than
// the settings. A missing results file is never fresh.
TEST(MenuFiles, ResultIsFreshOnlyWhenWrittenAfterTheSettings) {
    TempDir dir;
    const std::string in = dir.file("TidewallIn"), out = dir.file("TidewallOut");
    EXPECT_FALSE(resultIsFresh(in.c_str(), out.c_str()));  // no results at all
    writeFile(out, "1\n1\n0\n0\n");
    EXPECT_TRUE(resultIsFresh(in.c_str(), out.c_str()));   // no settings: nothing newer
    writeFile(in, "1\n0\n0\n0\n0\n");
    setModified(in, 1000);
    setModified(out, 2000);
    EXPECT_TRUE(resultIsFresh(in.c_str(), out.c_str()));   // the game ran after the menu
    setModified(out, 500);
    EXPECT_FALSE(resultIsFresh(in.c_str(), out.c_str()));  // the last game left no result
    // fileStamp gives the modification time in nanoseconds: 500 s becomes 500 × 10^9. A missing
    // file gives 0.
    EXPECT_EQ(fileStamp(out.c_str()), 500LL * 1000000000LL);
    EXPECT_EQ(fileStamp(dir.file("missing").c_str()), 0);
}

// The options file stores each field, including a name with a space and a result stamp too large
// for 32 bits, and reads them back unchanged.
TEST(MenuFiles, OptionsSurviveARoundTrip) {
    TempDir dir;
    const std::string path = dir.file("TidewallMenu");
    MenuOptions o;
    o.viewSize = 1;
    o.useJoystick = 1;
    o.invertPitch = 1;
    o.colourBits = 15;
    std::strcpy(o.name, "Anna Maria");
    o.shownResult = 1234567890123LL;
    o.recordGames = 1;
    o.watching = 1;
    ASSERT_TRUE(writeMenuOptions(path.c_str(), o));
    MenuOptions back;
    readMenuOptions(path.c_str(), &back);
    EXPECT_EQ(back.viewSize, 1);
    EXPECT_EQ(back.useJoystick, 1);
    EXPECT_EQ(back.invertPitch, 1);
    EXPECT_EQ(back.colourBits, 15);
    EXPECT_STREQ(back.name, "Anna Maria");
    EXPECT_EQ(back.shownResult, 1234567890123LL);
    EXPECT_EQ(back.recordGames, 1);
    EXPECT_EQ(back.watching, 1);
}

// Each line is "key value". A bad value leaves that field at its default: viewSize 7 is out of
// range, "x" is not a number, colourBits 24 is neither 15 nor 16, and recordGames 2 and watching
// -1 are not 0 or 1. Unknown keys, blank lines and a blank name are skipped.
TEST(MenuFiles, BadOptionLinesKeepTheirDefaults) {
    TempDir dir;
    const std::string path = dir.file("TidewallMenu");
    writeFile(path, "viewSize 7\nuseJoystick x\ninvertPitch 1\ncolourBits 24\nfrobnicate 3\nname   \n\n"
                    "recordGames 2\nwatching -1\n");
    MenuOptions o;
    readMenuOptions(path.c_str(), &o);
    EXPECT_EQ(o.viewSize, 0);
    EXPECT_EQ(o.useJoystick, 0);
    EXPECT_EQ(o.invertPitch, 1);  // the good line still counts
    EXPECT_EQ(o.colourBits, 16);
    EXPECT_STREQ(o.name, "Gunner");
    EXPECT_EQ(o.recordGames, 0);
    EXPECT_EQ(o.watching, 0);
    // A missing options file leaves every default in place, for example 16-bit colour.
    MenuOptions missing;
    readMenuOptions(dir.file("none").c_str(), &missing);
    EXPECT_EQ(missing.colourBits, 16);
}

}  // namespace
