// Level set-up.
#include "game/shell/level_setup.h"

#include "game/shell/world_state.h"

void resetItemPools() {}
void hideTemplateShapes() {}

void setUpLevel() {
    world.gameState = 3;
    world.levelEnded = 0;
    world.endCountdown = 150;
    world.shield = 100;
    world.weapon2Ammo = 15;
}
