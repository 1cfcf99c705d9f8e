// Missing files: a data file the game cannot do without is named with the
// folder it was looked for in, at start-up and at a level change; missing or
// cut-short wave files leave their effects silent and the game plays on.
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/data_dir.h"
#include "tests/support/run_runner.h"

namespace fs = std::filesystem;

namespace {

// The folder as the game sees it once it has entered it.
std::string realFolder(const TempDir& dir) { return fs::canonical(dir.path()).string(); }

// The first texture map the generated model file names.
std::string firstTextureMap(const TempDir& dir) {
    const std::string model = readFile(dir.file("Tidewall.3D"));
    std::smatch match;
    if (!std::regex_search(model, match, std::regex("TextureMap\\s+(\\S+)"))) return "";
    return match[1];
}

}  // namespace

TEST(MissingFiles, ADataFileIsNamedWithTheFolderItWasLookedForIn) {
    if (!generatedDataPresent()) GTEST_SKIP() << "no generated data";
    for (const char* name : {"Tidewall.3D", "ShapeData2", "HMap1501x751C.hmap", "Level_01", "texture map"}) {
        SCOPED_TRACE(name);
        TempDir dir;
        linkGeneratedData(dir);
        writeFile(dir.file("TidewallIn"), "1 0 0 0 0");
        std::string file = name;
        std::string expected;
        if (file == "texture map") {
            file = firstTextureMap(dir);
            ASSERT_FALSE(file.empty());
            expected = "\"TextureMap\" " + file + ": cannot open the file (No such file or directory) in the folder " +
                       realFolder(dir) + "\n";
        } else {
            expected = file + ": cannot open the file (No such file or directory) in the folder " + realFolder(dir) + "\n";
        }
        ASSERT_EQ(std::remove(dir.file(file).c_str()), 0);
        const RunResult r = runRunner({"--dir", dir.path(), "--frames", "5"});
        EXPECT_EQ(r.status, 1);
        // The model file's refusal starts with its own name and line.
        EXPECT_EQ(r.errors.size() >= expected.size() ? r.errors.substr(r.errors.size() - expected.size()) : r.errors,
                  expected);
        EXPECT_EQ(r.errors.find('\n'), r.errors.size() - 1) << r.errors;
    }
}

TEST(MissingFiles, ALevelFileMissingAtALevelChangeEndsTheGameNamingItAndTheFolder) {
    // Level 1 has no enemies: it is won at once and level 2 loads after the
    // end countdown of 150 passes.
    TempDir dir;
    writeMinimalData(dir, 1);
    writeFile(dir.file("TidewallIn"), "1 0 0 0 0");
    const RunResult r = runRunner({"--dir", dir.path(), "--frames", "400"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.errors, "Level_02: cannot open the file (No such file or directory) in the folder " + realFolder(dir) + "\n");
}

TEST(MissingFiles, MissingOrCutShortWaveFilesLeaveTheGameRunning) {
    if (!generatedDataPresent()) GTEST_SKIP() << "no generated data";
    for (const bool cutShort : {false, true}) {
        SCOPED_TRACE(cutShort ? "every wave file cut to 30 bytes" : "no wave files");
        TempDir dir;
        linkGeneratedData(dir);
        writeFile(dir.file("TidewallIn"), "1 0 0 0 0");
        for (const fs::directory_entry& entry : fs::directory_iterator(dir.path())) {
            if (entry.path().extension() != ".wav") continue;
            fs::remove(entry.path());
            if (cutShort) writeFile(entry.path().string(), std::string(30, 'R'));
        }
        const std::string soundLog = dir.file("sound.log");
        const RunResult r = runRunner({"--dir", dir.path(), "--frames", "400", "--random-input", "21", "--check",
                                       "--sound-log", soundLog});
        EXPECT_EQ(r.status, 0) << r.errors;
        EXPECT_EQ(r.errors, "");
        // Without files no effect has a buffer, so none is ever started.
        if (!cutShort) {
            EXPECT_EQ(readFile(soundLog), "");
        }
    }
}
