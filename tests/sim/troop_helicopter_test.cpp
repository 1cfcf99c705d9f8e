// Troop helicopters: landing places kept apart, the whole flight from the
// sea to the beach and back out, the door timing, the ground under a
// helicopter off the map, the shadow, and the hit.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "game/sim/unit_families.h"
#include "tests/sim/air_war_fixture.h"

namespace {

// Reuses the air-war fixture's world and helpers unchanged, so every test here starts from a fresh
// SetUp.
class TroopHelicopter : public AirWar {};

// For 300 spread seeds, helicopters at x -5000, 0 and 5000 near the beach each pick a landing
// place in one update. The test checks the range of each place and that the places lie apart.
TEST_F(TroopHelicopter, ThreeHelicoptersChooseLandingPlacesApart) {
    const float starts[3] = {-5000.0f, 0.0f, 5000.0f};
    for (uint32_t k = 1; k <= 300; ++k) {
        const uint32_t seed = spreadSeed(k);
        // All three are placed again for each seed, so every round starts in state 1 with no place
        // chosen yet.
        for (int k = 0; k < 3; ++k) putTroopHelicopter(106 + k, starts[k], 2800.0f, -9000.0f, 180.0f, 1);
        seedRandom(seed);
        updateTroopHelicopters();
        for (int k = 0; k < 3; ++k) {
            const UnitControl& u = unit(106 + k);
            ASSERT_EQ(u.state, 8);
            EXPECT_EQ(u.counter, 1);
            const float x = u.target[0];
            const float z = u.target[2];
            EXPECT_GE(x, -8192.0f);
            EXPECT_LE(x, 8191.0f);
            // The lower bound on z depends on x. A place with x below 4000 must lie at least 1024
            // in; from 4000 on, z may start at 0.
            EXPECT_GE(z, x < 4000.0f ? 1024.0f : 0.0f) << seed;
            EXPECT_LE(z, 2047.0f) << seed;
            // Each pair is compared once (j above k), and their x values must differ by at least
            // 4000.
            for (int j = k + 1; j < 3; ++j) EXPECT_GE(std::fabs(x - unit(106 + j).target[0]), 4000.0f) << seed;
        }
    }
    // Still out at sea: no place yet.
    putTroopHelicopter(106, 0.0f, 2800.0f, -10100.0f, 180.0f, 1);
    // At z -10100 it is still too far out to choose, so it stays in state 1 and its target x keeps
    // 99999.
    updateTroopHelicopters();
    EXPECT_EQ(unit(106).state, 1);
    EXPECT_EQ(unit(106).target[0], 99999.0f);
}

TEST_F(TroopHelicopter, FliesInLandsUnloadsAndLeavesOutToSea) {
    flattenGround(10);  // ground at 80
    // Three seeds run the whole flight over flat ground at 80.
    for (uint32_t seed : {5u, 6u, 7u}) {
        putTroopHelicopter(106, -3000.0f, 2800.0f, -9990.0f, 180.0f, 1);
        object(109).angles[0] = 0.0f;
        seedRandom(seed);
        std::vector<int> states;
        int doorOpenAt = -1, unloadEnds = -1;
        float highestDoor = 0.0f;
        // The loop ends when the helicopter hides itself at the end of its way out, or after 3000
        // frames.
        for (int frame = 0; frame < 3000 && object(106).visible == 1; ++frame) {
            updateTroopHelicopters();
            const int s = unit(106).state;
            // Only changes are pushed, so states holds the distinct states in the order they were
            // visited.
            if (states.empty() || states.back() != s) states.push_back(s);
            const float door = object(109).angles[0];
            highestDoor = std::fmax(highestDoor, door);
            // The door counts as open from the first frame it reaches 35. At that moment the
            // helicopter must be hovering, stopped, within 400 of its target.
            if (door >= 35.0f && doorOpenAt < 0) {
                doorOpenAt = frame;
                // Hovering at 338 over the ground, close to its landing place.
                EXPECT_EQ(object(106).basePosition[1], 80.0f + 338.0f) << seed;
                const float dx = unit(106).target[0] - object(106).basePosition[0];
                const float dz = unit(106).target[2] - object(106).basePosition[2];
                EXPECT_LT(std::sqrt(dx * dx + dz * dz), 400.0f) << seed;
                EXPECT_EQ(unit(106).speed, 0.0f);
            }
            // Unloading ends on the first frame after opening that the door drops back below 35.
            if (door < 35.0f && doorOpenAt >= 0 && unloadEnds < 0) unloadEnds = frame;
        }
        EXPECT_EQ(states, (std::vector<int>{8, 9, 10, 11, 12, 13, 14, 15})) << seed;
        ASSERT_GE(doorOpenAt, 0);
        EXPECT_EQ(unloadEnds - doorOpenAt, 91) << seed;  // open for the 90 frames after reaching 35
        // The door swings to exactly 36 at most, and it is shut again by the end.
        EXPECT_EQ(highestDoor, 36.0f);
        EXPECT_EQ(object(109).angles[0], 0.0f);
        // Gone beyond -30000, every part with it.
        EXPECT_LT(object(106).basePosition[2], -30000.0f);
        for (int part : {106, 109, 112, 115, 136}) EXPECT_EQ(object(part).visible, 0) << part;
        EXPECT_NEAR(object(106).angles[1], 0.0f, 20.0f);  // heading out to sea
    }
}

TEST_F(TroopHelicopter, OffTheMapTheGroundIsTheSea) {
    flattenGround(100);  // ground at 800 on the map
    struct Case {
        float x, z;
        bool lands;
    };
    const Case cases[] = {
        {14000.0f, 0.0f, true},     // 200 over the map's ground: sets down
        {15010.0f, 0.0f, false},    // just off the map: 1000 over the sea
        {-15010.0f, 0.0f, false},
        {0.0f, 7510.0f, false},
        {0.0f, -7510.0f, false},
        {30000.0f, 0.0f, false},
    };
    for (const Case& c : cases) {
        // State 9 has its target straight below and counter 0, so a single update decides whether
        // it sets down. Over the map the ground is at 800, so at 1000 it is 200 up and lands. Off
        // the map it reads sea level, so it is 1000 up and stays in 9.
        putTroopHelicopter(106, c.x, 1000.0f, c.z, 180.0f, 9);
        unit(106).target[0] = c.x;
        unit(106).target[2] = c.z;
        unit(106).counter = 0;  // already braked
        updateTroopHelicopters();
        EXPECT_EQ(unit(106).state, c.lands ? 10 : 9) << c.x << ", " << c.z;
        if (c.lands) {
            // It settles at ground plus 338, the same hover height the flight test sees.
            EXPECT_EQ(object(106).basePosition[1], 800.0f + 338.0f);
        }
    }
}

TEST_F(TroopHelicopter, TheShadowShowsOnlyOverTheBeachArea) {
    struct Case {
        float x, z;
        bool shown;
    };
    const Case cases[] = {
        {13000.0f, 6000.0f, true}, {-13000.0f, -6000.0f, true}, {14200.0f, 0.0f, false}, {0.0f, 6600.0f, false},
    };
    for (const Case& c : cases) {
        putTroopHelicopter(106, c.x, 2000.0f, c.z, 90.0f, 15, 0.0f);  // hovering, outbound
        updateTroopHelicopters();
        EXPECT_EQ(object(136).visible, c.shown ? 1 : 0) << c.x << ", " << c.z;
    }
    // Hidden with its helicopter at the end of the way out.
    putTroopHelicopter(106, 0.0f, 3000.0f, -30100.0f, 0.0f, 15);
    // The shadow is made visible first, so its hiding is proven to come from this update.
    object(136).visible = 1;
    updateTroopHelicopters();
    EXPECT_EQ(object(106).visible, 0);
    EXPECT_EQ(object(136).visible, 0);
}

TEST_F(TroopHelicopter, AHitHelicopterStartsItsFall) {
    for (uint32_t k = 1; k <= 20; ++k) {
        const uint32_t seed = spreadSeed(k);
        putTroopHelicopter(106, 0.0f, 2000.0f, 0.0f, 180.0f, 16);
        seedRandom(seed);
        // One update moves a hit helicopter from state 16 to 17. Its turn comes from the first
        // draw shifted right by 13, and its pitch from the second shifted by 10, less 16. For
        // example, draws of 16384 give turn 2 and pitch 0.
        updateTroopHelicopters();
        EXPECT_EQ(unit(106).state, 17);
        EXPECT_EQ(unit(106).acceleration, -1.0f);
        EXPECT_EQ(unit(106).climbCommand, -1.0f);
        EXPECT_EQ(unit(106).turnCommand, float(drawAfterSeed(seed, 1) >> 13));
        EXPECT_EQ(unit(106).pitchCommand, float((drawAfterSeed(seed, 2) >> 10) - 16));
        EXPECT_EQ(unit(106).swingRate, 0.0f);
    }
}

}  // namespace
