// The table of the ten best scores, kept in a small text file beside the
// game's settings: one line per entry, "<score> <level> <name>", best first.
#pragma once

#include "frontend/menu_files.h"

constexpr int kScoreTableSize = 10;

struct ScoreEntry {
    int score = 0;  // tens of points, as the game counts them
    int level = 1;  // the level reached
    char name[kNameBytes + 1] = {};
};

struct ScoreTable {
    int count = 0;
    ScoreEntry entries[kScoreTableSize];  // best first; equal scores in order of arrival
};

// The place (0 = best) a new score would take, or -1 when it would not enter
// the table. Only scores above 0 enter; an equal score goes below the ones
// already there.
int scoreTablePlace(const ScoreTable& table, int score);

// Enters a score at its place, pushing the last entry out of a full table.
// Returns the place, or -1 when the score does not enter.
int insertScore(ScoreTable* table, int score, int level, const char* name);

// Reads the table. A missing file gives an empty table; a line that cannot
// be used is reported on standard error with its file and line and skipped;
// the entries are put in order and only the best ten kept.
void readScoreTable(const char* path, ScoreTable* table);
bool writeScoreTable(const char* path, const ScoreTable& table);
