// Aiming, camera and fire control: the gun follows the pointer or joystick,
// the camera follows the gun, and fire requests are raised for the barrels.
#pragma once

void updateAim();
void updateWeaponObjects();
void updateFireControl();
void selectWeaponObjects();
void launchMissile();
void callAirSupport();
void resetCamera();
void updateCamera();
