// Attack helicopters: the patrol rolls and their zones, height changes, the
// missile salvo, the hovering attack with its gun burst, bobbing and bank,
// the return to the battle area, and the hit.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "game/sim/unit_families.h"
#include "tests/sim/air_war_fixture.h"

namespace {

// Every test in this class drives the helicopter whose object and unit are both 88. The class adds
// one helper to AirWar, which feeds in that unit's fire requests frame by frame.
class AttackHelicopter : public AirWar {
protected:
    // Runs the helicopter until it reaches `state` (or `limit` frames) and
    // notes the counter at each request of kind `request`.
    static std::vector<int> requestsUntil(int state, int request, int limit, int* frames = nullptr) {
        std::vector<int> at;
        int frame = 0;
        // The loop stops on the first frame that begins in `state`, or after `limit` frames. A
        // helicopter already in `state` runs no frames and gets back an empty list.
        for (; frame < limit && unit(88).state != state; ++frame) {
            // The counter is read before the update, so each noted value is the counter the
            // requesting frame started with. In the salvo test these come out as 32, 24, 16 and 8.
            const int counter = unit(88).counter;
            updateAttackHelicopters();
            if (unit(88).fireRequest == request) at.push_back(counter);
            // The request is cleared after each frame, so a request seen on the next frame was
            // raised by that frame alone.
            unit(88).fireRequest = 0;
        }
        // When given, `frames` receives the number of frames run. It equals `limit` if the state
        // was never reached.
        if (frames) *frames = frame;
        return at;
    }
};

TEST_F(AttackHelicopter, PatrolRollsAndTheirZones) {
    struct Case {
        int roll;
        float x, z, speed;
        int state;
    };
    // Helicopter aggression b = 5: hover attacks on rolls 40 to 45.
    const Case cases[] = {
        {20, 14000.0f, 0.0f, 140.0f, 4},       // wandering turn inside 15000
        {20, 15000.0f, 0.0f, 140.0f, 1},
        {30, 19000.0f, 0.0f, 140.0f, 5},       // height change anywhere
        {40, 6000.0f, -6000.0f, 140.0f, 10},   // hover attack in its zone
        {45, -12000.0f, 3000.0f, 130.0f, 10},  // the zone's corner, just fast enough
        {45, 3000.0f, -3000.0f, 140.0f, 1},    // too close to the gun
        {45, 6000.0f, 3100.0f, 140.0f, 1},     // beyond the zone on the beach side
        {45, 6000.0f, -6000.0f, 129.0f, 1},    // too slow
        {46, 6000.0f, -6000.0f, 140.0f, 1},    // above the aggression window
        {50, 0.0f, -11000.0f, 140.0f, 8},      // missile approach beyond 10000
        {53, 10001.0f, 0.0f, 140.0f, 8},
        {53, 10000.0f, 0.0f, 140.0f, 1},
        {54, 0.0f, -11000.0f, 140.0f, 1},
    };
    for (const Case& c : cases) {
        // Each row puts the helicopter back at height 1800, yaw 180 and patrol state 1 with the
        // row's speed, so nothing carries over between rows.
        putAttackHelicopter(88, c.x, 1800.0f, c.z, 180.0f, 1, c.speed);
        // The value is 5 plus 40, which gives the hover window of rolls 40 to 45 that the comment
        // above names.
        world.aggression[1] = 5 + 40;
        // seedWhere finds a seed whose first draw, shifted right by 7, equals the row's roll. Each
        // row therefore gets exactly the roll it lists.
        seedRandom(seedWhere([&](uint32_t s) { return (drawAfterSeed(s, 1) >> 7) == c.roll; }));
        updateAttackHelicopters();
        EXPECT_EQ(unit(88).state, c.state) << c.roll << " at " << c.x << ", " << c.z;
        // Entering the hover attack sets pitch 25 and aims at the origin on x and z.
        if (c.state == 10) {
            EXPECT_EQ(unit(88).pitchCommand, 25.0f);
            EXPECT_EQ(unit(88).target[0], 0.0f);
            EXPECT_EQ(unit(88).target[2], 0.0f);
        }
        // The missile approach starts its counter at 150, the same value
        // AMissileSalvoIsFourMissiles seeds by hand.
        if (c.state == 8) {
            EXPECT_EQ(unit(88).counter, 150);
        }
    }
}

TEST_F(AttackHelicopter, ChangesHeightUpOrDownAndPatrolsAgain) {
    struct Case {
        float from, to;
        int withinFrames;
    };
    const Case cases[] = {
        {1800.0f, 1800.0f, 2},  // a target at its height: back on the next frame
        {1500.0f, 2000.0f, 100},
        {2400.0f, 1100.0f, 200},
    };
    for (const Case& c : cases) {
        // State 5 is the height change. The test sets the target height and the climb direction
        // itself.
        putAttackHelicopter(88, 0.0f, c.from, -5000.0f, 180.0f, 5);
        unit(88).target[1] = c.to;
        // A target equal to the current height counts as down, with climb command -1. The first
        // row shows it still returns to patrol within 2 frames.
        unit(88).climbCommand = c.to <= c.from ? -1.0f : 1.0f;
        unit(88).climbRate = 0.0f;
        int frames = 0;
        // The 1000-frame cap only ends a run that never leaves state 5. The real bound is the
        // row's withinFrames.
        while (unit(88).state == 5 && frames < 1000) {
            updateAttackHelicopters();
            ++frames;
        }
        EXPECT_EQ(unit(88).state, 1) << c.from << " to " << c.to;
        EXPECT_LE(frames, c.withinFrames) << c.from << " to " << c.to;
        EXPECT_EQ(unit(88).climbCommand, 0.0f);
        // Climbing, it must end no more than 20 short of the target; an overshoot is not limited.
        if (c.to > c.from) {
            EXPECT_GE(object(88).basePosition[1], c.to - 20.0f);
        }
        // Descending, it must end no more than 20 above the target.
        if (c.to < c.from) {
            EXPECT_LE(object(88).basePosition[1], c.to + 20.0f);
        }
    }
}

TEST_F(AttackHelicopter, AMissileSalvoIsFourMissiles) {
    putAttackHelicopter(88, 0.0f, 1800.0f, -12000.0f, 180.0f, 8);  // already facing the gun
    unit(88).counter = 150;
    unit(88).target[0] = unit(88).target[2] = 0.0f;
    updateAttackHelicopters();
    ASSERT_EQ(unit(88).state, 9);
    // Firing state 9 starts its counter at 32. Missile requests (kind 2) then come at 32, 24, 16
    // and 8, one every eighth frame, before it returns to patrol.
    EXPECT_EQ(unit(88).counter, 32);
    EXPECT_EQ(requestsUntil(1, 2, 100), (std::vector<int>{32, 24, 16, 8}));
}

TEST_F(AttackHelicopter, TheHoverAttackStopsFacingTheGunAndFiresABurst) {
    putAttackHelicopter(88, 6000.0f, 1800.0f, -6000.0f, 90.0f, 1);  // flying along -x, the gun to its left
    // With roll 40 and aggression 80, the first update from 6000, -6000 at speed 140 chooses the
    // hover attack, state 10.
    world.aggression[1] = 80;
    seedRandom(seedWhere([](uint32_t s) { return (drawAfterSeed(s, 1) >> 7) == 40; }));
    updateAttackHelicopters();
    ASSERT_EQ(unit(88).state, 10);
    // The gun lies to its left, so the turn command is +2.
    EXPECT_EQ(unit(88).turnCommand, 2.0f);
    int frames = 0;
    bool noseUp = false;
    while (unit(88).state == 10 && frames < 400) {
        updateAttackHelicopters();
        // noseUp records whether the body pitch ever passed 10 on the way in, after entry set
        // pitch command 25.
        noseUp = noseUp || object(88).angles[0] > 10.0f;
        ++frames;
    }
    ASSERT_EQ(unit(88).state, 11);
    EXPECT_TRUE(noseUp);
    const float* p = object(88).basePosition;
    // The final yaw must be within 1 degree of atan2(x, z) in degrees, the bearing the comment
    // names as toward the origin.
    const double bearing = std::atan2(p[0], p[2]) * 180.0 / 3.14159265358979;  // toward the origin
    EXPECT_NEAR(object(88).angles[1], bearing, 1.0);
    // On arrival in the hover, state 11, the counter lies between 60 and 123.
    EXPECT_GE(unit(88).counter, 60);
    EXPECT_LE(unit(88).counter, 123);
    int hoverFrames = 0;
    while (unit(88).state == 11 && hoverFrames < 200) {
        updateAttackHelicopters();
        ++hoverFrames;
    }
    ASSERT_EQ(unit(88).state, 12);
    EXPECT_EQ(unit(88).speed, 0.0f);
    for (int axis : {0, 2}) {
        // Once the burst starts, the aim lies within -128..127 of the origin on x and z, and
        // within 672..927 in height.
        EXPECT_GE(unit(88).target[axis], -128.0f);
        EXPECT_LE(unit(88).target[axis], 127.0f);
    }
    EXPECT_GE(unit(88).target[1], 672.0f);
    EXPECT_LE(unit(88).target[1], 927.0f);
    const int burst = unit(88).counter;
    ASSERT_GE(burst, 16);
    ASSERT_LE(burst, 47);
    std::vector<int> expected;
    // Gun requests (kind 1) come on each counter value divisible by 4, counting down from the
    // burst's start. A burst of 18, for example, fires at 16, 12, 8 and 4.
    for (int c = burst; c > 0; --c)
        if (c % 4 == 0) expected.push_back(c);
    EXPECT_EQ(requestsUntil(7, 1, 100), expected);
    // After the burst it is in state 7 with counter 60, acceleration 2 and pitch command -25.
    EXPECT_EQ(unit(88).counter, 60);
    EXPECT_EQ(unit(88).acceleration, 2.0f);
    EXPECT_EQ(unit(88).pitchCommand, -25.0f);
    int leaving = 0;
    while (unit(88).state == 7 && leaving < 100) {
        updateAttackHelicopters();
        ++leaving;
    }
    // Leaving lasts exactly the 60 frames its counter was set to, then it is back in patrol state
    // 1.
    EXPECT_EQ(leaving, 60);
    EXPECT_EQ(unit(88).state, 1);
    EXPECT_EQ(unit(88).speed, 122.0f);  // 2 a frame from the burst's last frame on
}

TEST_F(AttackHelicopter, AHoveringHelicopterBobsOnTheSpinAngles) {
    // State 11 at speed 0 is the case in which the bob applies.
    putAttackHelicopter(88, 100.0f, 1500.0f, 200.0f, 30.0f, 11, 0.0f);
    unit(88).counter = 100;
    const float spins[4] = {30.0f, 60.0f, 90.0f, 120.0f};
    // Spin angles of 30, 60, 90 and 120 make the expected offsets easy to check. x gets
    // 2(0.5+1)=3, y 2(0.5+0.866)≈2.73 and z 2(0.866+1)≈3.73. Bank comes to 2(1+0.866)≈3.73 and
    // pitch to 1.5(0.5+0.866+1)≈3.55.
    for (int i = 0; i < 4; ++i) world.spinAngles[i] = spins[i];
    updateAttackHelicopters();
    double s[4];
    for (int i = 0; i < 4; ++i) s[i] = std::sin(spins[i] * 3.14159265358979 / 180.0);
    const float* p = object(88).basePosition;
    EXPECT_NEAR(p[0], 100.0 + (s[0] + s[2]) * 2.0, 1e-4);
    EXPECT_NEAR(p[1], 1500.0 + (s[0] + s[1]) * 2.0, 1e-4);
    EXPECT_NEAR(p[2], 200.0 + (s[1] + s[2]) * 2.0, 1e-4);
    EXPECT_NEAR(object(88).angles[2], (s[2] + s[3]) * 2.0, 1e-4);
    EXPECT_NEAR(object(88).angles[0], (s[0] + s[1] + s[2]) * 1.5, 1e-4);
    // At 30 and faster it does not bob: only the nose tilt of its speed.
    putAttackHelicopter(88, 100.0f, 1500.0f, 200.0f, 30.0f, 11, 30.0f);
    updateAttackHelicopters();
    // With the bob off, pitch comes out at exactly -1.5 and bank at 0.
    EXPECT_NEAR(object(88).angles[0], -1.5, 1e-6);
    EXPECT_EQ(object(88).angles[2], 0.0f);
}

TEST_F(AttackHelicopter, BanksWithItsTurnAcrossTheWrapToo) {
    // At yaw 179.5 a turn rate of 1 crosses the ±180 wrap in this frame, and the bank must still
    // match the plain case.
    for (float yaw : {0.0f, 179.5f}) {
        putAttackHelicopter(88, 0.0f, 1800.0f, 0.0f, yaw, 4);
        unit(88).counter = 100;
        unit(88).turnCommand = 1.0f;
        unit(88).turnRate = 1.0f;
        updateAttackHelicopters();
        // The bank is turn rate 1 × speed 140 × 0.215 = 30.1 degrees, whichever yaw it starts
        // from.
        EXPECT_NEAR(object(88).angles[2], 1.0 * 140.0 * 0.215, 1e-3) << yaw;
        // previousYaw ends equal to the starting yaw, so it holds the yaw from before this frame's
        // turn.
        EXPECT_EQ(unit(88).previousYaw, yaw);
    }
}

TEST_F(AttackHelicopter, FarOutItTurnsBackTowardTheGun) {
    // At x 20500 it is beyond 20000 out.
    putAttackHelicopter(88, 20500.0f, 1800.0f, 0.0f, -90.0f, 1);
    world.aggression[1] = 39;
    // Any first roll but 30 is accepted. PatrolRollsAndTheirZones shows that roll 30 chooses a
    // height change anywhere.
    seedRandom(seedWhere([](uint32_t s) { return (drawAfterSeed(s, 1) >> 7) != 30; }));
    updateAttackHelicopters();
    ASSERT_EQ(unit(88).state, 2);
    EXPECT_EQ(std::fabs(unit(88).turnCommand), 2.0f);
    for (int axis : {0, 2}) {
        // The homeward aim lies within -1024..1023 of the origin on x and z.
        EXPECT_GE(unit(88).target[axis], -1024.0f);
        EXPECT_LE(unit(88).target[axis], 1023.0f);
    }
    int frames = 0;
    // It patrols again once back inside 20000 on x, as the last check confirms.
    while (unit(88).state != 1 && frames < 1000) {
        updateAttackHelicopters();
        ++frames;
    }
    EXPECT_EQ(unit(88).state, 1);
    EXPECT_LT(std::fabs(object(88).basePosition[0]), 20000.0f);
}

TEST_F(AttackHelicopter, AHitHelicopterLosesSpeedAndFalls) {
    // Twenty spread seeds give differing draws, so the formulas below are checked over many
    // values.
    for (uint32_t k = 1; k <= 20; ++k) {
        const uint32_t seed = spreadSeed(k);
        putAttackHelicopter(88, 0.0f, 1800.0f, 0.0f, 180.0f, 13);
        seedRandom(seed);
        updateAttackHelicopters();
        EXPECT_EQ(unit(88).state, 14);
        EXPECT_EQ(unit(88).acceleration, -1.0f);
        EXPECT_EQ(unit(88).speed, 139.0f);  // slowing from this frame on
        EXPECT_EQ(unit(88).climbCommand, -1.0f);
        // Turn is the first draw shifted right 13, and pitch is the second draw shifted right 10,
        // less 16. drawAfterSeed replays the same seed's draws to get the expected values.
        EXPECT_EQ(unit(88).turnCommand, float(drawAfterSeed(seed, 1) >> 13));
        EXPECT_EQ(unit(88).pitchCommand, float((drawAfterSeed(seed, 2) >> 10) - 16));
        EXPECT_EQ(unit(88).swingRate, 0.0f);
    }
}

}  // namespace
