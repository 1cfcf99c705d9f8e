// The game behind the title: the core on the headless host, fed from a
// replay, run from the game folder one pass at a time.
#include "frontend/attract_replay.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "game/platform/host/common/replay_file.h"
#include "game/platform/host/headless/headless_host.h"
#include "game/platform/host/host.h"
#include "game/shell/game_loop.h"
#include "game/shell/replay_session.h"
#include "game/shell/settings_file.h"

namespace {

constexpr const char* kAttractSettingsFile = "TidewallAttractIn";
constexpr const char* kAttractResultsFile = "TidewallAttractOut";

struct Attract {
    bool running = false;
    bool hostStarted = false;
    bool gameStarted = false;
    int passes = 0;
    char folder[4096] = {};
};

Attract attract;

// The game reads its data (a new level, for one) relative to the working
// directory: it works in the game folder, and the menu in its own.
class InGameFolder {
public:
    InGameFolder() : home_(open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        entered_ = home_ >= 0 && chdir(attract.folder) == 0;
    }
    ~InGameFolder() {
        if (home_ < 0) return;
        if (entered_ && fchdir(home_) != 0) std::perror("frontend: cannot go back to the menu's folder");
        close(home_);
    }
    bool entered() const { return entered_; }

private:
    int home_;
    bool entered_ = false;
};

void removeOwnFiles() {
    std::remove(kAttractSettingsFile);
    std::remove(kAttractResultsFile);
}

}  // namespace

bool startAttract(const char* gameFolder, const char* replayName, char* error, int errorSize) {
    stopAttract();
    // The game starts once in a program: its start-up takes its memory.
    if (attract.gameStarted) {
        std::snprintf(error, size_t(errorSize), "the title's game has played already");
        return false;
    }
    std::snprintf(attract.folder, sizeof attract.folder, "%s", gameFolder);
    InGameFolder inFolder;
    if (!inFolder.entered()) {
        std::snprintf(error, size_t(errorSize), "%s: cannot enter the folder", gameFolder);
        return false;
    }
    useSettingsFiles(kAttractSettingsFile, kAttractResultsFile);
    if (!startReplayPlayback(replayName, error, errorSize)) return false;
    HostConfig config;
    config.rgb555 = false;  // the menu's pixels are RGB565
    if (!attract.hostStarted && !hostInit(config, error, errorSize)) {
        stopReplay();
        removeOwnFiles();
        return false;
    }
    attract.hostStarted = true;
    attract.gameStarted = true;
    if (LoadError e = initGame(); !e.ok()) {
        std::snprintf(error, size_t(errorSize), "%s", e.message);
        stopReplay();
        removeOwnFiles();
        return false;
    }
    const bool accepted = finishReplayStartUp(error, errorSize);
    removeOwnFiles();  // read by now
    if (!accepted) return false;
    attract.running = true;
    attract.passes = 0;
    return true;
}

bool attractPass(uint16_t* screen) {
    if (!attract.running) return false;
    InGameFolder inFolder;
    if (!inFolder.entered() || !gameRunning()) {
        stopAttract();
        return false;
    }
    headlessBeginPass(attract.passes);
    runFrame();
    hostEndPass();
    ++attract.passes;
    if (!endReplayPass(attract.passes)) {
        stopAttract();
        return false;
    }
    std::memcpy(screen, headlessScreen(), sizeof(uint16_t) * kScreenWidth * kScreenHeight);
    return true;
}

bool attractRunning() { return attract.running; }

void shutDownAttract() {
    stopAttract();
    if (attract.hostStarted) hostShutdown();
    attract.hostStarted = false;
}

void stopAttract() {
    if (!attract.running && replayMode() == ReplayMode::kOff) return;
    stopReplay();
    attract.running = false;
    InGameFolder inFolder;
    if (inFolder.entered()) removeOwnFiles();
}
