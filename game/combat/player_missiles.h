// Flight of the player's guided missiles 161 and 162: smoke, target lock and
// steering, the ground, and the hit tests.
#pragma once

void movePlayerMissiles();
