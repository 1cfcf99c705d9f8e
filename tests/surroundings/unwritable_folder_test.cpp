// A folder the results cannot be written to: the game still ends cleanly at
// the end of the pass that ended it, says where its results could not go,
// and leaves an old results file as it was.
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/data_dir.h"
#include "tests/support/run_runner.h"

namespace fs = std::filesystem;

TEST(UnwritableFolder, TheGameEndsCleanlyAndSaysWhereTheResultsCouldNotGo) {
    TempDir dir;
    writeMinimalData(dir, 3);
    writeFile(dir.file("TidewallIn"), "3 120 0 0 0");
    const std::string oldResults = "0\r\n2\r\n80\r\n60\r\n";
    writeFile(dir.file("TidewallOut"), oldResults);
    // The folder is made read-only; a folder in the way of the temporary
    // results file stops the write as well where permissions do not (root).
    ASSERT_EQ(mkdir(dir.file("TidewallOut.tmp").c_str(), 0755), 0);
    ASSERT_EQ(chmod(dir.path().c_str(), 0555), 0);
    TempDir outside;
    writeFile(outside.file("input.txt"), "5 key q\n");
    const RunResult r = runRunner({"--dir", dir.path(), "--input", outside.file("input.txt"), "--trace",
                                   outside.file("trace.txt")});
    chmod(dir.path().c_str(), 0755);

    EXPECT_EQ(r.status, 1);
    const std::string start = "TidewallOut: cannot write the results into the folder " + fs::canonical(dir.path()).string() + " (";
    EXPECT_EQ(r.errors.rfind(start, 0), 0u) << r.errors;
    EXPECT_EQ(r.errors.find('\n'), r.errors.size() - 1) << r.errors;
    // The quit key ended the game after pass 6, as in a folder that can be written.
    const std::string trace = readFile(outside.file("trace.txt"));
    EXPECT_NE(trace.find("\n6 1 3 "), std::string::npos) << trace;
    EXPECT_EQ(trace.find("\n7 "), std::string::npos) << trace;
    EXPECT_EQ(readFile(dir.file("TidewallOut")), oldResults);
}
