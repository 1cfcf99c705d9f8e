// The HUD and the level flow.
#include "game/shell/hud.h"

#include "game/platform/display.h"
#include "game/platform/host/host.h"
#include "game/shell/world_state.h"

namespace {

// Waits until more than 28 ms have passed since the last paced frame.
void paceFrame() {
    if (world.frameLimiter != 1) return;
    uint32_t now;
    do now = hostTickCount();
    while (uint32_t(now - world.lastFrameTick) <= 28);
    world.lastFrameTick = now;
}

}  // namespace

void drawHud() {
    paceFrame();
    presentFrame(world.viewOffsetX, world.viewOffsetY);
    advanceLevelFlow();
}

void drawHudCompact() {
    paceFrame();
    presentFrame(world.viewOffsetX, world.viewOffsetY);
    advanceLevelFlow();
}

void advanceLevelFlow() {}
