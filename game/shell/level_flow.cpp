// The level flow: a won level leads to the next after the end countdown, a
// destroyed player ends the game after it.
#include <cstdio>
#include <cstdlib>

#include "game/platform/host/host.h"
#include "game/shell/aiming.h"
#include "game/shell/error_file.h"
#include "game/shell/hud.h"
#include "game/shell/level_setup.h"
#include "game/shell/settings_file.h"
#include "game/shell/world_state.h"
#include "game/world/world_data.h"

namespace {

// A level file that cannot be used ends the program with its one-line
// reason, as at start-up; the game cannot go on without a level.
void refuseLevel(const LoadError& error) {
    std::fprintf(stderr, "%s\n", error.message);
    leaveErrorFile(error.message);
    std::exit(1);
}

void startNextLevel() {
    ++world.levelNumber;
    // The seconds left on the clock, in tens of points.
    world.score += world.levelTimer / 10;
    world.levelStartScore = world.score;
    if (LoadError e = loadLevel(world.levelNumber); !e.ok()) refuseLevel(e);
    resetItemPools();
    // The set-up starts the level running; a quit key taken in this pass
    // still ends the game at the end of it.
    const int16_t state = world.gameState;
    setUpLevel();
    if (state == 1) world.gameState = 1;
    world.units[8].hitPoints = 1;
    world.units[142].hitPoints = 1;
    world.lastClockSecond = hostCalendarSeconds();
    world.weaponMode = 0;
    selectWeaponObjects(0);
}

}  // namespace

void advanceLevelFlow() {
    if (world.enemyStrength < 1.0f) {
        world.levelEnded = 1;
        world.fireButton = 0;
        if (--world.endCountdown <= 0) startNextLevel();
    }
    if (world.shield <= 0) {
        world.shield = 0;
        world.levelEnded = 1;
        world.hitFlash = 1;
        if (--world.endCountdown <= 0) {
            // A quit key taken in the same pass wins: the results say so.
            if (world.gameState != 1) world.gameState = 0;
            // Written at the moment the game is lost; the shut-down writes
            // the same values again and reports a failure.
            writeResults();
        }
    }
}
