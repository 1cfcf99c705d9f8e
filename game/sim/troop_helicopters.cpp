// Troop helicopters: flight in from the sea, landing, unloading, crash.
#include "game/sim/unit_families.h"

void updateTroopHelicopters() {}
