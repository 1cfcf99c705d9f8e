// The unit simulation step and the revive scheduler.
#pragma once

// Moves every unit one frame: the families in their fixed order, then the
// ground vehicles' corners, their tilt on the terrain, and the shadows.
void updateUnits();
// Brings hidden units with a pending appearance into play; the frame loop
// calls it once per frame after the HUD.
void reviveUnits();
