// A game folder with a one-barge level for the player's whole-game tests.
#include "tests/player/player_game.h"

#include <cstdio>

// Builds a one-level data set, writes level 1's text and writes the settings to the file
// TidewallIn. The header's defaults are "1 0 0 0 0" and the one-barge level.
PlayerGame::PlayerGame(const std::string& settings, const std::string& level1) {
    writeMinimalData(dir_, 1);
    writeLevel(1, level1);
    writeFile(dir_.file("TidewallIn"), settings);
}

void PlayerGame::writeLevel(int level, const std::string& text) const {
    char name[32];
    // Levels below 10 get a leading zero: level 3 is "Level_03" and level 12 is "Level_12".
    std::snprintf(name, sizeof name, level < 10 ? "Level_0%d" : "Level_%d", level);
    writeFile(dir_.file(name), text);
}

RunResult PlayerGame::play(int passes, const std::string& script, const std::vector<int>& dumps,
                           const std::vector<std::string>& extra) const {
    std::vector<std::string> args = {"--dir", dir_.path(), "--frames", std::to_string(passes)};
    // An empty script adds no --input option, so the run gets no scripted input.
    if (!script.empty()) {
        writeFile(dir_.file("input.txt"), script);
        args.insert(args.end(), {"--input", dir_.file("input.txt")});
    }
    for (int pass : dumps) {
        const std::string path = dir_.file("dump" + std::to_string(pass) + ".json");
        // Removing the old file first means a dump left by an earlier run cannot be read back as
        // this run's.
        std::remove(path.c_str());
        // Each option is "pass:path", e.g. "3:" followed by the folder's dump3.json.
        args.insert(args.end(), {"--dump", std::to_string(pass) + ":" + path});
    }
    args.insert(args.end(), extra.begin(), extra.end());
    return runRunner(args);
}

// Uses the same name scheme as play, so pass must be one that the last play listed in its dumps.
Dump PlayerGame::dump(int pass) const { return readDump(dir_.file("dump" + std::to_string(pass) + ".json")); }

std::vector<int> passesUpTo(int n) {
    std::vector<int> out;
    for (int i = 1; i <= n; ++i) out.push_back(i);
    return out;
}
