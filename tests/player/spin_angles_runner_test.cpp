// The frame loop's four spin angles through the whole game: each pass adds
// its step as a double constant and stores the sum as a float.
#include <gtest/gtest.h>

#include "tests/player/player_game.h"

TEST(SpinAnglesGame, EachPassAddsItsStepInDoubleAndWrapsAbove360) {
    PlayerGame game;
    constexpr int kPasses = 200;
    ASSERT_EQ(game.play(kPasses, "", {3, kPasses}).status, 0);
    const double steps[4] = {4.1, 6.0, 9.5, 12.2};
    float expected[4] = {};
    for (int pass = 1; pass <= kPasses; ++pass) {
        for (int i = 0; i < 4; ++i) {
            expected[i] = float(expected[i] + steps[i]);
            if (expected[i] > 360.0f) expected[i] -= 360.0f;
        }
        if (pass != 3 && pass != kPasses) continue;
        const std::vector<double> shown = game.dump(pass).worldArray("spinAngles");
        ASSERT_EQ(shown.size(), 4u);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(float(shown[size_t(i)]), expected[i]) << "angle " << i << " pass " << pass;
    }
    // A float sum of 4.1f parts from the double one by the third pass.
    float floatSum = 0.0f;
    for (int pass = 0; pass < 3; ++pass) floatSum += 4.1f;
    EXPECT_NE(float(game.dump(3).worldArray("spinAngles")[0]), floatSum);
}
