// The joystick that can stand in for the pointer.
#pragma once

// 1 when a joystick was found and set up, else 0.
int initJoystick();
// 1 when a fresh state was read; the last values stay otherwise.
int pollJoystick();
// The last reading: x in 0..639, y in 0..479, button 0.
int joystickX();
int joystickY();
bool joystickButton();
