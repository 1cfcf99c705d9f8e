// Entry point of the game programs tidewall16 and tidewall15: the game in a
// window, reading its data and settings from the working directory.
#include <cstdio>

#include "game/pixel/pixel_format.h"
#include "game/platform/host/host.h"
#include "game/shell/game_loop.h"

int main() {
    HostConfig config;
    config.title = "Tidewall";
    config.rgb555 = kRgb555;
    char error[256] = {};
    if (!hostInit(config, error, sizeof error)) {
        std::fprintf(stderr, "tidewall: %s\n", error);
        return 1;
    }
    if (LoadError e = initGame(); !e.ok()) {
        std::fprintf(stderr, "tidewall: %s\n", e.message);
        hostShutdown();
        return 1;
    }
    while (gameRunning()) {
        runFrame();
        hostEndPass();
    }
    LoadError saved = shutDownGame();
    hostShutdown();
    if (!saved.ok()) {
        std::fprintf(stderr, "tidewall: %s\n", saved.message);
        return 1;
    }
    return 0;
}
