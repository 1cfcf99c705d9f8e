// The game's linear congruential random generator; its state lives in the world.
#include "game/shell/random.h"

#include "game/shell/world_state.h"

void seedRandom(uint32_t seed) { world.randSeed = seed; }

int drawRandom() {
    world.randSeed = world.randSeed * 214013u + 2531011u;
    return int((world.randSeed >> 16) & 0x7FFF);
}
