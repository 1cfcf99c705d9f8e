// The transport aircraft: passes over the field and the release of drops.
#include "game/sim/unit_families.h"

void updateTransport() {}
