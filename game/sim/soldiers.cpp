// Soldiers: the foot step and the carrier step.
#include "game/sim/unit_families.h"

void updateSoldiers() {}
