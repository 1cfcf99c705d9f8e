// A game folder for the player's whole-game tests: the smallest data set
// with a level that holds one barge (so the level is not won at once), a
// settings file, and runs of the headless runner with an input script and
// state dumps at chosen passes.
#pragma once

#include <string>
#include <vector>

#include "tests/player/dump_reader.h"
#include "tests/support/data_dir.h"
#include "tests/support/run_runner.h"

constexpr const char* kOneBargeLevel = "Object Barge Visible 1\nEnd\n";

class PlayerGame {
public:
    explicit PlayerGame(const std::string& settings = "1 0 0 0 0", const std::string& level1 = kOneBargeLevel);
    void writeLevel(int level, const std::string& text) const;
    std::string file(const std::string& name) const { return dir_.file(name); }

    // Plays up to `passes` passes with the script lines, dumping the state
    // after each pass listed in `dumps`; `extra` options go to the runner.
    RunResult play(int passes, const std::string& script, const std::vector<int>& dumps,
                   const std::vector<std::string>& extra = {}) const;
    // The dump taken after pass `pass` of the last run.
    Dump dump(int pass) const;

private:
    TempDir dir_;
};

// 1, 2, ... n.
std::vector<int> passesUpTo(int n);
