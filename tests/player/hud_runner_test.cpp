// The HUD through the whole game, from screenshots: the level clock's text
// and place, and the bars of a fresh level.
#include <gtest/gtest.h>

#include "tests/player/player_game.h"
#include "tests/player/screen_image.h"

namespace {

// The screen after pass 1 of a level with one barge and the given clock.
ScreenImage firstScreen(PlayerGame& game, const std::string& level) {
    game.writeLevel(1, level);
    const std::string shot = game.file("shot.png");
    const RunResult r = game.play(1, "", {}, {"--screenshot", "1:" + shot});
    if (r.status != 0) throw std::runtime_error(r.errors);
    return readScreenshot(shot);
}

}  // namespace

TEST(HudGame, TheClockShowsMinutesAndTwoDigitSeconds) {
    struct Case {
        int seconds;
        const char* clock;
    };
    const Case cases[] = {{90, "1:30"}, {65, "1:05"}, {600, "10:00"}, {9, "0:09"}};
    for (const Case& c : cases) {
        PlayerGame game;
        const ScreenImage shot = firstScreen(game, std::string(kOneBargeLevel).insert(0, "Time " + std::to_string(c.seconds) + "\n"));
        // Over the black world the clock box blends to black: only the texts show.
        ScreenImage expected;
        expected.text(270, 7, 224, 224, 224, "Level 1");
        expected.text(340, 7, 0, 224, 0, c.clock);
        EXPECT_EQ(firstDifference(shot, expected, 200, 0, 240, 30), "") << c.clock;
    }
}

TEST(HudGame, AtZeroTheClockIsGoneAndTheLevelTextMovesRight) {
    PlayerGame game;
    const ScreenImage shot = firstScreen(game, kOneBargeLevel);
    ScreenImage expected;
    expected.text(296, 7, 224, 224, 224, "Level 1");
    EXPECT_EQ(firstDifference(shot, expected, 200, 0, 240, 30), "");
}

TEST(HudGame, AFreshLevelShowsFullBarsAndItsCounts) {
    PlayerGame game("3 12 0 0 0");
    game.writeLevel(3, std::string("Ammo 300 20 4\n") + kOneBargeLevel);
    const std::string path = game.file("shot.png");
    ASSERT_EQ(game.play(1, "", {}, {"--screenshot", "1:" + path}).status, 0);
    const ScreenImage shot = readScreenshot(path);
    const uint16_t green = rgb565(0, 128, 0), enemy = rgb565(255, 64, 0);
    // Bars of 100 pixels from x 8 (shield, ammunition) and x 532 (enemy,
    // missiles), 14 rows from y 8 and y 458; the left columns carry no text.
    for (int y : {8, 21}) {
        EXPECT_EQ(shot.at(8, y), green);
        EXPECT_EQ(shot.at(532, y), enemy);
    }
    for (int y : {458, 471}) {
        EXPECT_EQ(shot.at(8, y), green);
        EXPECT_EQ(shot.at(532, y), green);
    }
    EXPECT_EQ(shot.at(107, 8), green);
    EXPECT_EQ(shot.at(108, 8), 0);  // the blended black box beyond the bar
    EXPECT_EQ(shot.at(631, 8), enemy);
    // The texts: counts, score and level, over the HUD boxes. The count
    // boxes blend (0, 0, 64) into black: (0, 0, 32).
    ScreenImage expected;
    for (int y = 454; y < 476; ++y)
        for (int x : {116, 490})
            for (int i = 0; i < 34; ++i) expected.pixels[size_t(y) * 640 + size_t(x + i)] = rgb565(0, 0, 32);
    expected.text(120, 457, 224, 224, 224, "300");
    expected.text(494, 457, 224, 224, 224, "4");
    expected.text(276, 457, 224, 224, 224, "SCORE  120");
    expected.text(296, 7, 224, 224, 224, "Level 3");
    EXPECT_EQ(firstDifference(shot, expected, 116, 454, 34, 22), "");
    EXPECT_EQ(firstDifference(shot, expected, 490, 454, 34, 22), "");
    EXPECT_EQ(firstDifference(shot, expected, 200, 440, 240, 40), "");
    EXPECT_EQ(firstDifference(shot, expected, 200, 0, 240, 30), "");
}
