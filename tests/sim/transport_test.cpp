// The transport aircraft and its drops: a pass from far out through the
// area around the gun, the release, the start-point draw and its limit, the
// hit and the crash; the drops' fall, swing and landing.
#include <cmath>

#include <gtest/gtest.h>

#include "game/sim/unit_families.h"
#include "tests/sim/air_war_fixture.h"

namespace {

class Transport : public AirWar {
protected:
    void SetUp() override {
        AirWar::SetUp();
        for (int n = 207; n <= 213; ++n) object(n).visible = 0;
        for (int n = 207; n <= 211; ++n) object(n).visible = 1;
        unit(207).speed = 140.0f;
        unit(207).hitPoints = 8;
        unit(207).state = 0;
    }
    // A start point drawn as x = rand x 4 - 65536, z = rand x 4 - 32768 is
    // far enough out when x is beyond 32000 either way or z beyond 32000.
    static bool farOut(int xDraw, int zDraw) {
        const int x = xDraw * 4 - 65536, z = zDraw * 4 - 32768;
        return x < -32000 || x > 32000 || z > 32000;
    }
};

TEST_F(Transport, APassCrossesNearTheGunReleasesADropAndEndsFarOut) {
    for (uint32_t k = 1; k <= 10; ++k) {
        const uint32_t seed = spreadSeed(k);
        SetUp();
        world.dropToggle = static_cast<int16_t>(k % 2);
        const int dropNumber = 212 + int(k % 2);
        seedRandom(seed);
        updateTransport();
        ASSERT_EQ(unit(207).state, 1);
        const float* p = object(207).basePosition;
        EXPECT_GE(p[1], 4000.0f);
        EXPECT_LT(p[1], 6048.0f);
        double nearest = 1e9;
        int releasedAt = -1;
        float releaseY = 0;
        for (int frame = 1; frame < 2000 && object(207).visible == 1; ++frame) {
            nearest = std::fmin(nearest, std::hypot(double(p[0]), double(p[2])));
            updateTransport();
            if (releasedAt < 0 && object(dropNumber).visible == 1) {
                releasedAt = frame;
                releaseY = object(dropNumber).basePosition[1];
                EXPECT_EQ(object(dropNumber).angles[0], 75.0f);
                EXPECT_EQ(unit(dropNumber).swingRate, 0.0f);
                EXPECT_EQ(unit(207).state, 3);
            }
        }
        // The line runs through a point within 4096 of the gun on each axis.
        EXPECT_LT(nearest, 4096.0 * std::sqrt(2.0) + 140.0) << seed;
        EXPECT_GT(releasedAt, 0) << seed;
        EXPECT_EQ(object(212 + 1 - int(k % 2)).visible, 0);  // only the one drop
        EXPECT_EQ(world.dropToggle, int16_t(1 - k % 2));
        EXPECT_EQ(releaseY, p[1]);  // level flight
        EXPECT_TRUE(std::fabs(p[0]) > 30000.0f || std::fabs(p[2]) > 30000.0f);
        for (int n = 207; n <= 211; ++n) EXPECT_EQ(object(n).visible, 0) << n;
    }
}

TEST_F(Transport, TheDropLeavesWithinSixtyFourFramesOfReachingTheArea) {
    for (uint32_t k = 1; k <= 30; ++k) {
        const uint32_t seed = spreadSeed(k);
        SetUp();
        object(207).basePosition[0] = 4300.0f;
        object(207).basePosition[1] = 5000.0f;
        object(207).basePosition[2] = 0.0f;
        object(207).angles[1] = 90.0f;  // along -x
        unit(207).state = 1;
        seedRandom(seed);
        updateTransport();  // 4300 - 140: inside the box next frame
        updateTransport();
        ASSERT_EQ(unit(207).state, 2);
        const int delay = drawAfterSeed(seed, 1) >> 9;
        EXPECT_EQ(unit(207).counter, delay);
        int frames = 0;
        while (unit(207).state == 2 && frames < 100) {
            updateTransport();
            ++frames;
        }
        EXPECT_EQ(frames, delay < 1 ? 1 : delay) << seed;
        EXPECT_EQ(unit(207).state, 3);
    }
}

TEST_F(Transport, TheStartPointDrawGivesUpAfterEightTriesBeyondTheFarSide) {
    // A seed whose first eight start points all lie too close in.
    const uint32_t seed = seedWhere([](uint32_t s) {
        for (int k = 0; k < 8; ++k)
            if (farOut(drawAfterSeed(s, 2 + 2 * k), drawAfterSeed(s, 3 + 2 * k))) return false;
        return true;
    });
    seedRandom(seed);
    updateTransport();
    const float* p = object(207).basePosition;
    const float speedStep = 140.0f;
    EXPECT_NEAR(p[0], drawAfterSeed(seed, 16) * 4.0f - 65536.0f, speedStep);
    EXPECT_NEAR(p[2], 32768.0f, speedStep);
    EXPECT_EQ(unit(207).state, 1);
    // ... and still heads for the area around the gun.
    const double tx = (drawAfterSeed(seed, 18) >> 2) - 4096, tz = (drawAfterSeed(seed, 19) >> 2) - 4096;
    const double dx = tx - p[0], dz = tz - p[2];
    EXPECT_GT((unit(207).headingX * dx + unit(207).headingZ * dz) / std::hypot(dx, dz), 0.9999);

    // A seed whose second draw succeeds takes it as drawn.
    const uint32_t lucky = seedWhere([](uint32_t s) {
        return !farOut(drawAfterSeed(s, 2), drawAfterSeed(s, 3)) && farOut(drawAfterSeed(s, 4), drawAfterSeed(s, 5));
    });
    SetUp();
    seedRandom(lucky);
    updateTransport();
    EXPECT_NEAR(p[0], drawAfterSeed(lucky, 4) * 4.0f - 65536.0f, speedStep);
    EXPECT_NEAR(p[2], drawAfterSeed(lucky, 5) * 4.0f - 32768.0f, speedStep);
}

TEST_F(Transport, ShotDownItCostsTenWhenHitAndNothingWhenItCrashes) {
    world.score = 30;
    object(207).basePosition[0] = 2000.0f;
    object(207).basePosition[1] = 600.0f;
    object(207).basePosition[2] = 0.0f;
    object(207).angles[1] = 90.0f;
    unit(207).state = 4;
    updateTransport();
    EXPECT_EQ(world.score, 20);
    EXPECT_EQ(unit(207).state, 5);
    EXPECT_EQ(unit(207).pitchCommand, -0.5f);
    int frames = 0;
    while (object(207).visible == 1 && frames < 500) {
        updateTransport();
        advanceFrameCounters();
        ++frames;
        EXPECT_GE(object(207).angles[0], -21.0f);  // the dive flattens out at 20 degrees
    }
    ASSERT_EQ(object(207).visible, 0);
    for (int n = 208; n <= 211; ++n) EXPECT_EQ(object(n).visible, 0);
    EXPECT_EQ(world.score, 20);
    EXPECT_EQ(activeItems(world.bigExplosionPool), 1);
    EXPECT_EQ(unit(207).fireRequest, 3);
    EXPECT_EQ(unit(207).counter, 5);
    EXPECT_GT(activeItems(world.unitSmokePool), 0);
}

class Drop : public Transport {
protected:
    void release(int number, float x, float y, float z) {
        object(number).visible = 1;
        object(number).basePosition[0] = x;
        object(number).basePosition[1] = y;
        object(number).basePosition[2] = z;
        object(number).angles[0] = 75.0f;
        unit(number).swingRate = 0.0f;
    }
    // Frames until the drop is gone.
    static int framesToLand(int number) {
        int frames = 0;
        while (object(number).visible == 1 && frames < 2000) {
            updateDrops();
            ++frames;
        }
        return frames;
    }
};

TEST_F(Drop, ReleasedAt4000OverTheSandItFallsFor350Frames) {
    release(212, 1000.0f, 4000.0f, -1000.0f);
    EXPECT_EQ(framesToLand(212), 351);  // visible through 350 frames, gone on the next
    // Over ground at 800 it lands 80 frames sooner.
    flattenGround(100);
    release(213, 1000.0f, 4000.0f, -1000.0f);
    EXPECT_EQ(framesToLand(213), 271);
}

TEST_F(Drop, ItSwingsFromTheReleaseAngleTowardHangingStraight) {
    release(212, 0.0f, 9000.0f, 0.0f);
    updateDrops();
    EXPECT_FLOAT_EQ(unit(212).swingRate, -0.6f);
    EXPECT_FLOAT_EQ(object(212).angles[0], 74.4f);
    EXPECT_EQ(object(212).basePosition[1], 8990.0f);
    float extreme = 75.0f;
    bool crossed = false;
    for (int frame = 0; frame < 300; ++frame) {
        const float before = object(212).angles[0];
        updateDrops();
        crossed = crossed || (before > 0.0f) != (object(212).angles[0] > 0.0f);
        extreme = std::fmax(extreme, std::fabs(object(212).angles[0]));
    }
    EXPECT_TRUE(crossed);
    EXPECT_LE(extreme, 75.0f);
    EXPECT_LT(std::fabs(object(212).angles[0]), 50.0f);  // damped
}

TEST_F(Drop, OneReleasedPastTheMapComesDownAtSeaLevel) {
    flattenGround(200);  // 1600 everywhere on the map
    // Just past the edges, where the map's last cells would still be read.
    release(212, 0.0f, 4000.0f, 7510.0f);
    EXPECT_EQ(framesToLand(212), 351);
    release(213, 15010.0f, 4000.0f, 0.0f);
    EXPECT_EQ(framesToLand(213), 351);
}

}  // namespace
