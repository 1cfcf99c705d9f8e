// Flight of the shells and heavy shells: one step of velocity and gravity
// per pass, the ground, and the hit tests along the segment covered.
#pragma once

void moveShells();
void moveHeavyShells();
