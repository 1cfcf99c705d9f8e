// Maps a raw joystick axis (-32768..32767) onto a range with the default
// dead zone (15% of the deflection around the centre reads as the centre)
// and saturation (90% of the deflection and beyond reads as the end).
#pragma once

constexpr int kJoystickDeadZone = 1500;    // of 10000
constexpr int kJoystickSaturation = 9000;  // of 10000

constexpr int mapJoystickAxis(int raw, int minimum, int maximum) {
    // Deflection in ten-thousandths, -10000..10000.
    long deflection = raw < 0 ? long(raw) * 10000 / 32768 : long(raw) * 10000 / 32767;
    const long magnitude = deflection < 0 ? -deflection : deflection;
    long scaled;  // -10000..10000 after dead zone and saturation
    if (magnitude <= kJoystickDeadZone) scaled = 0;
    else if (magnitude >= kJoystickSaturation) scaled = 10000;
    else scaled = (magnitude - kJoystickDeadZone) * 10000 / (kJoystickSaturation - kJoystickDeadZone);
    if (deflection < 0) scaled = -scaled;
    // -10000 maps to minimum, 10000 to maximum.
    return int(minimum + ((scaled + 10000) * long(maximum - minimum) + 10000) / 20000);
}
