// Shared pieces of the two HUD layouts.
#include "game/shell/hud_parts.h"

#include <cmath>

#include "game/pixel/pixel_format.h"
#include "game/platform/display.h"
#include "game/platform/host/host.h"
#include "game/shell/hud_text.h"
#include "game/shell/world_state.h"

int barPercent(float value, float full) {
    const float percent = value / full * 100.0f;
    if (!(std::fabs(percent) < 2147483648.0f)) return 0;
    return int(uint8_t(int32_t(percent)));
}

void setBarColour(int v) {
    if (v > 50) setBoxColour(0, 128, 0);
    else if (v < 26) setBoxColour(255, 0, 0);
    else setBoxColour(160, 144, 0);
}

int32_t selectedAmmo() {
    switch (world.weaponMode & 3) {
        case 0: return world.gunAmmo;
        case 1: return world.weapon1Ammo;
        default: return world.weapon2Ammo;
    }
}

float selectedAmmoFull() {
    switch (world.weaponMode & 3) {
        case 0: return world.gunAmmoMax;
        case 1: return world.weapon1AmmoMax;
        default: return 15.0f;  // weapon 2's load is the same every level
    }
}

void stepLevelClock() {
    const int64_t now = hostCalendarSeconds();
    if (now == world.lastClockSecond) return;
    world.lastClockSecond = now;
    // Counts down, never below 0 (a negative time from a level file ends up
    // at 0 on the first second).
    if (--world.levelTimer < 0) world.levelTimer = 0;
}

void paceFrame() {
    if (world.frameLimiter != 1) return;
    uint32_t now;
    do now = hostTickCount();
    while (uint32_t(now - world.lastFrameTick) <= 28);
    world.lastFrameTick = now;
}

void presentWithTint() {
    if (world.hitFlash == 0) {
        presentFrame(world.viewOffsetX, world.viewOffsetY);
    } else if (world.shield <= 0) {
        presentFrameAnd(world.viewOffsetX, world.viewOffsetY, kRedOnlyMask);
    } else {
        presentFrameOr(world.viewOffsetX, world.viewOffsetY, kWhiteFlashMask);
        world.hitFlash = 0;
    }
}

void drawScoreOrRate(int x, int y, double oldWeight, double newWeight) {
    if (world.showFrameRate != 1) {
        drawHudText(x, y, "SCORE  %d0", world.score);
        return;
    }
    // Processor cycles since the last measurement give this frame's rate.
    const uint32_t now = uint32_t(hostTimeStampCounter());
    const int32_t cycles = int32_t(now - world.lastTsc);
    const float rate = world.cpuHz / float(cycles);
    // The weights are double constants: the blend is worked in double and
    // stored back as a float.
    world.smoothedFps = float(double(world.smoothedFps) * oldWeight + double(rate) * newWeight);
    world.lastTsc = now;
    const double fps = world.smoothedFps;
    const bool limited = world.frameLimiter == 1;
    if (world.cpuMhz < 1000)
        drawHudText(x, y, limited ? "%dMHz  %2.1f L" : "%dMHz  %2.1f", int(world.cpuHz / 1000000.0f), fps);
    else
        drawHudText(x, y, limited ? "1GHz  %2.1f L" : "1GHz  %2.1f", fps);
}

void drawLevelAndClock(int levelY) {
    if (world.levelTimer == 0) {
        drawHudText(296, 7, "Level %d", world.levelNumber);
        return;
    }
    drawHudText(270, levelY, "Level %d", world.levelNumber);
    const int minutes = world.levelTimer / 60;
    const int seconds = world.levelTimer - 60 * minutes;
    setTextColour(0, 224, 0);
    drawHudText(340, 7, seconds > 9 ? "%d:%d" : "%d:0%d", minutes, seconds);
    setTextColour(224, 224, 224);
}
