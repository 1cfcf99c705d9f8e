// The game's one random generator: the classic linear congruential
// generator, seeded once at start-up from the pointer's x coordinate.
#pragma once

#include <cstdint>

void seedRandom(uint32_t seed);
// seed := seed x 214013 + 2531011 (mod 2^32); returns (seed >> 16) & 0x7FFF.
int drawRandom();
