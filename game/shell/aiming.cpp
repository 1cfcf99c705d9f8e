// Aiming, camera and fire control.
#include "game/shell/aiming.h"

#include "game/shell/world_state.h"

void updateAim() {}
void updateWeaponObjects() {}
void updateFireControl() {}
void selectWeaponObjects() {}
void launchMissile() {}
void callAirSupport() {}

// The camera stands at the gunner's eye, 820 units above the emplacement.
void resetCamera() {
    static constexpr float kIdentity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    for (int i = 0; i < 9; ++i) world.cameraMatrix[i] = kIdentity[i];
    world.cameraPosition[0] = 0.0f;
    world.cameraPosition[1] = 820.0f;
    world.cameraPosition[2] = 0.0f;
}

void updateCamera() {}
