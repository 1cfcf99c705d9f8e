// Parachuted drops: fall, swing and landing.
#include "game/sim/unit_families.h"

void updateDrops() {}
