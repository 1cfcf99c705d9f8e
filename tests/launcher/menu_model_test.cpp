// The menu's logic without a display: what the keys and the mouse do, what
// the menu writes for the game and which exit code it gives.
#include <gtest/gtest.h>

#include <cstring>

#include "frontend/menu_model.h"

namespace {

// Searches the items laid out for the model's current screen. If the id is absent, it records a
// non-fatal failure and returns the first item so the test can go on.
MenuItem itemOf(const MenuModel& m, MenuItemId id) {
    MenuItem items[kMaxMenuItems];
    const int count = menuItems(m, items);
    for (int i = 0; i < count; ++i)
        if (items[i].id == id) return items[i];
    ADD_FAILURE() << "no such item on this screen";
    return items[0];
}

// m.selected is an index into the current screen's item list, not an item id, so it is mapped back
// through menuItems.
MenuItemId selectedId(const MenuModel& m) {
    MenuItem items[kMaxMenuItems];
    menuItems(m, items);
    return items[m.selected].id;
}

// Clicks the centre of the item's rectangle. Passing secondary as true stands for the other mouse
// button, which steps options backwards.
void clickOn(MenuModel* m, MenuItemId id, bool secondary = false) {
    const MenuItem item = itemOf(*m, id);
    menuClick(m, item.x + item.width / 2, item.y + item.height / 2, secondary);
}

// Builds a result in the same field order as the results file.
GameResult resultOf(int state, int level, int score, int levelStartScore) {
    GameResult r;
    r.gameState = state;
    r.levelNumber = level;
    r.score = score;
    r.levelStartScore = levelStartScore;
    return r;
}

// A new game ignores the last result's level (4) and score. It starts level 1 at 0 points, and its
// view, joystick and pitch come from the options. The default 16-bit colour picks kMenuExitGame16.
TEST(MenuModel, NewGameStartsLevelOneWithTheOptions) {
    MenuOptions o;
    o.viewSize = 2;
    o.useJoystick = 1;
    o.invertPitch = 1;
    const GameResult last = resultOf(0, 4, 300, 200);
    MenuModel m;
    // The arguments are: the model, whether to play the intro, options, high-score table, last
    // result read, fresh result (here none), and optionally a start score and a reason text.
    startMenu(&m, false, o, ScoreTable{}, &last, nullptr);
    ASSERT_EQ(m.screen, MenuScreen::Main);
    clickOn(&m, MenuItemId::NewGame);
    ASSERT_EQ(m.outcome, MenuOutcome::StartGame);
    EXPECT_EQ(m.settings.levelNumber, 1);
    EXPECT_EQ(m.settings.score, 0);
    EXPECT_EQ(m.settings.viewSize, 2);
    EXPECT_EQ(m.settings.useJoystick, 1);
    EXPECT_EQ(m.settings.invertPitch, 1);
    EXPECT_EQ(menuExitCode(m), kMenuExitGame16);
}

TEST(MenuModel, ContinueStartsWhereTheLastGameEnded) {
    const GameResult last = resultOf(0, 3, 412, 250);
    MenuModel m;
    startMenu(&m, false, MenuOptions{}, ScoreTable{}, &last, nullptr);
    // Back from a game without a fresh result, the continue item is offered
    // first, and the menu says the game left no result.
    EXPECT_EQ(selectedId(m), MenuItemId::Continue);
    EXPECT_TRUE(m.gameLeftNoResult);
    // The label shows the level-start score of 250 as 2500 points.
    EXPECT_STREQ(itemOf(m, MenuItemId::Continue).label, "Continue at level 3, 2500 points");
    menuKey(&m, MenuKey::Enter);
    ASSERT_EQ(m.outcome, MenuOutcome::StartGame);
    EXPECT_EQ(m.settings.levelNumber, 3);
    // Continuing restarts level 3 from its starting score of 250, not from the 412 the game ended
    // with.
    EXPECT_EQ(m.settings.score, 250);  // the score level 3 began with
}

// With no last result, Continue is disabled. Selection starts on New game, and Up/Down skip the
// disabled item. Up from New game wraps past Continue to Quit, and clicking the disabled item does
// nothing.
TEST(MenuModel, WithoutResultsContinueIsOffAndPassedOver) {
    MenuModel m;
    startMenu(&m, false, MenuOptions{}, ScoreTable{}, nullptr, nullptr);
    EXPECT_FALSE(itemOf(m, MenuItemId::Continue).enabled);
    EXPECT_EQ(selectedId(m), MenuItemId::NewGame);
    menuKey(&m, MenuKey::Down);
    EXPECT_EQ(selectedId(m), MenuItemId::Options);
    menuKey(&m, MenuKey::Up);
    EXPECT_EQ(selectedId(m), MenuItemId::NewGame);
    menuKey(&m, MenuKey::Up);  // wraps to the bottom
    EXPECT_EQ(selectedId(m), MenuItemId::Quit);
    clickOn(&m, MenuItemId::Continue);
    EXPECT_EQ(m.outcome, MenuOutcome::Running);
}

// With no result, New game is selected, so Enter plays and Escape quits. Playing gives 1 for
// 16-bit and 16 for 15-bit colour, and quitting always gives 0. The trace label packs the case,
// e.g. 161 for 16-bit play.
TEST(MenuModel, ExitCodesForQuitAndBothBuilds) {
    struct Case {
        int colourBits;
        bool play;
        int code;
    };
    const Case cases[] = {{16, true, 1}, {15, true, 16}, {16, false, 0}, {15, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colourBits * 10 + c.play);
        MenuOptions o;
        o.colourBits = c.colourBits;
        MenuModel m;
        startMenu(&m, false, o, ScoreTable{}, nullptr, nullptr);
        if (c.play) menuKey(&m, MenuKey::Enter);
        else menuKey(&m, MenuKey::Escape);
        EXPECT_NE(m.outcome, MenuOutcome::Running);
        EXPECT_EQ(menuExitCode(m), c.code);
    }
}

// The Record option can be toggled by a click, by Left or Right on the highlighted item, or by a
// secondary click.
TEST(MenuModel, RecordingOptionAddsTheRecordFlagToGamesOnly) {
    MenuModel m;
    startMenu(&m, false, MenuOptions{}, ScoreTable{}, nullptr, nullptr);
    clickOn(&m, MenuItemId::Options);
    EXPECT_STREQ(itemOf(m, MenuItemId::Record).label, "Record replays: off");
    clickOn(&m, MenuItemId::Record);
    EXPECT_EQ(m.options.recordGames, 1);
    EXPECT_STREQ(itemOf(m, MenuItemId::Record).label, "Record replays: on");
    menuKey(&m, MenuKey::Left);  // the highlight is on it: Left steps it back
    EXPECT_EQ(m.options.recordGames, 0);
    clickOn(&m, MenuItemId::Record, true);
    EXPECT_EQ(m.options.recordGames, 1);

    struct Case {
        int colourBits, recordGames, replayBits;
        bool watch;
        int code;
    };
    // A replay plays in the build that recorded it, whatever the options say,
    // and watching records nothing.
    const Case cases[] = {{16, 1, 16, false, 33}, {15, 1, 16, false, 48}, {16, 0, 16, false, 1},
                          {16, 1, 16, true, 65},  {16, 1, 15, true, 80},  {15, 0, 16, true, 65}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.colourBits << " " << c.recordGames << " " << c.replayBits << " "
                                        << c.watch);
        MenuOptions o;
        o.colourBits = c.colourBits;
        o.recordGames = c.recordGames;
        MenuModel game;
        startMenu(&game, false, o, ScoreTable{}, nullptr, nullptr);
        // offerReplay takes whether a replay is available and the colour bits it was recorded
        // with.
        offerReplay(&game, true, c.replayBits);
        clickOn(&game, c.watch ? MenuItemId::WatchReplay : MenuItemId::NewGame);
        EXPECT_EQ(game.outcome, c.watch ? MenuOutcome::WatchReplay : MenuOutcome::StartGame);
        EXPECT_EQ(menuExitCode(game), c.code);
    }
}

// Without a replay, Watch replay is disabled and its label says so. The bottom of the main screen
// reads Best scores, Watch replay, Quit, so Up from New game goes to Quit and then skips the
// disabled item.
TEST(MenuModel, WatchReplayIsOffUntilAReplayIsOffered) {
    MenuModel m;
    startMenu(&m, false, MenuOptions{}, ScoreTable{}, nullptr, nullptr);
    const MenuItem none = itemOf(m, MenuItemId::WatchReplay);
    EXPECT_FALSE(none.enabled);
    EXPECT_STREQ(none.label, "No replay recorded yet");
    clickOn(&m, MenuItemId::WatchReplay);
    EXPECT_EQ(m.outcome, MenuOutcome::Running);
    menuKey(&m, MenuKey::Up);  // from New game up to Quit,
    menuKey(&m, MenuKey::Up);  // then over the watch item to Best scores
    EXPECT_EQ(selectedId(m), MenuItemId::Scores);

    offerReplay(&m, true, 16);
    EXPECT_STREQ(itemOf(m, MenuItemId::WatchReplay).label, "Watch replay");
    menuKey(&m, MenuKey::Down);
    EXPECT_EQ(selectedId(m), MenuItemId::WatchReplay);
    menuKey(&m, MenuKey::Enter);
    EXPECT_EQ(m.outcome, MenuOutcome::WatchReplay);
    // Choosing to watch sets options.watching, the flag startMenu checks when the menu comes back.
    EXPECT_EQ(m.options.watching, 1);  // remembered, so that the next start knows
    EXPECT_EQ(m.sound, MenuSound::Select);
}

// Starting with options.watching set means the menu returns from a replay. startMenu clears the
// flag, shows no Result screen even with a fresh result, and sets no "no result" banner. Its
// reason text, if any, becomes a replay notice.
TEST(MenuModel, BackFromAReplayTheMainScreenShowsItsReasonOnly) {
    const GameResult last = resultOf(0, 3, 412, 250);
    MenuOptions o;
    o.watching = 1;
    // Played to the end (or stopped by the player): no banner, no result.
    MenuModel m;
    startMenu(&m, false, o, ScoreTable{}, &last, &last, 0, "");
    // Once a replay is offered, the highlight is put back on Watch replay.
    offerReplay(&m, true, 16);
    EXPECT_EQ(m.screen, MenuScreen::Main);
    EXPECT_EQ(selectedId(m), MenuItemId::WatchReplay);
    EXPECT_FALSE(m.gameLeftNoResult);
    EXPECT_FALSE(m.replayFailed);
    EXPECT_EQ(m.options.watching, 0);
    EXPECT_TRUE(itemOf(m, MenuItemId::Continue).enabled);  // the game can still be continued

    MenuModel refused;
    startMenu(&refused, false, o, ScoreTable{}, &last, nullptr, 0,
              "replays/a.twr: the replay was recorded with other data files: not played");
    offerReplay(&refused, true, 16);
    EXPECT_TRUE(refused.replayFailed);
    EXPECT_FALSE(refused.gameLeftNoResult);
    // A non-empty reason is shown after the prefix "The replay stopped: " and sets replayFailed.
    EXPECT_STREQ(refused.notice,
                 "The replay stopped: replays/a.twr: the replay was recorded with other data files: not played");

    // The replay is gone by now: the highlight leaves the item that is off.
    MenuModel gone;
    startMenu(&gone, false, o, ScoreTable{}, nullptr, nullptr, 0, "");
    // If no replay is available any more, the highlight moves off the disabled item. Continue is
    // also disabled here, so it lands on New game.
    offerReplay(&gone, false, 16);
    EXPECT_EQ(selectedId(gone), MenuItemId::NewGame);

    // The title sequence starts afresh.
    MenuModel intro;
    // The intro path clears the watching flag as well.
    startMenu(&intro, true, o, ScoreTable{}, nullptr, nullptr);
    EXPECT_EQ(intro.screen, MenuScreen::Intro);
    EXPECT_EQ(intro.options.watching, 0);
}

// View size has three steps, with label "640 x 480" at 0. Left from 0 wraps to 2 and Right from 2
// wraps to 0. Enter steps forward like Right, ending at 1, and an option change plays Move.
TEST(MenuModel, OptionsStepBothWaysAndWrap) {
    MenuModel m;
    startMenu(&m, false, MenuOptions{}, ScoreTable{}, nullptr, nullptr);
    clickOn(&m, MenuItemId::Options);
    ASSERT_EQ(m.screen, MenuScreen::Options);
    EXPECT_STREQ(itemOf(m, MenuItemId::ViewSize).label, "View size: 640 x 480");
    menuKey(&m, MenuKey::Left);  // backwards from the first wraps to the last
    EXPECT_EQ(m.options.viewSize, 2);
    menuKey(&m, MenuKey::Right);
    menuKey(&m, MenuKey::Enter);
    EXPECT_EQ(m.options.viewSize, 1);
    EXPECT_EQ(m.sound, MenuSound::Move);

    menuKey(&m, MenuKey::Down);
    menuKey(&m, MenuKey::Right);
    EXPECT_EQ(m.options.useJoystick, 1);
    clickOn(&m, MenuItemId::Pitch);
    EXPECT_EQ(m.options.invertPitch, 1);
    // A secondary click steps the colour from the default 16 back to 15 bits.
    clickOn(&m, MenuItemId::Colour, true);  // the right button steps back
    EXPECT_EQ(m.options.colourBits, 15);
    EXPECT_STREQ(itemOf(m, MenuItemId::Colour).label, "Colour: 15-bit (RGB555)");

    // Escape returns to Main with the item that opened the options still highlighted.
    menuKey(&m, MenuKey::Escape);
    EXPECT_EQ(m.screen, MenuScreen::Main);
    EXPECT_EQ(selectedId(m), MenuItemId::Options);
    menuKey(&m, MenuKey::Up);  // Continue is off: straight to New game
    menuKey(&m, MenuKey::Enter);
    EXPECT_EQ(m.settings.viewSize, 1);
    EXPECT_EQ(m.settings.useJoystick, 1);
    EXPECT_EQ(m.settings.invertPitch, 1);
    // The chosen options are copied into the settings, and the 15-bit colour picks
    // kMenuExitGame15.
    EXPECT_EQ(menuExitCode(m), kMenuExitGame15);
}

// The intro ends on any key, on a click anywhere, or by itself after exactly kIntroTicks ticks.
// m.sound holds only the latest sound, so the loop clears it each tick to catch Bang.
TEST(MenuModel, IntroEndsByKeyClickOrItself) {
    for (int way = 0; way < 3; ++way) {
        SCOPED_TRACE(way);
        MenuModel m;
        startMenu(&m, true, MenuOptions{}, ScoreTable{}, nullptr, nullptr);
        ASSERT_EQ(m.screen, MenuScreen::Intro);
        if (way == 0) menuKey(&m, MenuKey::Other);
        if (way == 1) menuClick(&m, 5, 5, false);
        if (way == 2) {
            bool bang = false;
            for (int t = 0; t < kIntroTicks - 1; ++t) {
                menuTick(&m);
                bang = bang || m.sound == MenuSound::Bang;
                m.sound = MenuSound::None;
            }
            EXPECT_TRUE(bang);
            EXPECT_EQ(m.screen, MenuScreen::Intro);
            menuTick(&m);
        }
        EXPECT_EQ(m.screen, MenuScreen::Main);
        EXPECT_EQ(m.outcome, MenuOutcome::Running);  // skipping starts nothing
        EXPECT_FALSE(m.gameLeftNoResult);
    }
}

// The table holds 500 and 100. A new game of 300 points (no start score given) takes zero-based
// place 1. The name starts as the last one used.
TEST(MenuModel, HighScoreIsNamedAndEntered) {
    ScoreTable scores;
    insertScore(&scores, 500, 6, "Best");
    insertScore(&scores, 100, 2, "Low");
    MenuOptions o;
    std::strcpy(o.name, "Al");
    const GameResult played = resultOf(0, 4, 300, 200);
    MenuModel m;
    startMenu(&m, false, o, scores, &played, &played);
    ASSERT_EQ(m.screen, MenuScreen::Result);
    EXPECT_EQ(m.resultPlace, 1);
    EXPECT_STREQ(m.name, "Al");  // the last name is offered
    // Backspace turns "Al" into "A", then "nn" gives "Ann". In the next text the \x01 is dropped
    // but the UTF-8 é and the space are kept, giving "Annaé B".
    menuKey(&m, MenuKey::Backspace);
    menuText(&m, "nn");
    menuText(&m, "a\x01\xc3\xa9 B");  // the control character is dropped
    menuKey(&m, MenuKey::Up);  // no effect while typing
    // Enter stores the entry and shows the table with the new row highlighted. The name is saved
    // in the options and Fanfare plays. A second Enter is Back, which returns to Main on Best
    // scores.
    menuKey(&m, MenuKey::Enter);
    ASSERT_EQ(m.screen, MenuScreen::Scores);
    EXPECT_TRUE(m.scoresChanged);
    EXPECT_EQ(m.highlightedRow, 1);
    EXPECT_EQ(m.scores.count, 3);
    EXPECT_EQ(m.scores.entries[1].score, 300);
    EXPECT_EQ(m.scores.entries[1].level, 4);
    EXPECT_STREQ(m.scores.entries[1].name, "Anna\xc3\xa9 B");
    EXPECT_STREQ(m.options.name, "Anna\xc3\xa9 B");  // offered next time
    EXPECT_EQ(m.sound, MenuSound::Fanfare);
    menuKey(&m, MenuKey::Enter);  // Back
    EXPECT_EQ(m.screen, MenuScreen::Main);
    EXPECT_EQ(selectedId(m), MenuItemId::Scores);
}

// The default name "Gunner" takes six Backspaces. Leading spaces are dropped and the text is cut
// at 15 characters. Extra Backspaces on an empty name do nothing, and confirming an empty name
// stores "Gunner".
TEST(MenuModel, NameIsLimitedToItsLength) {
    const GameResult played = resultOf(1, 1, 10, 0);
    MenuModel m;
    startMenu(&m, false, MenuOptions{}, ScoreTable{}, &played, &played);
    for (int i = 0; i < 6; ++i) menuKey(&m, MenuKey::Backspace);
    menuText(&m, "  abcdefghijklmnopqrstuvwxyz");
    EXPECT_STREQ(m.name, "abcdefghijklmno");
    for (int i = 0; i < 20; ++i) menuKey(&m, MenuKey::Backspace);
    EXPECT_STREQ(m.name, "");
    clickOn(&m, MenuItemId::Ok);
    EXPECT_STREQ(m.scores.entries[0].name, "Gunner");  // nothing typed: the default
}

// Escape on the Result screen stores nothing. It keeps the old name, plays Back, and leaves
// Continue highlighted without starting a game.
TEST(MenuModel, EscDeclinesTheEntry) {
    const GameResult played = resultOf(0, 2, 80, 40);
    MenuModel m;
    startMenu(&m, false, MenuOptions{}, ScoreTable{}, &played, &played);
    ASSERT_EQ(m.resultPlace, 0);
    menuText(&m, "x");
    menuKey(&m, MenuKey::Escape);
    EXPECT_EQ(m.screen, MenuScreen::Main);
    EXPECT_EQ(selectedId(m), MenuItemId::Continue);
    EXPECT_EQ(m.scores.count, 0);
    EXPECT_FALSE(m.scoresChanged);
    EXPECT_STREQ(m.options.name, "Gunner");  // the name typed is not kept either
    EXPECT_EQ(m.sound, MenuSound::Back);
    EXPECT_EQ(m.outcome, MenuOutcome::Running);
}

// The start score argument makes pointsAdded return score minus start score. Only that gain
// competes for a place. The table is full with a last place of 100, so 80 added gets no place,
// while 700 added beats 500 and takes place 0.
TEST(MenuModel, ContinuedGameEntersOnlyThePointsItAdded) {
    struct Case {
        int startScore, score;
        int place;       // -1: no entry
        int entered;     // the score that enters the table
    };
    // A table whose best is 500 and whose last place needs more than 100.
    ScoreTable table;
    insertScore(&table, 500, 6, "Best");
    for (int i = 0; i < kScoreTableSize - 1; ++i) insertScore(&table, 100, 2, "Filler");
    const Case cases[] = {
        {0, 300, 1, 300},     // a new game: all its points
        {300, 300, -1, 0},    // continued and quit at once: nothing added
        {300, 250, -1, 0},    // continued and lost points (the transport)
        {300, 380, -1, 0},    // 80 added: not above the last place
        {300, 1000, 0, 700},  // 700 added: the best
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.startScore * 10000 + c.score);
        const GameResult played = resultOf(0, 5, c.score, c.startScore);
        MenuModel m;
        startMenu(&m, false, MenuOptions{}, table, &played, &played, c.startScore);
        EXPECT_EQ(pointsAdded(m), c.score - c.startScore);
        EXPECT_EQ(m.resultPlace, c.place);
        menuKey(&m, MenuKey::Enter);
        if (c.place < 0) {
            EXPECT_FALSE(m.scoresChanged);
            continue;
        }
        ASSERT_TRUE(m.scoresChanged);
        EXPECT_EQ(m.scores.entries[c.place].score, c.entered);
        EXPECT_EQ(m.scores.entries[c.place].level, 5);
    }
}

// A game error reason is shown after "The last game stopped: ". An empty reason gives the plain
// message instead.
TEST(MenuModel, BannerGivesTheGamesOwnReason) {
    const GameResult last = resultOf(0, 3, 412, 250);
    MenuModel m;
    startMenu(&m, false, MenuOptions{}, ScoreTable{}, &last, nullptr, 0, "Level_01:73: the file ends without \"End\"");
    EXPECT_TRUE(m.gameLeftNoResult);
    EXPECT_STREQ(m.notice, "The last game stopped: Level_01:73: the file ends without \"End\"");
    MenuModel plain;
    startMenu(&plain, false, MenuOptions{}, ScoreTable{}, &last, nullptr, 0, "");
    EXPECT_STREQ(plain.notice, "The last game ended without a result.");
    // Refused results leave no game to continue: a new game is offered.
    MenuModel refused;
    // When results were refused the caller passes no result, only the refusal text, so Continue is
    // disabled and New game is selected.
    startMenu(&refused, false, MenuOptions{}, ScoreTable{}, nullptr, nullptr, 0,
              "tidewall/TidewallOut:2: the level is -3, out of range (1 to 2147483647)");
    EXPECT_FALSE(itemOf(refused, MenuItemId::Continue).enabled);
    EXPECT_EQ(selectedId(refused), MenuItemId::NewGame);
}

// A 10-point gain cannot enter a full table of 1000s (place -1). The Result screen still appears,
// typing is ignored, and Escape returns to Main on Continue.
TEST(MenuModel, ResultWithoutPlaceGoesOnToContinue) {
    ScoreTable full;
    for (int i = 0; i < kScoreTableSize; ++i) insertScore(&full, 1000, 9, "x");
    const GameResult played = resultOf(1, 2, 40, 30);
    MenuModel m;
    startMenu(&m, false, MenuOptions{}, full, &played, &played);
    ASSERT_EQ(m.screen, MenuScreen::Result);
    EXPECT_EQ(m.resultPlace, -1);
    menuText(&m, "ignored");
    menuKey(&m, MenuKey::Escape);
    EXPECT_EQ(m.screen, MenuScreen::Main);
    EXPECT_FALSE(m.scoresChanged);
    EXPECT_EQ(selectedId(m), MenuItemId::Continue);
    EXPECT_EQ(m.outcome, MenuOutcome::Running);
}

// Hovering selects an enabled item and plays Move. Hovering over a disabled item or empty space
// keeps the current selection, and a click on empty space does nothing.
TEST(MenuModel, PointerSelectsOnlyEnabledItems) {
    MenuModel m;
    startMenu(&m, false, MenuOptions{}, ScoreTable{}, nullptr, nullptr);
    const MenuItem quit = itemOf(m, MenuItemId::Quit);
    menuPointer(&m, quit.x + 3, quit.y + 3);
    EXPECT_EQ(selectedId(m), MenuItemId::Quit);
    EXPECT_EQ(m.sound, MenuSound::Move);
    const MenuItem off = itemOf(m, MenuItemId::Continue);
    menuPointer(&m, off.x + 3, off.y + 3);
    EXPECT_EQ(selectedId(m), MenuItemId::Quit);
    menuPointer(&m, 2, 2);  // outside every item
    EXPECT_EQ(selectedId(m), MenuItemId::Quit);
    menuClick(&m, 2, 2, false);
    EXPECT_EQ(m.outcome, MenuOutcome::Running);
    clickOn(&m, MenuItemId::Scores);
    EXPECT_EQ(m.screen, MenuScreen::Scores);
    // Opened from Main, the score table has no new row to highlight, so the row is -1.
    EXPECT_EQ(m.highlightedRow, -1);
    clickOn(&m, MenuItemId::Back);
    clickOn(&m, MenuItemId::Quit);
    EXPECT_EQ(m.outcome, MenuOutcome::Quit);
    EXPECT_EQ(menuExitCode(m), 0);
    // Once decided, further input changes nothing.
    menuKey(&m, MenuKey::Enter);
    EXPECT_EQ(m.outcome, MenuOutcome::Quit);
}

// menuItems lays out whatever m.screen says, so the screen is set directly. Every item must fit
// within 640 by 448 and lie below the previous one.
TEST(MenuModel, ItemsFitTheScreenWithoutOverlapping) {
    const GameResult r = resultOf(0, 2, 10, 0);
    for (MenuScreen screen : {MenuScreen::Main, MenuScreen::Options, MenuScreen::Scores, MenuScreen::Result}) {
        MenuModel m;
        startMenu(&m, false, MenuOptions{}, ScoreTable{}, &r, nullptr);
        m.screen = screen;
        MenuItem items[kMaxMenuItems];
        const int count = menuItems(m, items);
        ASSERT_GT(count, 0);
        for (int i = 0; i < count; ++i) {
            EXPECT_GE(items[i].x, 0);
            EXPECT_LE(items[i].x + items[i].width, 640);
            EXPECT_GE(items[i].y, 0);
            EXPECT_LE(items[i].y + items[i].height, 448);  // the hint line lies below
            if (i > 0) {
                EXPECT_GE(items[i].y, items[i - 1].y + items[i - 1].height);
            }
        }
    }
}

}  // namespace
