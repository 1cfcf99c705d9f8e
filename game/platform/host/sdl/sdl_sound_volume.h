// Converts the game's sound volumes (hundredths of a decibel) to the mixer's
// channel volume.
#pragma once

// 0 = full volume (128), -10000 and below = silent (0); in between the
// amplitude factor 10^(dB/20) scaled to 0..128 and rounded. Volumes above 0
// cannot amplify and give 128.
int mixVolumeFromHundredthsOfDecibel(int hundredthsOfDecibel);
