// Random but seeded input for the soak: the pointer turning the gun, the fire
// button, every weapon, missiles, air support, pauses, view-size changes and
// the other key commands, the joystick, all drawn from a generator of its
// own, so the same seed gives the same input (and the game's own random
// numbers stay untouched).
#pragma once

#include <cstdint>
#include <vector>

#include "game/platform/host/headless/headless_host.h"

// The input for passes 0 to passes - 1, in pass order. It never quits: the
// run ends at its pass limit or when the game is lost.
std::vector<ScriptEvent> makeRandomInput(uint32_t seed, int passes);
