// The best-ten table: order, ties, the full table, and its file.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "frontend/score_table.h"
#include "tests/support/data_dir.h"

namespace {

ScoreTable tableOf(std::initializer_list<int> scores) {
    ScoreTable t;
    char name[8] = "p0";
    for (int s : scores) {
        insertScore(&t, s, 1, name);
        ++name[1];
    }
    return t;
}

TEST(ScoreTable, KeepsTheBestTenInOrder) {
    ScoreTable t = tableOf({50, 300, 120, 300, 10, 90, 70, 200, 60, 40});
    ASSERT_EQ(t.count, 10);
    const int expected[] = {300, 300, 200, 120, 90, 70, 60, 50, 40, 10};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(t.entries[i].score, expected[i]) << i;
    // Equal scores keep their order of arrival: the first 300 was p1.
    EXPECT_STREQ(t.entries[0].name, "p1");
    EXPECT_STREQ(t.entries[1].name, "p3");

    // A full table: a score must beat the last entry to get in.
    EXPECT_EQ(scoreTablePlace(t, 10), -1);
    EXPECT_EQ(insertScore(&t, 10, 2, "late"), -1);
    EXPECT_EQ(scoreTablePlace(t, 11), 9);
    EXPECT_EQ(insertScore(&t, 250, 4, "new"), 2);
    EXPECT_EQ(t.count, 10);
    EXPECT_EQ(t.entries[2].score, 250);
    EXPECT_EQ(t.entries[2].level, 4);
    EXPECT_EQ(t.entries[9].score, 40);  // 10 fell out
}

TEST(ScoreTable, OnlyScoresAboveZeroEnter) {
    ScoreTable t;
    EXPECT_EQ(scoreTablePlace(t, 0), -1);
    EXPECT_EQ(scoreTablePlace(t, -3), -1);
    EXPECT_EQ(insertScore(&t, 0, 1, "x"), -1);
    EXPECT_EQ(t.count, 0);
    EXPECT_EQ(scoreTablePlace(t, 1), 0);
    EXPECT_EQ(insertScore(&t, 5, 1, ""), 0);
    EXPECT_STREQ(t.entries[0].name, "Gunner");  // an empty name gets the default
}

TEST(ScoreTable, FileRoundTrip) {
    TempDir dir;
    const std::string path = dir.file("TidewallScores");
    ScoreTable t = tableOf({120, 30});
    insertScore(&t, 77, 5, "Anna Maria");
    ASSERT_TRUE(writeScoreTable(path.c_str(), t));
    EXPECT_EQ(readFile(path), "120 1 p0\n77 5 Anna Maria\n30 1 p1\n");
    ScoreTable back;
    readScoreTable(path.c_str(), &back);
    ASSERT_EQ(back.count, 3);
    EXPECT_STREQ(back.entries[1].name, "Anna Maria");
    EXPECT_EQ(back.entries[1].level, 5);
}

TEST(ScoreTable, HandEditedFileIsOrderedAndCleaned) {
    TempDir dir;
    const std::string path = dir.file("TidewallScores");
    std::string text = "10 1 low\nnonsense\n500 7 high\n-5 1 negative\n40 0 no level\n\n";
    for (int i = 0; i < 12; ++i) text += std::to_string(100 + i) + " 2 filler\n";
    writeFile(path, text);
    ScoreTable t;
    readScoreTable(path.c_str(), &t);
    ASSERT_EQ(t.count, 10);
    EXPECT_EQ(t.entries[0].score, 500);
    EXPECT_STREQ(t.entries[0].name, "high");
    EXPECT_EQ(t.entries[1].score, 111);
    EXPECT_EQ(t.entries[9].score, 103);  // 10, 100, 101 and 102 did not make it

    ScoreTable none;
    readScoreTable(dir.file("missing").c_str(), &none);
    EXPECT_EQ(none.count, 0);
}

// A folder that cannot be written, or a write cut short, never costs the
// table on disk: it is replaced whole through a temporary file or not at all.
TEST(ScoreTable, AFailedWriteLeavesTheTableOnDiskWhole) {
    TempDir dir;
    const std::string path = dir.file("TidewallScores");
    const ScoreTable old = tableOf({400, 300, 200});
    ASSERT_TRUE(writeScoreTable(path.c_str(), old));
    const std::string onDisk = readFile(path);

    // Read-only folder; a folder in the way of the temporary file stops the
    // write as well where permissions do not (root).
    ASSERT_EQ(mkdir(dir.file("TidewallScores.tmp").c_str(), 0755), 0);
    ASSERT_EQ(chmod(dir.path().c_str(), 0555), 0);
    ScoreTable grown = old;
    insertScore(&grown, 999, 9, "Lost");
    const bool written = writeScoreTable(path.c_str(), grown);
    chmod(dir.path().c_str(), 0755);
    EXPECT_FALSE(written);
    EXPECT_EQ(readFile(path), onDisk);
    ScoreTable back;
    readScoreTable(path.c_str(), &back);
    ASSERT_EQ(back.count, 3);
    EXPECT_EQ(back.entries[0].score, 400);

    // A temporary file left by a write cut short is not read, and the next
    // write replaces it.
    ASSERT_EQ(rmdir(dir.file("TidewallScores.tmp").c_str()), 0);
    writeFile(dir.file("TidewallScores.tmp"), "5 1 half a li");
    readScoreTable(path.c_str(), &back);
    EXPECT_EQ(back.count, 3);
    ASSERT_TRUE(writeScoreTable(path.c_str(), grown));
    EXPECT_FALSE(fileExists(dir.file("TidewallScores.tmp")));
    readScoreTable(path.c_str(), &back);
    ASSERT_EQ(back.count, 4);
    EXPECT_STREQ(back.entries[0].name, "Lost");
}

}  // namespace
