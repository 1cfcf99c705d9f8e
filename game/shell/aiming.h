// Aiming, camera and fire control: the gun follows the pointer or joystick,
// the camera follows the gun, the emplacement shows the parts that face the
// gun and the selected weapon, and fire requests are raised for the barrels
// (the firing step of the combat code turns them into shots).
#pragma once

// Gun bearing and elevation from the pointer (or joystick) and the fire
// button from the last window message (or joystick button 0).
void updateAim();

// Weapon mounts follow the gun; objects 1-6 are shown by the gun's direction.
void updateWeaponObjects();
// Shows the objects of weapon `mode` (0, 1 or 2) and hides the others.
void selectWeaponObjects(int mode);

// Paces the selected weapon's fire requests.
void updateFireControl();
// Requests a launch from the first free missile launcher (key m).
void launchMissile();
// Calls the air strike when it is available (key a).
void callAirSupport();

// The camera at the gunner's eye, 820 units above the emplacement.
void resetCamera();
// Turns the camera to the gun, with the decaying shake of a hit.
void updateCamera();
