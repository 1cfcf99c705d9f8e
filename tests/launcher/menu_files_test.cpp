// The menu's files: the settings it leaves for the game, the results it
// reads back, whether they are fresh, and its remembered options.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cstring>

#include "frontend/menu_files.h"
#include "tests/support/data_dir.h"

namespace {

void setModified(const std::string& path, long seconds) {
    const struct timespec times[2] = {{seconds, 0}, {seconds, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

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
    std::FILE* f = std::fopen(dir.file("TidewallIn").c_str(), "r");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(std::fscanf(f, "%d%d%d%d%d", &v[0], &v[1], &v[2], &v[3], &v[4]), 5);
    std::fclose(f);
    EXPECT_EQ(v[1], 1204);
    EXPECT_FALSE(fileExists(dir.file("TidewallIn.tmp")));
    EXPECT_FALSE(writeGameSettings(dir.file("no-folder/TidewallIn").c_str(), s));
}

TEST(MenuFiles, ResultsAsTheGameWritesThem) {
    TempDir dir;
    const std::string path = dir.file("TidewallOut");
    GameResult r;
    writeFile(path, "0\r\n3\r\n250\r\n180\r\n");  // lost on level 3
    ASSERT_TRUE(readGameResult(path.c_str(), &r));
    EXPECT_EQ(r.gameState, 0);
    EXPECT_EQ(r.levelNumber, 3);
    EXPECT_EQ(r.score, 250);
    EXPECT_EQ(r.levelStartScore, 180);
    writeFile(path, "1\n1\n-1\n0\n");  // quit on level 1 after shooting the transport
    ASSERT_TRUE(readGameResult(path.c_str(), &r));
    EXPECT_EQ(r.score, -1);

    for (const char* bad : {"", "1\n2\n3\n", "1\n0\n5\n5\n", "1\nx\n5\n5\n"}) {
        SCOPED_TRACE(bad);
        writeFile(path, bad);
        EXPECT_FALSE(readGameResult(path.c_str(), &r));
    }
    EXPECT_FALSE(readGameResult(dir.file("missing").c_str(), &r));
}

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
    EXPECT_EQ(fileStamp(out.c_str()), 500LL * 1000000000LL);
    EXPECT_EQ(fileStamp(dir.file("missing").c_str()), 0);
}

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
    ASSERT_TRUE(writeMenuOptions(path.c_str(), o));
    MenuOptions back;
    readMenuOptions(path.c_str(), &back);
    EXPECT_EQ(back.viewSize, 1);
    EXPECT_EQ(back.useJoystick, 1);
    EXPECT_EQ(back.invertPitch, 1);
    EXPECT_EQ(back.colourBits, 15);
    EXPECT_STREQ(back.name, "Anna Maria");
    EXPECT_EQ(back.shownResult, 1234567890123LL);
}

TEST(MenuFiles, BadOptionLinesKeepTheirDefaults) {
    TempDir dir;
    const std::string path = dir.file("TidewallMenu");
    writeFile(path, "viewSize 7\nuseJoystick x\ninvertPitch 1\ncolourBits 24\nfrobnicate 3\nname   \n\n");
    MenuOptions o;
    readMenuOptions(path.c_str(), &o);
    EXPECT_EQ(o.viewSize, 0);
    EXPECT_EQ(o.useJoystick, 0);
    EXPECT_EQ(o.invertPitch, 1);  // the good line still counts
    EXPECT_EQ(o.colourBits, 16);
    EXPECT_STREQ(o.name, "Gunner");
    MenuOptions missing;
    readMenuOptions(dir.file("none").c_str(), &missing);
    EXPECT_EQ(missing.colourBits, 16);
}

TEST(MenuFiles, NamesAreCleaned) {
    struct Case {
        const char* in;
        const char* out;
        bool kept;
    };
    const Case cases[] = {
        {"Anna", "Anna", true},
        {"  Anna  ", "Anna", true},
        {"A\tB\nC", "ABC", true},
        {"a-very-long-name-indeed", "a-very-long-nam", true},
        {"", "Gunner", false},
        {"   ", "Gunner", false},
        {"\xc3\xa9t\xc3\xa9", "t", true},  // only plain ASCII survives
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        char name[kNameLength + 1];
        EXPECT_EQ(cleanName(c.in, name), c.kept);
        EXPECT_STREQ(name, c.out);
    }
}

}  // namespace
