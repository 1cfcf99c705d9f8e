// Aiming run directly: the limits that pointer movement alone does not
// reach from the start position.
#include "game/platform/host/headless/headless_host.h"
#include "game/shell/aiming.h"
#include "game/shell/world_state.h"
#include "tests/player/in_process_world.h"

using Aiming = InProcessWorld;

TEST_F(Aiming, ElevationStopsAt88AndBearingMayEqual360) {
    headlessSetPointer(320, 240);
    updateAim();
    world.gunPitch = 80.0f;
    world.gunYaw = 360.0f;
    headlessSetPointer(320, 140);  // 100 pixels up: +20 degrees
    updateAim();
    EXPECT_EQ(world.gunPitch, 88.0f);
    // At the centre the bearing stays, and 360 is kept: only more is wrapped.
    EXPECT_EQ(world.gunYaw, 360.0f);
    headlessSetPointer(319, 140);
    updateAim();
    EXPECT_NEAR(world.gunYaw, 0.02f, 1e-4);
}

TEST_F(Aiming, TheButtonFollowsTheLastMessageTaken) {
    headlessSetPointer(320, 240);
    world.message.message = kMsgLeftButtonDown;
    updateAim();
    EXPECT_EQ(world.fireButton, 1);
    // Other messages, or none new, leave it as it is.
    world.message.message = kMsgMouseMove;
    updateAim();
    EXPECT_EQ(world.fireButton, 1);
    world.message.message = kMsgLeftButtonUp;
    updateAim();
    EXPECT_EQ(world.fireButton, 0);
}
