// Entry point of the game programs tidewall16 and tidewall15: the game in a
// window, reading its data and settings from the working directory. When it
// cannot start or finish, it says why on the error output and in the error
// file the menu shows.
//
//   tidewall16                  play
//   tidewall16 --record         play and record a replay into the user's
//                               data folder (tidewall/replays/DATE-TIME-level-N.twr)
//   tidewall16 --record FILE    play and record the replay into FILE
//   tidewall16 --replay         watch the newest replay in that folder
//   tidewall16 --replay FILE    watch the replay in FILE
//
// A watched replay plays the recorded game bit for bit at the pace it was
// recorded; Esc or closing the window ends it. It reads and writes settings
// and results files of its own, so the player's game can still be continued
// afterwards. A replay that cannot be played (another build, other data, a
// damaged file) or that leaves its recording is reported like any failure.
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "game/pixel/pixel_format.h"
#include "game/platform/host/common/replay_folder.h"
#include "game/platform/host/host.h"
#include "game/shell/error_file.h"
#include "game/shell/game_loop.h"
#include "game/shell/replay_session.h"
#include "game/shell/settings_file.h"

namespace {

// The settings and results files of a watched replay.
constexpr const char* kWatchSettingsFile = "TidewallWatchIn";
constexpr const char* kWatchResultsFile = "TidewallWatchOut";

// Without a home folder the replays lie in the "replays" folder beside the
// game's data.
constexpr const char* kOwnReplayFolder = "replays";

// A new replay in the replays folder (made if missing); the name says when
// the game started and at which level.
std::string defaultReplayPath() {
    char folder[4096];
    replayFolder(kOwnReplayFolder, true, folder, sizeof folder);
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

// The newest replay in the replays folder; empty when there is none.
std::string newestReplayPath() {
    char folder[4096];
    replayFolder(kOwnReplayFolder, false, folder, sizeof folder);
    char path[4200];
    return newestReplay(folder, path, sizeof path) ? path : "";
}

int fail(const char* message) {
    std::fprintf(stderr, "tidewall: %s\n", message);
    leaveErrorFile(message);
    return 1;
}

// A watched replay's messages name it by its file name: the menu's banner
// has room for the reason, not for the folder.
std::string fileName(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string namedByFile(const char* message, const std::string& path) {
    const std::string text = message;
    if (text.compare(0, path.size(), path) != 0) return text;
    return fileName(path) + text.substr(path.size());
}

void removeWatchFiles() {
    std::remove(kWatchSettingsFile);
    std::remove(kWatchResultsFile);
}

}  // namespace

int main(int argc, char** argv) {
    setErrorFile(kErrorFile);
    std::string record, watch;
    bool watching = false;
    for (int i = 1; i < argc; ++i) {
        const bool valueFollows = i + 1 < argc && argv[i + 1][0] != '-';
        if (std::strcmp(argv[i], "--record") == 0 && !watching) {
            record = valueFollows ? argv[++i] : defaultReplayPath();
        } else if (std::strcmp(argv[i], "--replay") == 0 && record.empty()) {
            watching = true;
            watch = valueFollows ? argv[++i] : newestReplayPath();
            if (watch.empty()) return fail("no replay recorded yet");
        } else {
            std::fprintf(stderr, "tidewall: bad option \"%s\"\nusage: %s [--record [FILE] | --replay [FILE]]\n",
                         argv[i], argv[0]);
            return 2;
        }
    }
    HostConfig config;
    config.title = watching ? "Tidewall - replay" : "Tidewall";
    config.rgb555 = kRgb555;
    char error[512] = {};
    // A replay that cannot be written stops the game before it starts, with
    // the reason for the menu (the player can switch recording off there).
    if (!record.empty() && !startReplayRecording(record.c_str(), error, sizeof error)) return fail(error);
    if (watching) {
        useSettingsFiles(kWatchSettingsFile, kWatchResultsFile);
        if (!startReplayPlayback(watch.c_str(), error, sizeof error))
            return fail(namedByFile(error, watch).c_str());
    }
    if (!hostInit(config, error, sizeof error)) {
        if (watching) removeWatchFiles();
        return fail(error);
    }
    if (LoadError e = initGame(); !e.ok()) {
        hostShutdown();
        if (watching) removeWatchFiles();
        return fail(e.message);
    }
    if (!finishReplayStartUp(error, sizeof error)) {
        hostShutdown();
        removeWatchFiles();
        return fail(error);
    }
    int passes = 0;
    while (gameRunning()) {
        runFrame();
        // The pause shows in the title, where it costs the picture nothing.
        if (watching) hostSetTitle(gamePaused() ? "Tidewall - replay - paused" : "Tidewall - replay");
        else hostSetTitle(gamePaused() ? "Tidewall - paused" : "Tidewall");
        hostEndPass();
        if (!endReplayPass(++passes) && watching) break;
    }
    if (watching) {
        // A replay that left its recording (or broke off) showed something
        // other than the recorded game: say where.
        char problem[512];
        replayEndReason(fileName(watch).c_str(), problem, sizeof problem);
        stopReplay();
        shutDownGame();
        hostShutdown();
        removeWatchFiles();
        return problem[0] ? fail(problem) : 0;
    }
    stopReplay();
    LoadError saved = shutDownGame();
    hostShutdown();
    if (!saved.ok()) return fail(saved.message);
    if (!record.empty()) std::printf("tidewall: replay recorded in %s\n", record.c_str());
    return 0;
}
