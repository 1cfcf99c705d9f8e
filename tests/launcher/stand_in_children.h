// Stand-in children for launcher tests: small shell scripts in a temporary
// folder laid out like the build folder (a menu beside a "tidewall" folder
// with the two game builds), each logging its start and exiting with a
// chosen code.
#pragma once

#include <string>
#include <vector>

#include "tests/support/data_dir.h"

struct StandInChildren {
    TempDir dir;

    // The menu exits with these codes, one per start; the games exit with
    // `gameExitCode`. Every start appends a line to the log.
    explicit StandInChildren(const std::vector<int>& menuCodes, int gameExitCode = 0);

    std::string menu() const { return dir.file("frontend"); }
    std::string game15() const { return dir.file("tidewall/tidewall15"); }
    std::string game16() const { return dir.file("tidewall/tidewall16"); }
    std::string gameDir() const { return dir.file("tidewall"); }
    // Replaces a child's script body (after "#!/bin/sh").
    void rewrite(const std::string& path, const std::string& body) const;
    // The log: one line per start, e.g. "menu intro" or "tidewall16 <folder>
    // --record" (a game's folder and arguments).
    std::vector<std::string> log() const;
};

void writeScript(const std::string& path, const std::string& body);
