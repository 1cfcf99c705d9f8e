// The gun's bearing and elevation from the pointer or the joystick.
#include "game/shell/aiming.h"

#include "game/platform/host/host.h"
#include "game/platform/joystick.h"
#include "game/shell/world_state.h"

namespace {

int clampInt(int value, int low, int high) { return value < low ? low : value > high ? high : value; }

}  // namespace

void updateAim() {
    const int previousAimY = world.aimY;
    int x = 0, y = 0;
    if (world.useJoystick == 0) {
        hostGetCursorPos(&x, &y);
        // The message taken this pass, or the last one when none was waiting.
        if (world.message.message == kMsgLeftButtonDown) world.fireButton = 1;
        else if (world.message.message == kMsgLeftButtonUp) world.fireButton = 0;
    } else {
        pollJoystick();
        x = joystickX();
        y = joystickY();
        world.fireButton = joystickButton() ? 1 : 0;
    }
    world.aimX = int16_t(clampInt(x - 320, -320, 319));
    world.aimY = int16_t(clampInt(y - 240, -240, 239));
    const int stepY = world.aimY - previousAimY;

    // The horizontal offset from the centre is a turning rate; vertical
    // movement moves the gun by 0.2 degrees per pixel.
    world.gunYaw = world.gunYaw - float(world.aimX) * world.mouseSensitivity;
    if (world.invertPitch == 0) world.gunPitch = float(world.gunPitch - stepY * 0.2);
    else world.gunPitch = float(world.gunPitch + stepY * 0.2);

    if (world.gunPitch > 88.0f) world.gunPitch = 88.0f;
    if (world.gunPitch < -45.0f) world.gunPitch = -45.0f;
    if (world.gunYaw < 0.0f) world.gunYaw += 360.0f;
    if (world.gunYaw > 360.0f) world.gunYaw -= 360.0f;
}
