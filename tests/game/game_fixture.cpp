// A temporary game folder with the smallest data set.
#include "tests/game/game_fixture.h"

#include <cstdlib>
#include <stdexcept>

// settingsLevel keeps 1 unless the settings text starts with an integer: "3 120 0 0 0" gives 3 and
// "" gives 1. A level of -1, the default, takes that value, so the data set holds the level file
// the settings ask for.
GameFolder::GameFolder(const std::string& settings, int level) {
    int settingsLevel = 1;
    std::sscanf(settings.c_str(), "%d", &settingsLevel);
    writeMinimalData(dir_, level >= 0 ? level : settingsLevel);
    // An empty string writes no settings file, so "" and a missing file set up the same folder.
    if (!settings.empty()) writeFile(dir_.file("TidewallIn"), settings);
}

std::string GameFolder::script(const std::string& lines) const {
    const std::string path = dir_.file("input.txt");
    writeFile(path, lines);
    return path;
}

RunResult GameFolder::run(std::vector<std::string> args, bool rgb555) const {
    args.insert(args.begin(), {"--dir", dir_.path()});
    return runRunner(args, rgb555);
}

double dumpNumber(const std::string& dump, const std::string& name) {
    const std::string key = "\"" + name + "\":";
    const size_t at = dump.find(key);
    if (at == std::string::npos) throw std::runtime_error("no field " + name + " in the dump");
    // Only the first occurrence counts, and text at the field that is not a number reads as 0.
    return std::strtod(dump.c_str() + at + key.size(), nullptr);
}
