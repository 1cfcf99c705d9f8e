// The unit simulation step: every family and shared pass once per frame, in
// a fixed order (later steps see what earlier ones moved this frame).
#include "game/sim/units.h"

#include "game/shell/world_state.h"
#include "game/sim/unit_families.h"

void updateUnits() {
    updateBarges();
    updateTanks();
    updateApcs();
    avoidTankObstacles();
    avoidApcObstacles();
    updateJets();
    updateBombers();
    updateAttackHelicopters();
    updateTroopHelicopters();
    updateDrops();
    if (world.objects[kTransport].visible == 1) updateTransport();
    updateSoldiers();
    placeVehicleCorners();
    conformVehiclesToGround();
    drapeShadows();
}
