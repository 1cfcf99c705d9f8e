// Bombers: long passes at their altitudes, sticks of four bombs, crash.
#include "game/sim/unit_families.h"

void updateBombers() {}
