// Sound effects: the bank of static buffers, effect starts and engine loops.
#pragma once

void initSound();
void updateEngineSounds();
// Stops "Radio.wav" and the six engine loops.
void stopAllLoops();
