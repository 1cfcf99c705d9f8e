// The random generator's sequence.
#include <gtest/gtest.h>

#include "game/shell/random.h"
#include "game/shell/world_state.h"

// Each draw advances the state as state * 214013 + 2531011 and returns bits 16 to 30 of the new
// state.
TEST(RandomGenerator, SeedOneGivesTheClassicSequence) {
    seedRandom(1);
    const int expected[] = {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358, 26962, 24464};
    for (int value : expected) EXPECT_EQ(drawRandom(), value);
}

// Worked: 0xFFFFFFFF acts as -1 modulo 2^32, so the next state is 2531011 - 214013 = 2316998, and
// 2316998 >> 16 gives a draw of 35.
TEST(RandomGenerator, StateAdvancesModulo2To32AndDrawsStayIn15Bits) {
    seedRandom(0xFFFFFFFFu);
    const uint32_t next = 0xFFFFFFFFu * 214013u + 2531011u;
    const int draw = drawRandom();
    EXPECT_EQ(world.randSeed, next);
    EXPECT_EQ(draw, int((next >> 16) & 0x7FFF));
    for (int i = 0; i < 1000; ++i) {
        const int d = drawRandom();
        ASSERT_GE(d, 0);
        ASSERT_LE(d, 32767);
    }
}

// Reseeding with the same value restarts the same sequence from world.randSeed.
TEST(RandomGenerator, SameSeedSameSequence) {
    seedRandom(320);
    int first[5];
    for (int& d : first) d = drawRandom();
    seedRandom(320);
    for (int d : first) EXPECT_EQ(drawRandom(), d);
}
