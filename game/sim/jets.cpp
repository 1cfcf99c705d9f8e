// Jets: roaming, return to the battle area, strafing and bombing runs, crash.
#include "game/sim/unit_families.h"

void updateJets() {}
