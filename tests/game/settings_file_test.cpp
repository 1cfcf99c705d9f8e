// Reading the settings file: values, limits and defaults.
#include <gtest/gtest.h>

#include "tests/game/game_fixture.h"

namespace {

struct Settings {
    int level, score, viewSize, useJoystick, invertPitch;
};

Settings readBack(const GameFolder& game) {
    const std::string dumpPath = game.file("dump.json");
    const RunResult r = game.run({"--frames", "0", "--dump", "0:" + dumpPath});
    EXPECT_EQ(r.status, 0) << r.errors;
    const std::string dump = readFile(dumpPath);
    return {int(dumpNumber(dump, "levelNumber")), int(dumpNumber(dump, "score")),
            int(dumpNumber(dump, "viewSize")), int(dumpNumber(dump, "useJoystick")),
            int(dumpNumber(dump, "invertPitch"))};
}

}  // namespace

TEST(SettingsFile, ValuesLimitsAndDefaults) {
    struct Case {
        const char* content;  // nullptr: no settings file at all
        int level;            // the level file the data set provides
        Settings expected;
    };
    const Case cases[] = {
        {"3 120 1 0 1", 3, {3, 120, 1, 0, 1}},
        {"2 55 7 3 0", 2, {2, 55, 2, 1, 0}},   // view size above 2 and joystick above 1 clamp,
                                               // and the headless joystick is found
        {"4 10 -1 -5 1", 4, {4, 10, 0, 0, 1}}, // negative choices take the defaults
        {"5 77", 5, {5, 77, 0, 0, 0}},         // a short file keeps the defaults for the rest
        {"6 abc 2 1 1", 6, {6, 0, 0, 0, 0}},   // reading stops at the first bad value
        {"", 1, {1, 0, 0, 0, 0}},
        {nullptr, 1, {1, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        GameFolder game(c.content ? c.content : "", c.level);
        const Settings s = readBack(game);
        const char* label = c.content ? c.content : "(missing)";
        EXPECT_EQ(s.level, c.expected.level) << label;
        EXPECT_EQ(s.score, c.expected.score) << label;
        EXPECT_EQ(s.viewSize, c.expected.viewSize) << label;
        EXPECT_EQ(s.useJoystick, c.expected.useJoystick) << label;
        EXPECT_EQ(s.invertPitch, c.expected.invertPitch) << label;
    }
}

TEST(SettingsFile, TheViewSizeIsInstalledAtStartUp) {
    GameFolder game("1 0 2 0 0");
    const std::string dumpPath = game.file("dump.json");
    ASSERT_EQ(game.run({"--frames", "0", "--dump", "0:" + dumpPath}).status, 0);
    const std::string dump = readFile(dumpPath);
    EXPECT_EQ(dumpNumber(dump, "viewOffsetX"), 120);
    EXPECT_EQ(dumpNumber(dump, "viewOffsetY"), 90);
}
