// The best-ten score table and its file.
#include "frontend/score_table.h"

#include <cstdio>
#include <cstring>
#include <string>

// Scores above 0 enter the table only here.
int scoreTablePlace(const ScoreTable& table, int score) {
    if (score <= 0) return -1;
    int place = 0;
    while (place < table.count && table.entries[place].score >= score) ++place;
    return place < kScoreTableSize ? place : -1;
}

int insertScore(ScoreTable* table, int score, int level, const char* name) {
    const int place = scoreTablePlace(*table, score);
    if (place < 0) return -1;
    // In a full table, slot 9 is overwritten, which drops the old last entry. Otherwise the shift
    // ends in the free slot at count.
    const int last = table->count < kScoreTableSize ? table->count : kScoreTableSize - 1;
    for (int i = last; i > place; --i) table->entries[i] = table->entries[i - 1];
    if (table->count < kScoreTableSize) ++table->count;
    ScoreEntry& entry = table->entries[place];
    entry.score = score;
    entry.level = level;
    // The name goes through cleanName, so a name with nothing usable is stored as the default
    // name.
    cleanName(name, entry.name);
    return place;
}

void readScoreTable(const char* path, ScoreTable* table) {
    *table = ScoreTable{};
    std::FILE* file = std::fopen(path, "r");
    if (!file) return;
    char line[256];
    for (int number = 1; std::fgets(line, sizeof line, file); ++number) {
        // The line ending is cut so that it does not become part of the name.
        line[std::strcspn(line, "\r\n")] = 0;
        int score = 0, level = 0, consumed = 0;
        // %n records the offset just past the whitespace after the level, and line + consumed is
        // where the name starts. Blank lines are skipped without a message.
        if (std::sscanf(line, "%d %d %n", &score, &level, &consumed) < 2 || consumed == 0) {
            if (line[std::strspn(line, " \t")] != 0)
                std::fprintf(stderr, "%s:%d: want \"<score> <level> <name>\", found \"%s\"; the line is ignored\n",
                             path, number, line);
            continue;
        }
        // Scores must be at least 1 and levels at least 1.
        if (score <= 0 || level < 1) {
            std::fprintf(stderr, "%s:%d: score %d or level %d is not above 0; the line is ignored\n", path,
                         number, score, level);
            continue;
        }
        // Entries arrive best first; inserting each keeps the order even when
        // the file was edited by hand, and equal scores keep their order.
        insertScore(table, score, level, line + consumed);
    }
    std::fclose(file);
}

bool writeScoreTable(const char* path, const ScoreTable& table) {
    std::string text;
    char line[64];
    // Entries are written in table order, best first, in the same format that readScoreTable
    // parses.
    for (int i = 0; i < table.count; ++i) {
        const ScoreEntry& e = table.entries[i];
        std::snprintf(line, sizeof line, "%d %d ", e.score, e.level);
        text += line;
        text += e.name;
        text += '\n';
    }
    // The result is replaceFile's success.
    return replaceFile(path, text.c_str());
}
