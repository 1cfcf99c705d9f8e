// Entry point of the game programs tidewall16 and tidewall15: the game in a
// window, reading its data and settings from the working directory. When it
// cannot start or finish, it says why on the error output and in the error
// file the menu shows.
//
//   tidewall16                  play
//   tidewall16 --record         play and record a replay into the user's
//                               data folder (tidewall/replays/DATE-TIME-level-N.twr)
//   tidewall16 --record FILE    play and record the replay into FILE
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "game/pixel/pixel_format.h"
#include "game/platform/host/host.h"
#include "game/shell/error_file.h"
#include "game/shell/game_loop.h"
#include "game/shell/replay_session.h"
#include "game/shell/settings_file.h"

namespace {

// $XDG_DATA_HOME/tidewall/replays (or ~/.local/share/...), made if missing;
// the name says when the game started and at which level.
std::string defaultReplayPath() {
    char folder[4096];
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    if (data && *data) std::snprintf(folder, sizeof folder, "%s", data);
    else if (home && *home) std::snprintf(folder, sizeof folder, "%s/.local/share", home);
    else std::snprintf(folder, sizeof folder, ".");
    for (const char* part : {"/tidewall", "/replays"}) {
        std::strncat(folder, part, sizeof folder - std::strlen(folder) - 1);
        mkdir(folder, 0755);
    }
    int level = 1;
    if (std::FILE* settings = std::fopen(kSettingsFile, "r")) {
        if (std::fscanf(settings, "%d", &level) != 1) level = 1;
        std::fclose(settings);
    }
    char stamp[32];
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d-%H%M%S", &local);
    char path[4200];
    std::snprintf(path, sizeof path, "%s/%s-level-%d.twr", folder, stamp, level);
    return path;
}

int fail(const char* message) {
    std::fprintf(stderr, "tidewall: %s\n", message);
    leaveErrorFile(message);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    setErrorFile(kErrorFile);
    std::string record;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--record") == 0) {
            record = i + 1 < argc && argv[i + 1][0] != '-' ? argv[++i] : defaultReplayPath();
        } else {
            std::fprintf(stderr, "tidewall: bad option \"%s\"\nusage: %s [--record [FILE]]\n", argv[i], argv[0]);
            return 2;
        }
    }
    HostConfig config;
    config.title = "Tidewall";
    config.rgb555 = kRgb555;
    char error[512] = {};
    if (!record.empty() && !startReplayRecording(record.c_str(), error, sizeof error)) {
        std::fprintf(stderr, "tidewall: %s\n", error);
        return 1;
    }
    if (!hostInit(config, error, sizeof error)) return fail(error);
    if (LoadError e = initGame(); !e.ok()) {
        hostShutdown();
        return fail(e.message);
    }
    finishReplayStartUp(error, sizeof error);
    int passes = 0;
    while (gameRunning()) {
        runFrame();
        // The pause shows in the title, where it costs the picture nothing.
        hostSetTitle(gamePaused() ? "Tidewall - paused" : "Tidewall");
        hostEndPass();
        endReplayPass(++passes);
    }
    stopReplay();
    LoadError saved = shutDownGame();
    hostShutdown();
    if (!saved.ok()) return fail(saved.message);
    if (!record.empty()) std::printf("tidewall: replay recorded in %s\n", record.c_str());
    return 0;
}
