// Start-up, the frame loop and shut-down of the game program.
#include "game/shell/game_loop.h"

#include "game/combat/projectiles_and_effects.h"
#include "game/platform/display.h"
#include "game/platform/host/host.h"
#include "game/platform/joystick.h"
#include "game/shell/aiming.h"
#include "game/shell/hud.h"
#include "game/shell/key_commands.h"
#include "game/shell/level_setup.h"
#include "game/shell/random.h"
#include "game/shell/settings_file.h"
#include "game/shell/world_state.h"
#include "game/sim/sound.h"
#include "game/sim/units.h"
#include "game/world/world_data.h"

WorldState world;

namespace {

void showLoadingText() {
    static constexpr char kLoading[] = "LOADING";
    hostDrawText(280, 200, 224, 224, 224, kLoading, int(sizeof kLoading) - 1);
}

// Takes at most one message; a key-down is translated and the message after
// it (normally its character) is the command key.
void takeMessage() {
    hostPeekMessage(&world.message);
    if (world.message.message != kMsgKeyDown) return;
    hostTranslateMessage(world.message);
    hostGetMessage(&world.message);
    handleKeyCommand(int8_t(world.message.wParam & 0xFF));
}

void advanceCountersAndSpin() {
    if (++world.frameCounter2 == 2) world.frameCounter2 = 0;
    if (++world.frameCounter4 == 4) world.frameCounter4 = 0;
    // The steps are double constants: each sum is worked in double and
    // stored back as a float.
    static constexpr double kSpinSteps[4] = {4.1, 6.0, 9.5, 12.2};
    for (int i = 0; i < 4; ++i) {
        world.spinAngles[i] = float(world.spinAngles[i] + kSpinSteps[i]);
        if (world.spinAngles[i] > 360.0f) world.spinAngles[i] -= 360.0f;
    }
}

// With every ammunition counter at 0 the countdown runs down to 90; reaching
// it with enemies left destroys the player.
void applyOutOfAmmunitionRule() {
    if (world.gunAmmo != 0 || world.weapon1Ammo != 0 || world.missiles != 0 || world.weapon2Ammo != 0)
        return;
    if (world.endCountdown <= 90) return;
    --world.endCountdown;
    if (world.endCountdown == 90 && world.enemyStrength > 0.0f) world.shield = 0;
}

}  // namespace

LoadError initGame() {
    if (!initDisplay()) return loadError("cannot allocate the display memory");
    resetCamera();
    int x = 0, y = 0;
    hostGetCursorPos(&x, &y);
    seedRandom(uint32_t(x));

    showLoadingText();
    hostEndPass();
    if (LoadError e = loadShapeData(kShapeDataFile); !e.ok()) return e;
    uint32_t* modelStart = world.shapeStreamCursor;
    if (LoadError e = loadModelFile(kModelFile); !e.ok()) return e;
    if (LoadError e = linkShapeStream(modelStart, kTextureSlotCount); !e.ok()) return e;
    if (LoadError e = loadHeightMap(kHeightMapFile); !e.ok()) return e;

    readSettings();
    if (LoadError e = loadLevel(world.levelNumber); !e.ok()) return e;
    resetItemPools();
    hideTemplateShapes();
    setUpLevel();

    setClearColour(64, 128, 220);
    hostShowCursor(false);
    // The seed is taken: the game starts level and still.
    hostCentrePointer();
    initSound();
    if (world.useJoystick == 1) world.useJoystick = int16_t(initJoystick());

    world.lastClockSecond = hostCalendarSeconds();
    world.lastTsc = uint32_t(hostTimeStampCounter());
    world.lastFrameTick = hostTickCount();
    return {};
}

void runFrame() {
    takeMessage();
    if (world.weaponMode <= 2) {
        if (world.levelEnded == 0) {
            updateAim();
            updateWeaponObjects();
            updateFireControl();
        }
        resetCamera();
        updateCamera();
        updateUnits();
        if (world.plainSky == 0) {
            if (world.gunPitch > -5.0f) clearView();
            else clearViewUpperHalf();
        }
        updateProjectilesAndEffects();
        if (world.soundOn == 1) updateEngineSounds();
        if (world.viewSize == 0) drawHud();
        else drawHudCompact();
        advanceCountersAndSpin();
        reviveUnits();
    }
    applyOutOfAmmunitionRule();
}

bool gameRunning() { return world.gameState == 3; }

bool gamePaused() { return world.weaponMode > 2; }

LoadError shutDownGame() {
    LoadError result = writeResults();
    hostShowCursor(true);
    return result;
}
