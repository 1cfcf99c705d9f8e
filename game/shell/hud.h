// The HUD: graphics, level clock, frame pacing, presentation, texts and the
// level flow, once per unpaused frame.
#pragma once

void drawHud();         // the 640 x 480 view
void drawHudCompact();  // the two smaller views
// Level won: after the end countdown the next level is loaded and set up.
// Player destroyed: after the countdown the game ends and the results are
// written.
void advanceLevelFlow();
