// The settings file "TidewallIn" and the results file "TidewallOut".
#include "game/shell/settings_file.h"

#include <cstdio>

#include "game/platform/display.h"
#include "game/shell/world_state.h"

void readSettings() {
    // Defaults stand for every value the file does not give.
    int values[5] = {1, 0, 0, 0, 0};
    if (std::FILE* file = std::fopen(kSettingsFile, "r")) {
        for (int& value : values)
            if (std::fscanf(file, "%d", &value) != 1) break;
        std::fclose(file);
    }
    world.levelNumber = values[0];
    world.score = values[1];
    world.levelStartScore = world.score;
    // A negative view size or joystick flag is no choice at all: use the default.
    const int viewSize = values[2] < 0 ? 0 : values[2] > 2 ? 2 : values[2];
    const int joystick = values[3] < 0 ? 0 : values[3] > 1 ? 1 : values[3];
    world.viewSize = int16_t(viewSize);
    world.useJoystick = int16_t(joystick);
    world.invertPitch = int16_t(values[4]);
    applyViewSize(world.viewSize);
}

LoadError writeResults() {
    char temporary[64];
    std::snprintf(temporary, sizeof temporary, "%s.tmp", kResultsFile);
    std::FILE* file = std::fopen(temporary, "wb");
    if (!file) return loadError("%s: cannot create the file", temporary);
    std::fprintf(file, "%d\r\n%d\r\n%d\r\n%d\r\n", world.gameState, world.levelNumber,
                 world.score, world.levelStartScore);
    const bool written = std::fflush(file) == 0 && !std::ferror(file);
    if (std::fclose(file) != 0 || !written) {
        std::remove(temporary);
        return loadError("%s: cannot write the file", kResultsFile);
    }
    if (std::rename(temporary, kResultsFile) != 0) {
        std::remove(temporary);
        return loadError("%s: cannot replace the file", kResultsFile);
    }
    return {};
}
