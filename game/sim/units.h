// The unit simulation step and the revive scheduler.
#pragma once

void updateUnits();
void reviveUnits();
