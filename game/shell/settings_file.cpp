// The settings file "TidewallIn" and the results file "TidewallOut".
#include "game/shell/settings_file.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "game/platform/display.h"
#include "game/shell/world_state.h"
#include "game/world/data_file.h"

namespace {

const char* settingsPath = kSettingsFile;
const char* resultsPath = kResultsFile;

// The most a settings file may ask for. Levels and scores only grow one
// level and a few points at a time from there, so the counters never
// overflow; points (ten times the score) fit 32 bits, as the menu needs.
constexpr long long kMostLevel = 999999;
constexpr long long kMostScore = 214748364;

// Enough for five numbers and any white space a menu would put around them.
constexpr size_t kSettingsBytes = 4096;

// Reads up to five whitespace-separated decimal integers as "%d" does:
// reading stops at the first word that does not start with a number. A
// number too large for 64 bits counts as absent. Returns how many were read.
int readNumbers(long long (&values)[5], bool (&given)[5]) {
    std::FILE* file = std::fopen(settingsPath, "r");
    if (!file) return 0;
    static char text[kSettingsBytes + 1];
    const size_t length = std::fread(text, 1, kSettingsBytes, file);
    std::fclose(file);
    text[length] = 0;
    const char* p = text;
    int count = 0;
    for (; count < 5; ++count) {
        char* end = nullptr;
        errno = 0;
        const long long value = std::strtoll(p, &end, 10);
        if (end == p) break;
        p = end;
        if (errno != 0) continue;
        values[count] = value;
        given[count] = true;
    }
    return count;
}

}  // namespace

void useSettingsFiles(const char* settings, const char* results) {
    settingsPath = settings;
    resultsPath = results;
}

const char* settingsFile() { return settingsPath; }
const char* resultsFile() { return resultsPath; }

void readSettings() {
    // Defaults stand for every value the file does not give, and for a value
    // no menu would write (garbage in the file).
    long long values[5] = {};
    bool given[5] = {};
    readNumbers(values, given);
    const bool levelUsable = given[0] && values[0] >= 1 && values[0] <= kMostLevel;
    const bool scoreUsable = given[1] && values[1] >= -kMostScore && values[1] <= kMostScore;
    world.levelNumber = levelUsable ? int32_t(values[0]) : 1;
    world.score = scoreUsable ? int32_t(values[1]) : 0;
    world.levelStartScore = world.score;
    // Values above the last view size and joystick flag take the last; a
    // negative one is no choice at all and takes the default.
    const long long viewSize = values[2] < 0 ? 0 : values[2] > 2 ? 2 : values[2];
    const long long joystick = values[3] < 0 ? 0 : values[3] > 1 ? 1 : values[3];
    world.viewSize = int16_t(viewSize);
    world.useJoystick = int16_t(joystick);
    world.invertPitch = values[4] >= INT16_MIN && values[4] <= INT16_MAX ? int16_t(values[4]) : 0;
    applyViewSize(world.viewSize);
}

LoadError writeResults() {
    char temporary[64];
    std::snprintf(temporary, sizeof temporary, "%s.tmp", resultsPath);
    std::FILE* file = std::fopen(temporary, "wb");
    if (!file) {
        return loadError("%s: cannot write the results into the folder %s (%s)", resultsPath, dataFolder(),
                         std::strerror(errno));
    }
    std::fprintf(file, "%d\r\n%d\r\n%d\r\n%d\r\n", world.gameState, world.levelNumber,
                 world.score, world.levelStartScore);
    bool written = std::fflush(file) == 0 && !std::ferror(file);
    int reason = errno;
    if (std::fclose(file) != 0) {
        written = false;
        reason = errno;
    }
    if (!written) {
        std::remove(temporary);
        return loadError("%s: cannot write the results into the folder %s (%s)", resultsPath, dataFolder(),
                         std::strerror(reason));
    }
    if (std::rename(temporary, resultsPath) != 0) {
        const int renameError = errno;
        std::remove(temporary);
        return loadError("%s: cannot put the results in place in the folder %s (%s)", resultsPath, dataFolder(),
                         std::strerror(renameError));
    }
    return {};
}
