// A settings file of garbage starts level 1 with the defaults; a value no
// menu would write (a level below 1 or past 999999, a score whose points do
// not fit 32 bits, a number too large to read) takes its own default, and
// the game plays on without an overflow.
#include <string>

#include <gtest/gtest.h>

#include "tests/support/data_dir.h"
#include "tests/support/run_runner.h"

namespace {

struct Settings {
    int level, score, viewSize, useJoystick, invertPitch;
};

double dumpNumber(const std::string& dump, const std::string& name) {
    const std::string key = "\"" + name + "\":";
    const size_t at = dump.find(key);
    return at == std::string::npos ? -99999 : std::strtod(dump.c_str() + at + key.size(), nullptr);
}

}  // namespace

TEST(GarbageSettings, GarbageStartsLevelOneWithTheDefaults) {
    if (!generatedDataPresent()) GTEST_SKIP() << "no generated data";
    struct Case {
        std::string content;
        Settings expected;
    };
    const Case cases[] = {
        {std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe", 18), {1, 0, 0, 0, 0}},
        {"abc 3 4 1 1", {1, 0, 0, 0, 0}},
        {"\n\n   \t", {1, 0, 0, 0, 0}},
        {"-3 100 1 0 0", {1, 100, 1, 0, 0}},
        {"0 0 0 0 0", {1, 0, 0, 0, 0}},
        {"2147483647 7 0 0 0", {1, 7, 0, 0, 0}},
        {"1000000 5", {1, 5, 0, 0, 0}},
        {"999999 5", {999999, 5, 0, 0, 0}},
        {"99999999999999999999 5 2 1 1", {1, 5, 2, 1, 1}},
        {"4 2147483647 1 0 0", {4, 0, 1, 0, 0}},
        {"4 -214748365 1 0 0", {4, 0, 1, 0, 0}},
        {"4 -214748364 1 0 0", {4, -214748364, 1, 0, 0}},
        {"3 50 0 0 99999", {3, 50, 0, 0, 0}},
        {std::string("2\0 5 1 1 1", 10), {2, 0, 0, 0, 0}},
        {"5 12abc 2", {5, 12, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("settings \"" + c.content + "\"");
        TempDir dir;
        linkGeneratedData(dir);
        writeFile(dir.file("TidewallIn"), c.content);
        const std::string dump = dir.file("dump.json");
        const RunResult r = runRunner(
            {"--dir", dir.path(), "--frames", "60", "--random-input", "4", "--check", "--dump", "0:" + dump});
        ASSERT_EQ(r.status, 0) << r.errors;
        EXPECT_EQ(r.errors, "");
        const std::string text = readFile(dump);
        EXPECT_EQ(dumpNumber(text, "levelNumber"), c.expected.level);
        EXPECT_EQ(dumpNumber(text, "score"), c.expected.score);
        EXPECT_EQ(dumpNumber(text, "viewSize"), c.expected.viewSize);
        EXPECT_EQ(dumpNumber(text, "useJoystick"), c.expected.useJoystick);
        EXPECT_EQ(dumpNumber(text, "invertPitch"), c.expected.invertPitch);
    }
}

TEST(GarbageSettings, TheHighestLevelAndScoreGoOnToTheNextLevelWithoutOverflow) {
    // Level 999999 plays level file 60; an empty one is won at once and the
    // next level starts with the time bonus added to the highest score.
    TempDir dir;
    writeMinimalData(dir, 60);
    writeFile(dir.file("Level_60"), "Time 90\nEnd\n");
    writeFile(dir.file("Level_51"), "Time 90\nEnd\n");
    writeFile(dir.file("TidewallIn"), "999999 214748364 0 0 0");
    const std::string dump = dir.file("dump.json");
    const RunResult r = runRunner({"--dir", dir.path(), "--frames", "200", "--dump", "200:" + dump});
    ASSERT_EQ(r.status, 0) << r.errors;
    const std::string text = readFile(dump);
    EXPECT_EQ(dumpNumber(text, "levelNumber"), 1000000);
    // The bonus is a tenth of the seconds left on the level clock.
    EXPECT_GT(dumpNumber(text, "score"), 214748364);
    EXPECT_LE(dumpNumber(text, "score"), 214748364 + 9);
}
