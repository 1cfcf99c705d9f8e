// Keyboard commands. Codes 9 to 115 index a table of actions; every other
// code, and every code the table leaves empty, does nothing. Only lower-case
// letters are commands, except Q.
#include "game/shell/key_commands.h"

#include "game/platform/display.h"
#include "game/shell/aiming.h"
#include "game/shell/option_steps.h"
#include "game/shell/world_state.h"
#include "game/sim/sound.h"
#include "game/world/object_orientation.h"

namespace {

using Command = void (*)();

// Blanks the old view on the screen, installs the new size and sets the sky
// colour used from then on.
void changeViewSize(int size) {
    setClearColour(0, 0, 0);
    clearView();
    presentFrame(world.viewOffsetX, world.viewOffsetY);
    world.viewSize = int16_t(size);
    applyViewSize(size);
    setClearColour(62, 128, 222);
}

void nextViewSize() { changeViewSize(world.viewSize >= 2 ? 0 : world.viewSize + 1); }
void viewSize0() { changeViewSize(0); }
void viewSize1() { changeViewSize(1); }
void viewSize2() { changeViewSize(2); }

void quitGame() { world.gameState = 1; }

// Space: 0, 1, 0, 1 ... while weapon 0 has rounds; once it is empty and
// weapon 2 has rounds, 1, 2, 1, 2 ... A paused mode resumes with weapon 1.
void nextWeapon() {
    world.weaponMode = int16_t(world.weaponMode + 1);
    world.fireCadence = 0;
    if (world.weaponMode == 2 && !(world.gunAmmo <= 0 && world.weapon2Ammo >= 1)) world.weaponMode = 0;
    if (world.weaponMode > 2) world.weaponMode = 1;
    selectWeaponObjects(world.weaponMode);
}

void toggleWeapon2() {
    world.weaponMode = world.weaponMode == 2 ? 0 : 2;
    selectWeaponObjects(world.weaponMode);
}

void sensitivityUp() { world.mouseSensitivity = sensitivityStepUp(world.mouseSensitivity); }
void sensitivityDown() { world.mouseSensitivity = sensitivityStepDown(world.mouseSensitivity); }

void nextCpuClock() {
    world.cpuMhz = nextCpuMhz(world.cpuMhz);
    world.cpuHz = float(world.cpuMhz) * 1000000.0f;
}

void togglePause() {
    world.weaponMode = int16_t(world.weaponMode ^ 4);
    if (world.weaponMode > 3) stopAllLoops();
}

void toggleSound() {
    world.soundOn = int16_t(world.soundOn ^ 1);
    if (world.soundOn == 0) stopAllLoops();
}

void toggleFrameRate() { world.showFrameRate = int16_t(world.showFrameRate ^ 1); }
void toggleFrameLimiter() { world.frameLimiter = int16_t(world.frameLimiter ^ 1); }

void toggleInvertPitch() {
    world.invertPitch = int16_t(world.invertPitch ^ 1);
    world.gunPitch = -world.gunPitch;
}

// Object 0 carries the backdrop in its first shape; its other shape leaves the
// sky to the clear colour, which is then drawn every frame.
void toggleSkyMode() {
    world.plainSky = int16_t(world.plainSky ^ 1);
    swapShapes(world.objects[0]);
}

constexpr int kFirstCode = 9;
constexpr int kLastCode = 115;

struct CommandTable {
    Command actions[kLastCode - kFirstCode + 1] = {};
    constexpr CommandTable() {
        set(9, nextViewSize);    // Tab
        set(13, nextViewSize);   // Enter
        set('1', viewSize0);
        set('2', viewSize1);
        set('3', viewSize2);
        set(27, quitGame);       // Esc
        set('Q', quitGame);
        set('q', quitGame);
        set(' ', nextWeapon);
        set('g', toggleWeapon2);
        set('m', launchMissile);
        set('a', callAirSupport);
        set('+', sensitivityUp);
        set('=', sensitivityUp);
        set('-', sensitivityDown);
        set(',', nextCpuClock);
        set('.', nextCpuClock);
        set('<', nextCpuClock);
        set('>', nextCpuClock);
        set('p', togglePause);
        set('s', toggleSound);
        set('f', toggleFrameRate);
        set('l', toggleFrameLimiter);
        set('i', toggleInvertPitch);
        set('r', toggleInvertPitch);
        set('4', toggleSkyMode);
    }
    constexpr void set(int code, Command action) { actions[code - kFirstCode] = action; }
};

constexpr CommandTable kCommands;

}  // namespace

void handleKeyCommand(int8_t code) {
    if (code < kFirstCode || code > kLastCode) return;
    if (Command action = kCommands.actions[code - kFirstCode]) action();
}
