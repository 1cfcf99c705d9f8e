// Spawning shells and heavy shells into their pools.
#pragma once

#include "game/combat/object_axes.h"

// The ShellPool cursor is shared by every shell spawner: after a shot of the
// twin gun it returns to 0 past index 59, after any other shell past 79.
constexpr int kTwinGunShellWrap = 59;
constexpr int kShellWrap = 79;

// A shell at the ShellPool cursor with scales 1.5; returns its index.
int spawnShell(Vec3 position, Vec3 velocity, int wrapAfter);
// A heavy shell at the HeavyShellPool cursor (wraps after 3); the scales stay.
int spawnHeavyShell(Vec3 position, Vec3 velocity);
