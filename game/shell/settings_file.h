// The settings file the menu leaves for the game and the results file the
// game leaves for the menu.
#pragma once

#include "game/world/load_error.h"

constexpr const char* kSettingsFile = "TidewallIn";
constexpr const char* kResultsFile = "TidewallOut";

// The two files this run uses: kSettingsFile and kResultsFile unless a
// watched replay asks for files of its own, so that watching leaves the
// player's settings and results as they were.
void useSettingsFiles(const char* settings, const char* results);
const char* settingsFile();
const char* resultsFile();

// Reads level, score, view size, joystick choice and pitch inversion, applies
// their limits and installs the view size. Missing or bad values take the
// defaults (level 1, score 0, view size 0, mouse, no inversion): a level
// outside 1..999999, a score beyond 214748364 either way, a number too large
// to read.
void readSettings();
// Writes game state, level, score and level start score, one per line, each
// line ending in CR LF, through a temporary file renamed over the old one.
// A failure names the file, the folder and the reason; an old results file
// is then left as it was.
LoadError writeResults();
