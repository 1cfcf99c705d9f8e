// The HUD: frame pacing and presentation until the display's rectangle fills,
// blends and sprites are in place.
#include "game/shell/hud.h"

#include "game/shell/hud_parts.h"
#include "game/shell/hud_text.h"
#include "game/shell/world_state.h"

void drawHud() {
    stepLevelClock();
    paceFrame();
    presentWithTint();
    drawScoreOrRate(276, 457, 0.5f, 0.5f);
    drawLevelAndClock(7);
    advanceLevelFlow();
}

void drawHudCompact() {
    paceFrame();
    presentWithTint();
    stepLevelClock();
    drawScoreOrRate(276, 458, 0.8f, 0.2f);
    drawLevelAndClock(6);
    advanceLevelFlow();
}
