// The per-frame step of projectiles, firing, effects, the object transform
// and the drawing of the scene, in its fixed order: what flies moves before
// the new shots are fired (a shot leaves its muzzle in the pass it was
// fired), and the effects are placed after both, so that an effect spawned
// or freed in this pass is drawn as it now stands.
#include "game/combat/projectiles_and_effects.h"

#include "game/combat/collisions.h"
#include "game/combat/effect_animation.h"
#include "game/combat/effect_instancing.h"
#include "game/combat/enemy_ordnance.h"
#include "game/combat/firing_step.h"
#include "game/combat/object_transform.h"
#include "game/combat/player_missiles.h"
#include "game/combat/player_weapons.h"
#include "game/combat/shell_flight.h"
#include "game/combat/soldier_shots.h"
#include "game/combat/weapon_recoil.h"
#include "game/render/draw_scene.h"

void updateProjectilesAndEffects() {
    animateRecoil();
    moveShells();
    moveHeavyShells();
    movePlayerMissiles();
    moveEnemyOrdnance();
    moveSoldierShots();
    killSoldiersAroundBlastCentre();
    runAirSupport();
    // World pass: placements from angles and links, so that firing and the
    // effects see the current muzzles.
    transformObjectsToWorld();
    fireRequestedShots();
    animateEffects();
    placeEffects();
    // View pass, then the frame's drawing.
    transformObjectsToView();
    drawScene();
    moveDebris();
    moveFlyingSoldiers();
    moveCasings();
}
