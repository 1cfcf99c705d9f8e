// Jets: flight along the nose, the attack rolls and where they may start,
// the choice between a bombing run and a strafing dive, the runs themselves,
// the terrain guard, the return to the battle area, and the hit.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "game/sim/unit_families.h"
#include "tests/sim/air_war_fixture.h"

namespace {

constexpr double kPi = 3.14159265358979;

class Jet : public AirWar {};

TEST_F(Jet, FliesAlongItsNoseBanksWithItsTurnAndClimbsWithItsPitch) {
    struct Case {
        float yaw, turnCommand, pitchCommand;
        float yawAfter, rollAfter, pitchAfter;
    };
    const Case cases[] = {
        {180.0f, 0.0f, 0.0f, 180.0f, 0.0f, 0.0f},
        {90.0f, 0.0f, 0.0f, 90.0f, 0.0f, 0.0f},
        {180.0f, 2.0f, 0.0f, -179.84f, 4.8f, 0.0f},  // across the wrap: 180 + 0.16
        {0.0f, -1.0f, 0.0f, -0.08f, -2.4f, 0.0f},
        {0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.08f},
    };
    for (const Case& c : cases) {
        putJet(76, 1000.0f, 5000.0f, -3000.0f, c.yaw, 4);  // a long wandering turn: no draws
        unit(76).counter = 1000;
        unit(76).turnCommand = c.turnCommand;
        unit(76).pitchCommand = c.pitchCommand;
        updateJets();
        const float* a = object(76).angles;
        EXPECT_NEAR(a[1], c.yawAfter, 1e-4) << c.yaw;
        EXPECT_NEAR(a[2], c.rollAfter, 1e-4) << c.yaw;
        EXPECT_NEAR(a[0], c.pitchAfter, 1e-6) << c.yaw;
        // 160 along the nose: (-sin yaw cos pitch, sin pitch, -cos yaw cos pitch).
        const double yaw = c.yawAfter * kPi / 180.0, pitch = c.pitchAfter * kPi / 180.0;
        const float* p = object(76).basePosition;
        EXPECT_NEAR(p[0], 1000.0 - 160.0 * std::sin(yaw) * std::cos(pitch), 2e-3) << c.yaw;
        EXPECT_NEAR(p[1], 5000.0 + 160.0 * std::sin(pitch), 2e-3) << c.yaw;
        EXPECT_NEAR(p[2], -3000.0 - 160.0 * std::cos(yaw) * std::cos(pitch), 2e-3) << c.yaw;
        EXPECT_NEAR(unit(76).headingY, std::sin(pitch), 1e-6);
    }
}

TEST_F(Jet, AttackRollsAndWhereTheyMayStart) {
    struct Case {
        int roll;
        int aggression;  // the level's value a
        float x, z;
        int state;       // after one frame
    };
    const Case cases[] = {
        {500, 10, 17000.0f, 0.0f, 8},      // outside 16000 on x: attacks
        {510, 10, 0.0f, -16500.0f, 8},     // top of the window, outside on z
        {511, 10, 17000.0f, 0.0f, 1},      // above the window
        {500, 10, 10000.0f, 10000.0f, 1},  // inside the area: keeps roaming
        {500, 10, 16000.0f, 0.0f, 1},      // on the edge is still inside
        {500, -1, 17000.0f, 0.0f, 1},      // a negative value disables attacks
        {100, 10, 19000.0f, 0.0f, 4},      // wandering turns only inside 20000
        {100, 10, 21000.0f, 0.0f, 1},
        {300, 10, 19000.0f, 19000.0f, 6},  // climbs and dives too
        {300, 10, 0.0f, 20000.0f, 1},
        {400, 10, 21000.0f, 0.0f, 7},      // height changes anywhere
    };
    for (const Case& c : cases) {
        putJet(76, c.x, 5000.0f, c.z, 180.0f, 1);
        world.aggression[0] = c.aggression + 500;
        seedRandom(seedWhere([&](uint32_t s) { return (drawAfterSeed(s, 1) >> 6) == c.roll; }));
        updateJets();
        EXPECT_EQ(unit(76).state, c.state) << c.roll << " at " << c.x << ", " << c.z;
        EXPECT_EQ(world.attackRoll, c.roll);
        if (c.state == 8) {
            EXPECT_EQ(unit(76).counter, 180);
            EXPECT_EQ(unit(76).target[0], 0.0f);
            EXPECT_EQ(unit(76).target[1], 800.0f);
            EXPECT_EQ(unit(76).target[2], 0.0f);
        }
    }
    // Heading +z at x = 17000 the gun lies 90 degrees to the right (a negative
    // turn); at x = -17000 to the left.
    for (float x : {17000.0f, -17000.0f}) {
        putJet(76, x, 5000.0f, 0.0f, 180.0f, 1);
        world.aggression[0] = 510;
        seedRandom(seedWhere([](uint32_t s) { return (drawAfterSeed(s, 1) >> 6) == 505; }));
        updateJets();
        EXPECT_EQ(unit(76).turnCommand, x > 0 ? -2.0f : 2.0f) << x;
    }
}

TEST_F(Jet, OnTheGunItBombsOnlyWithBombsLeftAndALuckyDraw) {
    int bombRuns = 0, dives = 0;
    for (uint32_t k = 1; k <= 300; ++k) {
        const uint32_t seed = spreadSeed(k);
        for (int ammo : {2, 0}) {
            // Nose already on the gun: locks on in this frame.
            putJet(76, 0.0f, 5000.0f, -20000.0f, 180.0f, 8);
            unit(76).counter = 100;
            unit(76).ammo = ammo;
            for (int i = 0; i < 3; ++i) unit(76).target[i] = i == 1 ? 800.0f : 0.0f;
            seedRandom(seed);
            updateJets();
            const bool lucky = drawAfterSeed(seed, 1) < 8192;
            if (ammo != 0 && lucky) {
                ASSERT_EQ(unit(76).state, 9) << seed;
                EXPECT_EQ(unit(76).counter, 8);
                ++bombRuns;
            } else {
                ASSERT_EQ(unit(76).state, 11) << seed << " ammo " << ammo;
                EXPECT_EQ(unit(76).counter, 99);  // what is left of the attack
                ++dives;
            }
            EXPECT_EQ(unit(76).turnRate, 0.0f);
        }
    }
    EXPECT_GT(bombRuns, 40);
    EXPECT_GT(dives, 300);
}

TEST_F(Jet, AnAttackThatNeverLinesUpIsGivenUp) {
    putJet(76, 0.0f, 5000.0f, 20000.0f, 180.0f, 8);  // flying away from the gun
    unit(76).counter = 3;
    unit(76).turnCommand = 2.0f;
    for (int i = 0; i < 3; ++i) unit(76).target[i] = i == 1 ? 800.0f : 0.0f;
    updateJets();
    updateJets();
    EXPECT_EQ(unit(76).state, 8);
    updateJets();
    EXPECT_EQ(unit(76).state, 1);
    EXPECT_EQ(unit(76).turnCommand, 0.0f);
}

// Runs the jet frame by frame and notes the `counter` at each fire request
// of kind `request` (nothing consumes requests in-process, so it is cleared
// after each frame).
std::vector<int> requestsUntilState(int jet, int request, int state, int limit) {
    std::vector<int> at;
    for (int frame = 0; frame < limit && world.units[jet].state != state; ++frame) {
        const int counter = world.units[jet].counter;
        updateJets();
        if (world.units[jet].fireRequest == request) at.push_back(counter);
        world.units[jet].fireRequest = 0;
    }
    return at;
}

TEST_F(Jet, ABombingRunDropsTwoBombsAndUsesThemUp) {
    putJet(76, 0.0f, 5000.0f, -12010.0f, 180.0f, 9);
    unit(76).counter = 8;
    for (int i = 0; i < 3; ++i) unit(76).target[i] = i == 1 ? 800.0f : 0.0f;
    updateJets();
    EXPECT_EQ(unit(76).state, 9);  // not yet within 12000
    updateJets();
    EXPECT_EQ(unit(76).state, 10);
    EXPECT_EQ(requestsUntilState(76, 2, 1, 20), (std::vector<int>{8, 4}));
    EXPECT_EQ(unit(76).ammo, 0);
    EXPECT_EQ(unit(76).state, 1);
}

TEST_F(Jet, AStrafingDiveFiresEveryOtherFrameThenPullsUp) {
    putJet(76, 0.0f, 4000.0f, -9000.0f, 180.0f, 12);
    unit(76).counter = 9;
    EXPECT_EQ(requestsUntilState(76, 1, 13, 20), (std::vector<int>{8, 6, 4, 2}));
    EXPECT_EQ(unit(76).pitchCommand, 1.0f);

    // Too low: away at once, harder.
    putJet(76, 0.0f, 1790.0f, -9000.0f, 180.0f, 12);
    unit(76).counter = 50;
    updateJets();
    EXPECT_EQ(unit(76).state, 13);
    EXPECT_EQ(unit(76).pitchCommand, 1.5f);
    // Steep and below 5000 likewise.
    putJet(76, 0.0f, 4900.0f, -9000.0f, 180.0f, 12);
    object(76).angles[0] = -26.0f;
    unit(76).counter = 50;
    updateJets();
    EXPECT_EQ(unit(76).state, 13);
}

TEST_F(Jet, TheDiveFollowsTheAngleDownToTheGun) {
    // 12000 out and 3200 above the aim point.
    putJet(76, 0.0f, 4000.0f, -12000.0f, 180.0f, 11);
    for (int i = 0; i < 3; ++i) unit(76).target[i] = i == 1 ? 800.0f : 0.0f;
    const double e = -std::asin(3200.0 / std::sqrt(3200.0 * 3200.0 + 12000.0 * 12000.0));
    updateJets();
    EXPECT_EQ(unit(76).state, 11);
    EXPECT_NEAR(unit(76).pitchCommand, e - 0.05, 1e-6);

    // Already pitched down at that angle: strafe.
    putJet(76, 0.0f, 4000.0f, -12000.0f, 180.0f, 11);
    for (int i = 0; i < 3; ++i) unit(76).target[i] = i == 1 ? 800.0f : 0.0f;
    object(76).angles[0] = float(e * 180.0 / kPi);
    updateJets();
    EXPECT_EQ(unit(76).state, 12);
    EXPECT_EQ(unit(76).pitchCommand, 0.0f);

    // Within 6000 of the gun: pull up.
    putJet(76, 0.0f, 3000.0f, -5000.0f, 180.0f, 11);
    for (int i = 0; i < 3; ++i) unit(76).target[i] = i == 1 ? 800.0f : 0.0f;
    updateJets();
    EXPECT_EQ(unit(76).state, 13);
    EXPECT_EQ(unit(76).pitchCommand, 1.5f);
}

TEST_F(Jet, BreakingOffASteepDiveItPullsOutBeforeLevellingOff) {
    // Strafing at 38 degrees down, 4700 up: too steep below 5000.
    putJet(76, 0.0f, 4700.0f, -3000.0f, 180.0f, 12);
    object(76).angles[0] = -38.0f;
    unit(76).counter = 30;
    updateJets();
    ASSERT_EQ(unit(76).state, 13);
    float lowest = object(76).basePosition[1];
    int frames = 0;
    while (unit(76).state == 13 && frames < 200) {
        updateJets();
        lowest = std::fmin(lowest, object(76).basePosition[1]);
        ++frames;
    }
    EXPECT_EQ(unit(76).state, 6);
    EXPECT_GT(frames, 30);  // the nose takes that long to come up
    EXPECT_GE(object(76).angles[0], 0.0f);
    EXPECT_GT(lowest, 1500.0f);
    // Level and high, the pull-up is over at once.
    putJet(76, 0.0f, 2300.0f, 0.0f, 180.0f, 13);
    updateJets();
    EXPECT_EQ(unit(76).state, 6);
}

TEST_F(Jet, PullsUpFromRisingGroundUnlessDivingOrStrafing) {
    struct Case {
        float y, z;
        uint8_t ground;  // height map byte everywhere (x 8)
        int state;
        int after;
    };
    const Case cases[] = {
        {1990.0f, -6000.0f, 225, 4, 13},   // ground 1800 ahead: below 2000
        {2010.0f, -6000.0f, 225, 4, 4},
        {2239.0f, -6000.0f, 255, 4, 13},   // ground 2040: the guard's top
        {2240.0f, -6000.0f, 255, 4, 4},    // from 2240 up it does not look
        {1990.0f, -6000.0f, 225, 12, 12},  // strafing goes on
        {1990.0f, -6000.0f, 225, 11, 11},  // so does the dive
        {1990.0f, -6000.0f, 225, 10, 13},
        {900.0f, -20000.0f, 0, 4, 13},     // the probe off the map reads 800
        {1100.0f, -20000.0f, 0, 4, 4},
    };
    for (const Case& c : cases) {
        flattenGround(c.ground);
        putJet(76, 0.0f, c.y, c.z, 180.0f, c.state);
        unit(76).counter = 50;
        for (int i = 0; i < 3; ++i) unit(76).target[i] = i == 1 ? 800.0f : 0.0f;
        unit(76).turnCommand = 1.0f;
        updateJets();
        EXPECT_EQ(unit(76).state, c.after) << c.y << " over " << int(c.ground) << " in " << c.state;
        if (c.after == 13 && c.state != 13) {
            EXPECT_EQ(unit(76).pitchCommand, 1.0f);
            EXPECT_EQ(unit(76).turnCommand, 0.0f);
        }
    }
}

TEST_F(Jet, ChangesHeightAndLevelsOutNearTheNewHeight) {
    for (uint32_t k = 1; k <= 6; ++k) {
        putJet(76, 0.0f, 3000.0f, 0.0f, 180.0f, 1);
        const uint32_t seed = seedWhere([k](uint32_t s) { return s > 1000 * k && (drawAfterSeed(s, 1) >> 6) == 400; });
        seedRandom(seed);
        const float target = float((drawAfterSeed(seed, 2) >> 4) + 2000);
        updateJets();
        ASSERT_EQ(unit(76).state, 7);
        EXPECT_EQ(unit(76).target[1], target);
        std::vector<int> states = {7};
        for (int frame = 0; frame < 600 && unit(76).state != 1; ++frame) {
            updateJets();
            if (states.back() != unit(76).state) states.push_back(unit(76).state);
        }
        EXPECT_EQ(states, (std::vector<int>{7, 5, 1})) << target;
        EXPECT_EQ(object(76).angles[0], 0.0f);
        const float y = object(76).basePosition[1];
        EXPECT_NEAR(y, target, 600.0f);
        if (target > 3200.0f) {
            EXPECT_GT(y, 3200.0f) << target;
        }
        if (target < 2800.0f) {
            EXPECT_LT(y, 2800.0f) << target;
        }
    }
}

TEST_F(Jet, FarOutItTurnsBackAndCruisesAgainInside) {
    putJet(76, 3000.0f, 5000.0f, -26000.0f, 0.0f, 1);  // heading away, out to sea
    world.aggression[0] = 499;
    seedRandom(seedWhere([](uint32_t s) { return (drawAfterSeed(s, 1) >> 6) != 400; }));
    updateJets();
    ASSERT_EQ(unit(76).state, 2);
    EXPECT_EQ(std::fabs(unit(76).turnCommand), 2.0f);
    EXPECT_EQ(unit(76).pitchCommand, 0.0f);
    for (int axis : {0, 2}) {
        EXPECT_GE(unit(76).target[axis], -4096.0f);
        EXPECT_LE(unit(76).target[axis], 4095.0f);
    }
    bool cameBack = false;
    for (int frame = 0; frame < 1000 && unit(76).state != 1; ++frame) {
        updateJets();
        cameBack = cameBack || unit(76).state == 3;
    }
    EXPECT_TRUE(cameBack);
    EXPECT_EQ(unit(76).state, 1);
    EXPECT_LT(std::fabs(object(76).basePosition[2]), 25000.0f);
    EXPECT_EQ(unit(76).turnCommand, 0.0f);
}

TEST_F(Jet, AHitJetSpinsDownTrailingOneOfTheTwoSmokeTrails) {
    for (int slot = 467; slot <= 470; ++slot) world.textures[slot].frame = 9;
    const int jets[3] = {76, 77, 78};
    const int trails[3] = {203, 205, 203};
    for (int k = 0; k < 3; ++k) {
        putJet(jets[k], 5000.0f, 6000.0f, 1000.0f * k, 180.0f, 14);
        updateJets();
        EXPECT_EQ(unit(jets[k]).state, 15);
        EXPECT_EQ(unit(jets[k]).trailObject, trails[k]);
        EXPECT_LE(unit(jets[k]).pitchCommand, -1.0f);
        EXPECT_GE(unit(jets[k]).pitchCommand, -2.0f);
        EXPECT_GE(object(jets[k]).angleRates[2], -7.5f);
        EXPECT_LE(object(jets[k]).angleRates[2], 7.5f);
        for (int j = 0; j < 3; ++j) object(jets[j]).visible = 0;  // one at a time
    }
    EXPECT_EQ(world.textures[467].frame, 0);
    EXPECT_EQ(world.textures[468].frame, 0);
    EXPECT_EQ(world.textures[469].frame, 0);
    EXPECT_EQ(world.textures[470].frame, 0);
    EXPECT_EQ(world.jetTrailCursor, 2);
}

TEST_F(Jet, TheTrailFollowsTheWreckOnSmokeFramesUntilTouchDown) {
    putJet(76, 5000.0f, 900.0f, 3000.0f, 180.0f, 15);
    unit(76).trailObject = 205;
    unit(76).pitchCommand = -2.0f;
    world.enemyStrength = 40.0f;
    int frames = 0;
    while (object(76).visible == 1 && frames < 200) {
        const bool smokeFrame = world.frameCounter2 == 0;
        const int smoke = activeItems(world.unitSmokePool);
        // The trail takes the wreck's place before this frame's move.
        float before[6];
        for (int i = 0; i < 3; ++i) {
            before[i] = object(76).basePosition[i];
            before[3 + i] = object(76).angles[i];
        }
        updateJets();
        ++frames;
        if (object(76).visible != 1) break;
        EXPECT_EQ(activeItems(world.unitSmokePool), smoke + (smokeFrame ? 1 : 0)) << frames;
        if (smokeFrame) {
            for (int trail : {205, 206}) {
                EXPECT_EQ(object(trail).visible, 1);
                for (int i = 0; i < 3; ++i) {
                    EXPECT_EQ(object(trail).basePosition[i], before[i]);
                    EXPECT_EQ(object(trail).angles[i], before[3 + i]);
                }
            }
        } else if (frames == 2) {
            EXPECT_EQ(object(205).visible, 1);  // shown from the first smoke frame on
        }
        advanceFrameCounters();
    }
    ASSERT_EQ(object(76).visible, 0);
    EXPECT_GT(frames, 3);
    EXPECT_EQ(object(205).visible, 0);
    EXPECT_EQ(object(206).visible, 0);
    EXPECT_EQ(object(203).visible, 0);
    EXPECT_EQ(activeItems(world.bigExplosionPool), 1);
    EXPECT_EQ(world.enemyStrength, 30.0f);
    EXPECT_EQ(world.score, 10);
    EXPECT_EQ(unit(76).fireRequest, 3);
    EXPECT_EQ(unit(76).counter, 5);
}

}  // namespace
