// The pieces both HUD layouts share: bar values and colours, the level clock,
// frame pacing, the tinted presentation, the rate line and the texts.
#pragma once

#include <cstdint>

// A bar's width: the percentage of value over full, truncated toward zero and
// kept to its low 8 bits. A quotient that is not a number, or too large for
// an int, gives 0 (no bar).
int barPercent(float value, float full);
// Box colour of the shield, ammunition and missile bars for value v.
void setBarColour(int v);
// The selected weapon's rounds and full load.
int32_t selectedAmmo();
float selectedAmmoFull();

// One calendar second passed: the level timer counts down, not below 0.
void stepLevelClock();
// With the frame limiter on, waits until more than 28 ms have passed since
// the last paced frame.
void paceFrame();
// Presents the view plainly, red-only once destroyed, or white for the one
// pass after a hit.
void presentWithTint();
// The score text, or the rate line while it is on; the rate is smoothed as
// oldWeight x the old value + newWeight x the new one, in double.
void drawScoreOrRate(int x, int y, double oldWeight, double newWeight);
// "Level %d", moved right when the clock is gone, and the clock in green.
void drawLevelAndClock(int levelY);
