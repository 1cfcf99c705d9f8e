// Bombers: the turn in on one of four targets from far out, the run in and
// the stick of four bombs, giving up a turn that takes too long, the hit.
#include <cmath>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "game/sim/unit_families.h"
#include "tests/sim/air_war_fixture.h"

namespace {

// The class adds nothing to AirWar; each test drives bomber 73 through updateBombers.
class Bomber : public AirWar {};

TEST_F(Bomber, FarOutItTurnsInOnOneOfFourTargets) {
    // These are the four aim points, indexed by the first draw shifted right 13. The chosen target
    // may sit up to ±512 from its point on x and z.
    const float targets[4][2] = {{0.0f, 0.0f}, {1000.0f, 3200.0f}, {4000.0f, -400.0f}, {-4000.0f, -300.0f}};
    std::set<int> chosen;
    std::set<float> turns;
    for (uint32_t k = 1; k <= 40; ++k) {
        const uint32_t seed = spreadSeed(k);
        // At z -30200 it is past 30000 out, so the first update turns it in: state 3 with counter
        // 360.
        putAircraft(73, 2000.0f, 6000.0f, -30200.0f, 180.0f, 1, 160.0f);
        seedRandom(seed);
        updateBombers();
        ASSERT_EQ(unit(73).state, 3);
        EXPECT_EQ(unit(73).counter, 360);
        const int r = drawAfterSeed(seed, 1) >> 13;
        chosen.insert(r);
        EXPECT_GE(unit(73).target[0], targets[r][0] - 512.0f) << seed;
        EXPECT_LT(unit(73).target[0], targets[r][0] + 512.0f) << seed;
        EXPECT_GE(unit(73).target[2], targets[r][1] - 512.0f) << seed;
        EXPECT_LT(unit(73).target[2], targets[r][1] + 512.0f) << seed;
        // The fourth draw picks the side of the turn: below 16385 it turns -1, otherwise +1.
        EXPECT_EQ(unit(73).turnCommand, drawAfterSeed(seed, 4) < 16385 ? -1.0f : 1.0f) << seed;
        turns.insert(unit(73).turnCommand);
    }
    // Forty seeds must reach all four targets and both sides of the turn.
    EXPECT_EQ(chosen.size(), 4u);
    EXPECT_EQ(turns.size(), 2u);
    // Inside 30000 it flies on.
    putAircraft(73, 2000.0f, 6000.0f, -30100.0f, 180.0f, 1, 160.0f);
    updateBombers();
    EXPECT_EQ(unit(73).state, 1);
}

TEST_F(Bomber, ARunDropsAStickOfFourOnItsTarget) {
    for (uint32_t k : {1u, 2u, 3u}) {
        const uint32_t seed = spreadSeed(k);
        putAircraft(73, 2000.0f, 7500.0f, -30200.0f, 180.0f, 1, 160.0f);
        seedRandom(seed);
        std::vector<int> bombsAt;
        int frame = 0;
        bool ranIn = false;
        // The loop runs until the bomber has been in run state 4 and come back to patrol state 1,
        // or for 2000 frames.
        for (; frame < 2000 && !(ranIn && unit(73).state == 1); ++frame) {
            // The counter is read before the update, so bombsAt holds the counter each dropping
            // frame began with.
            const int counter = unit(73).counter;
            updateBombers();
            ranIn = ranIn || unit(73).state == 4;
            if (unit(73).fireRequest == 2) {
                bombsAt.push_back(counter);
                const float dx = unit(73).target[0] - object(73).basePosition[0];
                const float dz = unit(73).target[2] - object(73).basePosition[2];
                // Each bomb leaves while the bomber is within 12500 of its aim, plus one frame's
                // travel at speed 160.
                EXPECT_LT(std::sqrt(dx * dx + dz * dz), 12500.0f + 160.0f) << seed;
            }
            unit(73).fireRequest = 0;
        }
        ASSERT_TRUE(ranIn) << seed;
        EXPECT_EQ(bombsAt, (std::vector<int>{32, 24, 16, 8})) << seed;
        EXPECT_EQ(unit(73).state, 1);
        EXPECT_EQ(object(73).basePosition[1], 7500.0f);  // level all the way
    }
}

TEST_F(Bomber, ATurnThatTakesTooLongIsGivenUp) {
    putAircraft(73, 0.0f, 6000.0f, 10000.0f, 180.0f, 3, 160.0f);  // the target behind it
    // Counter 2 lets the turn last one more frame. On the second update it gives up, back on
    // patrol with the turn cleared.
    unit(73).counter = 2;
    unit(73).turnCommand = 1.0f;
    updateBombers();
    EXPECT_EQ(unit(73).state, 3);
    updateBombers();
    EXPECT_EQ(unit(73).state, 1);
    EXPECT_EQ(unit(73).turnCommand, 0.0f);
}

TEST_F(Bomber, AHitBomberSpinsGentlyIntoItsDive) {
    for (uint32_t k = 1; k <= 20; ++k) {
        const uint32_t seed = spreadSeed(k);
        putAircraft(73, 0.0f, 6000.0f, 0.0f, 180.0f, 6, 160.0f);
        seedRandom(seed);
        updateBombers();
        EXPECT_EQ(unit(73).state, 7);
        // The hit gives turn (first draw >> 14) - 0.5, pitch -((second draw >> 14) + 1) and roll
        // rate (third draw >> 13) - 1.5.
        EXPECT_EQ(unit(73).turnCommand, (drawAfterSeed(seed, 1) >> 14) - 0.5f);
        EXPECT_EQ(unit(73).pitchCommand, -((drawAfterSeed(seed, 2) >> 14) + 1.0f));
        EXPECT_EQ(object(73).angleRates[2], (drawAfterSeed(seed, 3) >> 13) - 1.5f);
    }
}

}  // namespace
