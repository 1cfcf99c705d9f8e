// Start-up, the frame loop and shut-down of the game program.
#pragma once

#include "game/world/load_error.h"

// The start-up sequence: display, camera, random seed, world data, settings,
// first level, sound and joystick. A file that cannot be used is refused.
LoadError initGame();
// One pass of the frame loop: at most one message and its key command, then,
// unless paused, aiming, camera, units, drawing, HUD and level flow; then the
// out-of-ammunition rule.
void runFrame();
bool gameRunning();
// The pause key holds the game (the weapon number is raised by 4).
bool gamePaused();
// Writes the results and shows the pointer again.
LoadError shutDownGame();
