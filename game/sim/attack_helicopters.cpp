// Attack helicopters: patrol, missile salvoes, hovering attacks, crash.
#include "game/sim/unit_families.h"

void updateAttackHelicopters() {}
