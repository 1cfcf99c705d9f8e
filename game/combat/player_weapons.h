// The player's shots: the firing step turns the fire control's requests on
// the emplacement's weapons into shells, heavy shells, casings and guided
// missiles, with their flashes, sounds and ammunition.
#pragma once

// Barrels 9 and 10 of the twin gun: a shell each, and the switch to the
// machine gun when the last round is gone.
void fireTwinGun();
// The machine gun 214: a shell and a casing.
void fireMachineGun();
// The heavy gun 143: a heavy shell.
void fireHeavyGun();
// Guided missiles 161 and 162: the launch from the visible weapon mount.
void launchPlayerMissiles();
// Ejected casings 216 and 217 fall until they drop below the gun.
void moveCasings();
