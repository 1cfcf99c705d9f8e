// Sensitivity steps and processor clock settings of the key commands.
#include <gtest/gtest.h>

#include "game/shell/option_steps.h"

// Each row pins one step. Up runs 0.0025, 0.005, 0.01, 0.02, 0.03; down runs 0.03, 0.02, 0.01,
// 0.005, 0.0025, 0.0025 (0.005 drops to the bottom). 0.03 up and 0.0025 down return themselves.
TEST(OptionSteps, SensitivityStepsOneAtATimeAndStopsAtTheEnds) {
    struct Case {
        float from, up, down;
    };
    const Case cases[] = {
        {0.0025f, 0.005f, 0.0025f}, {0.005f, 0.01f, 0.0025f}, {0.01f, 0.02f, 0.005f},
        {0.02f, 0.03f, 0.01f},      {0.03f, 0.03f, 0.02f},
    };
    for (const Case& c : cases) {
        // Streaming c.from names the failing case, since the loop runs every row under one test.
        EXPECT_FLOAT_EQ(sensitivityStepUp(c.from), c.up) << c.from;
        EXPECT_FLOAT_EQ(sensitivityStepDown(c.from), c.down) << c.from;
    }
}

TEST(OptionSteps, SensitivityIsRecognisedByRange) {
    // The edges of each range count; values between the ranges never change.
    EXPECT_FLOAT_EQ(sensitivityStepUp(0.0191f), 0.03f);
    // 0.0191 and 0.0209 both step up as 0.02 does, so a value 0.0009 either side of a step is
    // taken as that step.
    EXPECT_FLOAT_EQ(sensitivityStepUp(0.0209f), 0.03f);
    EXPECT_FLOAT_EQ(sensitivityStepDown(0.0309f), 0.02f);
    // 0.0241 lies in no range and comes back unchanged, as do 0.015 and 0.5 below.
    EXPECT_FLOAT_EQ(sensitivityStepDown(0.0241f), 0.0241f);
    EXPECT_FLOAT_EQ(sensitivityStepUp(0.015f), 0.015f);
    EXPECT_FLOAT_EQ(sensitivityStepDown(0.015f), 0.015f);
    EXPECT_FLOAT_EQ(sensitivityStepUp(0.5f), 0.5f);
}

TEST(OptionSteps, RepeatedPressesStopAtTheEnds) {
    float s = 0.02f;
    // Ten presses are more than the four steps between the ends, so the result shows that the ends
    // hold rather than a single step.
    for (int i = 0; i < 10; ++i) s = sensitivityStepUp(s);
    EXPECT_FLOAT_EQ(s, 0.03f);
    for (int i = 0; i < 10; ++i) s = sensitivityStepDown(s);
    EXPECT_FLOAT_EQ(s, 0.0025f);
}

TEST(OptionSteps, ProcessorClockCyclesThroughItsListAndBackTo233) {
    // The list closes with 233, so the step from 1000 wraps back to the first clock.
    const int expected[] = {266, 300, 333, 350, 366, 400, 433, 450, 466, 500, 550,
                            600, 650, 667, 700, 733, 750, 800, 1000, 233};
    int mhz = 233;
    for (int next : expected) {
        mhz = nextCpuMhz(mhz);
        EXPECT_EQ(mhz, next);
    }
    // A clock that is not in the list stays.
    EXPECT_EQ(nextCpuMhz(301), 301);
}
