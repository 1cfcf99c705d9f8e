// The per-frame projectile, firing, effect, transform and drawing step; each
// stage joins here as it is built.
#include "game/combat/projectiles_and_effects.h"

#include "game/combat/object_transform.h"
#include "game/render/draw_scene.h"

void updateProjectilesAndEffects() {
    // World pass: placements from angles and links, so that firing and the
    // effects see the current muzzles.
    transformObjectsToWorld();
    // View pass, then the frame's drawing.
    transformObjectsToView();
    drawScene();
}
