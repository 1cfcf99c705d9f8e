// The recoil of the emplacement's three weapons, run down by their counters.
#pragma once

// Weapon 0's barrels 9 and 10 and weapon 1's barrel 143 kick back along z
// and return; weapon 2 (214) tips up and its flash (215) moves out.
void animateRecoil();
