// Landing barges: the run in, six brake passes from speed 30, and the ramp
// falling faster each pass until it lies at -80.
#include <gtest/gtest.h>

#include "game/sim/unit_families.h"
#include "tests/sim/ground_war_fixture.h"

namespace {

using Barge = GroundWar;

TEST_F(Barge, RunsInBrakesInSixPassesAndDropsItsRampInTwelve) {
    putBarge(11, 500.0f, -7100.0f, 1, -7000.0f);
    // Approach: 30 a pass while at or short of the stop line.
    const float approach[] = {-7070, -7040, -7010, -6980};
    for (float z : approach) {
        updateBarges();
        EXPECT_EQ(object(11).basePosition[2], z);
        EXPECT_EQ(unit(11).state, 1);
    }
    updateBarges();  // beyond the line: the brake starts without moving
    EXPECT_EQ(unit(11).state, 2);
    EXPECT_EQ(object(11).basePosition[2], -6980.0f);
    const float brake[] = {-6955, -6935, -6920, -6910, -6905};
    for (float z : brake) {
        updateBarges();
        EXPECT_EQ(object(11).basePosition[2], z);
        EXPECT_EQ(unit(11).state, 2);
    }
    updateBarges();  // speed 0: no move, the ramp starts to fall
    EXPECT_EQ(object(11).basePosition[2], -6905.0f);
    EXPECT_EQ(unit(11).state, 3);
    EXPECT_EQ(unit(11).stopLine, 2.0f);

    const float ramp[] = {-2, -5, -9, -14, -20, -27, -35, -44, -54, -65, -77};
    for (float angle : ramp) {
        updateBarges();
        EXPECT_EQ(object(23).angles[0], angle);
        EXPECT_EQ(unit(11).state, 3);
    }
    updateBarges();  // -90 is clamped
    EXPECT_EQ(object(23).angles[0], -80.0f);
    EXPECT_EQ(unit(11).state, 4);
    updateBarges();
    EXPECT_EQ(object(23).angles[0], -80.0f);
    EXPECT_EQ(object(11).basePosition[2], -6905.0f);
}

TEST_F(Barge, OneStartingBeyondItsStopLineBrakesAtOnce) {
    putBarge(12, 0.0f, -6000.0f, 1, -7000.0f);
    updateBarges();
    EXPECT_EQ(unit(12).state, 2);
    EXPECT_EQ(object(12).basePosition[2], -6000.0f);
    updateBarges();
    EXPECT_EQ(object(12).basePosition[2], -5975.0f);
}

TEST_F(Barge, HiddenAndWaitingBargesStayPut) {
    putBarge(13, 0.0f, -9000.0f, 0);
    putBarge(14, 0.0f, -9000.0f, 1);
    object(14).visible = 0;
    for (int i = 0; i < 10; ++i) updateBarges();
    EXPECT_EQ(object(13).basePosition[2], -9000.0f);
    EXPECT_EQ(object(14).basePosition[2], -9000.0f);
}

}  // namespace
