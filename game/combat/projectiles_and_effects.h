// The per-frame step of projectiles, firing, effects, the object transform
// and the drawing of the scene.
#pragma once

void updateProjectilesAndEffects();
