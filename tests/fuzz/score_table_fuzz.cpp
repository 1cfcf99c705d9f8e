// Fuzz target: the best-scores table "TidewallScores". Whatever the file
// holds, the table comes out with at most ten entries, best first, scores
// above 0, levels of at least 1 and clean names, and the table written back
// reads back the same.
#include <cstdlib>
#include <cstring>

#include "frontend/score_table.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    prepareFuzzFolder();
    writeFuzzInput("TidewallScores", data, size);
    ScoreTable table;
    readScoreTable("TidewallScores", &table);
    if (table.count < 0 || table.count > kScoreTableSize) std::abort();
    for (int i = 0; i < table.count; ++i) {
        const ScoreEntry& e = table.entries[i];
        if (e.score <= 0 || e.level < 1) std::abort();
        if (i > 0 && e.score > table.entries[i - 1].score) std::abort();
        if (std::memchr(e.name, 0, sizeof e.name) == nullptr || e.name[0] == 0) std::abort();
        char cleaned[kNameBytes + 1];
        cleanName(e.name, cleaned);
        if (std::strcmp(cleaned, e.name) != 0) std::abort();
    }

    if (!writeScoreTable("TidewallScores.again", table)) std::abort();
    ScoreTable again;
    readScoreTable("TidewallScores.again", &again);
    if (again.count != table.count) std::abort();
    for (int i = 0; i < table.count; ++i) {
        const ScoreEntry& a = table.entries[i];
        const ScoreEntry& b = again.entries[i];
        if (a.score != b.score || a.level != b.level || std::strcmp(a.name, b.name) != 0) std::abort();
    }
    return 0;
}
