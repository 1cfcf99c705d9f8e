// The per-frame step of projectiles, firing, effects, the object transform
// and the drawing of the scene, in its fixed order.
#include "game/combat/projectiles_and_effects.h"

#include "game/combat/collisions.h"
#include "game/combat/object_transform.h"
#include "game/render/draw_scene.h"

void updateProjectilesAndEffects() {
    killSoldiersAroundBlastCentre();
    runAirSupport();
    // World pass: placements from angles and links, so that firing and the
    // effects see the current muzzles.
    transformObjectsToWorld();
    // View pass, then the frame's drawing.
    transformObjectsToView();
    drawScene();
    moveDebris();
    moveFlyingSoldiers();
}
