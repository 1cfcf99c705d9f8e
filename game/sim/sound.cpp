// Sound effects; the bank is filled as the effects are built.
#include "game/sim/sound.h"

void initSound() {}
void updateEngineSounds() {}
void stopAllLoops() {}
void playEffect(int) {}
