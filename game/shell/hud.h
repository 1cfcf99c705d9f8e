// The HUD: graphics, level clock, frame pacing, presentation, texts and the
// level flow, once per unpaused frame.
#pragma once

void drawHud();         // the 640 x 480 view
void drawHudCompact();  // the two smaller views
void advanceLevelFlow();
