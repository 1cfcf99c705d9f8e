// The firing step: requests are consumed in a fixed order, so shots that
// share a pool cursor or a sound's copies take them in that order.
#include "game/combat/firing_step.h"

#include "game/combat/player_weapons.h"
#include "game/combat/unit_weapons.h"

void fireRequestedShots() {
    fireTwinGun();
    fireMachineGun();
    fireHeavyGun();
    fireTankBarrels();
    launchPlayerMissiles();
    fireAttackHelicopters();
    countDownTroopHelicopterCrashes();
    countDownTransportCrash();
    fireBombers();
    fireJets();
}
