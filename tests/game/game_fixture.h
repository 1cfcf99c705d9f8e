// A temporary game folder with the smallest data set, and reading values out
// of the runner's state dumps.
#pragma once

#include <string>
#include <vector>

#include "tests/support/data_dir.h"
#include "tests/support/run_runner.h"

class GameFolder {
public:
    explicit GameFolder(const std::string& settings = "1 0 0 0 0", int level = -1);
    const TempDir& dir() const { return dir_; }
    std::string file(const std::string& name) const { return dir_.file(name); }
    // Writes the input script and returns its path.
    std::string script(const std::string& lines) const;
    // Runs the runner in this folder with `args` added after --dir.
    RunResult run(std::vector<std::string> args, bool rgb555 = false) const;

private:
    TempDir dir_;
};

// The number after "\"name\":" at its first occurrence in a dump (the world
// record comes first, so world fields are found before any other).
double dumpNumber(const std::string& dump, const std::string& name);
