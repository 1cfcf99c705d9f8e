// Flight of the enemy's missiles (163-174, from attack helicopters) and bombs
// (175-190, from bombers and jets): trails, the fall of bombs, the ground and
// the sea, and the hit tests.
#pragma once

void moveEnemyOrdnance();
