// The joystick axis mapping: full travel onto the screen range, a dead zone
// of 15% around the centre and saturation from 90% of the travel.
#include <gtest/gtest.h>

#include <cstdlib>

#include "game/platform/joystick_axis.h"

namespace {

TEST(JoystickAxis, KeyPointsOfTheTravel) {
    struct Case {
        int raw, x, y;  // raw reading, mapped onto 0..639 and onto 0..479
    };
    const Case cases[] = {
        {-32768, 0, 0},      // full left / up
        {32767, 639, 479},   // full right / down
        {0, 320, 240},       // centre: aimX and aimY are 0
        {-1, 320, 240},      // a resting stick that reads just off centre
        {4915, 320, 240},    // 15% of the travel: still the centre
        {-4916, 320, 240},
        {29491, 639, 479},   // 90% of the travel: already the end
        {-29492, 0, 0},
        {31000, 639, 479},   // beyond saturation
        {-31000, 0, 0},
        {17203, 479, 359},   // half-way between dead zone and saturation
        {-17203, 160, 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.raw);
        EXPECT_EQ(mapJoystickAxis(c.raw, 0, 639), c.x);
        EXPECT_EQ(mapJoystickAxis(c.raw, 0, 479), c.y);
    }
}

TEST(JoystickAxis, LeavesTheDeadZoneSmoothlyAndNeverGoesBack) {
    // Over the whole travel the reading never decreases, never leaves the
    // range and never jumps, not at the dead zone's edges nor at saturation.
    int last = 0;
    for (int raw = -32768; raw <= 32767; ++raw) {
        const int x = mapJoystickAxis(raw, 0, 639);
        ASSERT_GE(x, last) << raw;
        ASSERT_LE(x, last + 1) << raw;
        ASSERT_GE(x, 0);
        ASSERT_LE(x, 639);
        last = x;
    }
}

TEST(JoystickAxis, SymmetricAboutTheCentre) {
    // Equal deflections left and right end equally far from the ends.
    for (int raw = 0; raw <= 32767; raw += 97) {
        SCOPED_TRACE(raw);
        const int right = mapJoystickAxis(raw, 0, 639);
        const int left = mapJoystickAxis(-raw, 0, 639);
        EXPECT_LE(std::abs((right - 320) - (320 - left)), 1);
    }
}

TEST(JoystickAxis, UsableAtCompileTime) {
    static_assert(mapJoystickAxis(-32768, 0, 639) == 0);
    static_assert(mapJoystickAxis(32767, -1000, 1000) == 1000);
    static_assert(mapJoystickAxis(0, -1000, 1000) == 0);
}

}  // namespace
