// The texture animation of every effect pool, the soldiers' and the flying
// soldiers' frames, and the freeing of effects whose animation has ended.
#pragma once

// Points texture slot `slot` at its current frame (base + frame x stride x
// 4 bytes). A frame that would lie outside the texture heap is not shown.
void showTextureFrame(int slot);
// One pass of every pool's animation, in the drawing order of the pools.
void animateEffects();
