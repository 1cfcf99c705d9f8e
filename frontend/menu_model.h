// The menu's logic without any drawing: which screen shows, the items on it
// and where they lie on the 640 x 480 screen, what keys, text and the mouse
// do, and what the menu decides in the end (quit, or a game with settings).
#pragma once

#include "frontend/menu_files.h"
#include "frontend/score_table.h"

constexpr int kMenuTicksPerSecond = 30;
constexpr int kIntroTicks = 6 * kMenuTicksPerSecond;  // the title sequence ends by itself
constexpr int kIntroTitleTick = 24;                   // the title lands, with a bang
constexpr int kMenuExitQuit = 0;
constexpr int kMenuExitGame16 = 1;   // the RGB565 build
constexpr int kMenuExitGame15 = 16;  // the RGB555 build
// Added to the build's code: the game records a replay (--record), or the
// build plays the newest replay for watching (--replay).
constexpr int kMenuExitRecord = 32;
constexpr int kMenuExitWatch = 64;
// No display was found. Started by hand, the menu says so and fails; the
// launcher checks for a display itself before it starts the menu.
constexpr int kMenuExitNoDisplay = 3;

enum class MenuScreen { Intro, Result, Main, Options, Scores };
enum class MenuKey { Up, Down, Left, Right, Enter, Escape, Backspace, Other };
enum class MenuSound { None, Move, Select, Back, Bang, Fanfare };
enum class MenuOutcome { Running, Quit, StartGame, WatchReplay };
enum class MenuItemId {
    NewGame, Continue, Options, Scores, WatchReplay, Quit, ViewSize, Aim, Pitch, Colour, Record, Back, Ok
};

constexpr int kMaxMenuItems = 8;

struct MenuItem {
    MenuItemId id;
    char label[64];
    int x, y, width, height;  // its box on the 640 x 480 screen
    bool enabled;
};

struct MenuModel {
    MenuScreen screen = MenuScreen::Main;
    int selected = 0;  // highlighted item of the current screen
    int ticks = 0;     // ticks spent on the current screen

    MenuOptions options;
    ScoreTable scores;
    bool scoresChanged = false;  // the table gained an entry and wants saving

    bool canContinue = false;  // a results file names a level to go on from
    int continueLevel = 1;
    int continueScore = 0;  // the score that level began with, tens of points

    bool gameLeftNoResult = false;  // the last game ended without writing its results
    bool replayFailed = false;      // back from a replay that could not be played to its end
    bool replayReady = false;       // a recorded replay can be watched
    int replayColourBits = 16;      // the build that recorded it
    char notice[400] = {};   // what the main screen's banner says about the last game
    GameResult result;       // the game just played (Result screen)
    int resultStartScore = 0;  // the score that game started with (above 0 when continued)
    int resultPlace = -1;    // its place in the score table, -1 when it has none
    int highlightedRow = -1; // table row to highlight on the Scores screen
    char name[kNameBytes + 1] = {};  // the name being typed for the table

    bool noSound = false;  // no sound device was found: the options say so
    MenuSound sound = MenuSound::None;  // the sound to play now; the caller clears it
    MenuOutcome outcome = MenuOutcome::Running;
    GameSettings settings;  // what to write for the game, when outcome is StartGame
};

// Sets the menu up. With `intro` the title sequence plays first. Back from
// watching a replay (the options say so) the main screen shows, with
// `problem` (the game's reason) when the replay could not be played to its
// end. Otherwise a
// fresh `justPlayed` result (null when there is none) is shown first, and
// without one the main screen says that the game left no result, with
// `problem` (the game's own reason, or why its results were refused) when
// there is one. `lastResult` (null when there is none) offers the continue
// item. `startScore` is the score the game just played started with: a
// continued game enters the score table only with the points it added.
void startMenu(MenuModel* menu, bool intro, const MenuOptions& options, const ScoreTable& scores,
               const GameResult* lastResult, const GameResult* justPlayed, int startScore = 0,
               const char* problem = nullptr);

// Offers the newest recorded replay (`ready`), recorded by the build with
// `colourBits`; without one the watch item is off and says so.
void offerReplay(MenuModel* menu, bool ready, int colourBits);

// The points the game just played added to the score it started with: what
// it enters into the score table.
int pointsAdded(const MenuModel& menu);

// The items of the current screen with their labels and boxes.
int menuItems(const MenuModel& menu, MenuItem items[kMaxMenuItems]);

void menuKey(MenuModel* menu, MenuKey key);
// Typed characters (UTF-8; characters the font cannot draw are dropped), for
// the name entry.
void menuText(MenuModel* menu, const char* text);
// The pointer moved to (x, y) on the 640 x 480 screen: it selects the item under it.
void menuPointer(MenuModel* menu, int x, int y);
// A click at (x, y); the secondary button steps an option backwards.
void menuClick(MenuModel* menu, int x, int y, bool secondary);
// One tick of time (kMenuTicksPerSecond a second).
void menuTick(MenuModel* menu);

// The exit code for the launcher: 0 to quit, 16 for the 15-bit build, 1 for
// the 16-bit build; kMenuExitRecord added when games are recorded, and
// kMenuExitWatch added to the build that recorded the replay to watch it.
int menuExitCode(const MenuModel& menu);

// Points as the player sees them: ten times the stored score.
void formatPoints(int tensOfPoints, char* text, int size);
// The label of a view size, "640 x 480" and so on.
const char* viewSizeName(int viewSize);
