// The unit simulation step and the revive scheduler; the unit families join
// these loops as they are built.
#include "game/sim/units.h"

void updateUnits() {}
void reviveUnits() {}
