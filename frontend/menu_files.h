// The files the menu reads and writes: the game's settings and results files
// (shared with the game programs) and the menu's own remembered options.
#pragma once

#include "frontend/player_name.h"

// Paths from the menu's working directory (the launcher's folder): the game
// programs run in the "tidewall" folder and exchange their files there.
constexpr const char* kSettingsPath = "tidewall/TidewallIn";
constexpr const char* kResultsPath = "tidewall/TidewallOut";
constexpr const char* kMenuOptionsPath = "tidewall/TidewallMenu";
constexpr const char* kScoreTablePath = "tidewall/TidewallScores";
// The one-line reason a game gives when it cannot start (written by the game).
constexpr const char* kGameErrorPath = "tidewall/TidewallError";

// What the game wrote when it ended.
struct GameResult {
    int gameState = 0;        // 1: the player quit, 0: the emplacement was destroyed
    int levelNumber = 1;      // the level being played at the end
    int score = 0;            // final score, tens of points
    int levelStartScore = 0;  // score when that level began, tens of points
};

// The five values the game reads at start-up.
struct GameSettings {
    int levelNumber = 1;
    int score = 0;  // tens of points
    int viewSize = 0;
    int useJoystick = 0;
    int invertPitch = 0;
};

// The choices the menu keeps between runs.
struct MenuOptions {
    int viewSize = 0;      // 0: 640 x 480, 1: 512 x 400, 2: 400 x 300
    int useJoystick = 0;   // 0: mouse, 1: joystick
    int invertPitch = 0;   // 1: pulling back aims up
    int colourBits = 16;   // 16: RGB565 build, 15: RGB555 build
    int recordGames = 0;   // 1: every game records a replay into the user's data folder
    char name[kNameBytes + 1] = "Gunner";  // last name entered in the score table
    long long shownResult = 0;  // stamp of the last results file shown (see fileStamp)
    int watching = 0;      // 1: the menu left to watch a replay (and comes back from it)
};

// Reads the four lines of a results file. False when the file is missing,
// and false with a one-line reason ("FILE:LINE: problem") in `refusal` when
// it does not hold four numbers in range: how the game ended 0 or 1, a level
// of at least 1, a level start score of at least 0, and scores whose points
// (ten times the number) fit a 32-bit integer. The final score may be below
// 0: shooting the transport aircraft costs points. Without a refusal,
// `refusal` is left empty.
bool readGameResult(const char* path, GameResult* result, char* refusal, int refusalSize);

// Reads the five values of a settings file; false when it is missing or
// does not start with five numbers.
bool readGameSettings(const char* path, GameSettings* settings);

// The first line of the file a game leaves when it cannot start, when that
// file was written after `settingsPath` (by the game those settings
// started). False, and `reason` empty, otherwise.
bool readGameError(const char* errorPath, const char* settingsPath, char* reason, int reasonSize);

// The file's modification time in nanoseconds; 0 when it does not exist.
long long fileStamp(const char* path);

// True when the results file was written after the settings file, i.e. by a
// game that the last settings started (a game that failed to start leaves an
// older results file behind). Without a settings file any result is fresh.
bool resultIsFresh(const char* settingsPath, const char* resultsPath);

// Writes the five values, one per line. False when the file cannot be written.
bool writeGameSettings(const char* path, const GameSettings& settings);

// Reads remembered options; missing file or values keep their defaults, and a
// line that cannot be used is reported on standard error and skipped.
void readMenuOptions(const char* path, MenuOptions* options);
bool writeMenuOptions(const char* path, const MenuOptions& options);

// Writes `content` to `path` through a temporary file renamed over it, so a
// reader never sees half a file.
bool replaceFile(const char* path, const char* content);
