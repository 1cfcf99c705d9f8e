// The joystick as a pointer: the first attached device, its axes mapped to
// the 640 x 480 screen range with a dead zone and saturation.
#include "game/platform/joystick.h"

#include "game/platform/host/host.h"
#include "game/platform/joystick_axis.h"

namespace {

bool present = false;
int lastX = 320;
int lastY = 240;
bool lastButton = false;

}  // namespace

int initJoystick() {
    present = hostOpenJoystick();
    return present ? 1 : 0;
}

int pollJoystick() {
    if (!present) return 0;
    int rawX = 0, rawY = 0;
    bool button = false;
    if (!hostReadJoystick(&rawX, &rawY, &button)) return 0;
    lastX = mapJoystickAxis(rawX, 0, 639);
    lastY = mapJoystickAxis(rawY, 0, 479);
    lastButton = button;
    return 1;
}

int joystickX() { return lastX; }
int joystickY() { return lastY; }
bool joystickButton() { return lastButton; }
