// Flight of the soldiers' shots (SoldierShotPool): gravity, the player, the
// ground.
#pragma once

void moveSoldierShots();
