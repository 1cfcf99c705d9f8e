// The infantry's frame: the foot step of every active soldier on the
// ground, in soldier order, then the carrier step of the APC and helicopter
// troops still aboard or jumping out.
#include "game/sim/soldier_steps.h"
#include "game/sim/soldiers.h"
#include "game/sim/unit_families.h"

void updateSoldiers() {
    for (int n = 0; n < kSoldierCount; ++n)
        if (soldierItem(n).active == 1 && soldierState(n).state < kFirstCarrierState) runFootStep(n);
    for (int n = kFirstApcSoldier; n < kSoldierCount; ++n)
        if (soldierState(n).state >= kFirstCarrierState) runCarrierStep(n);
}
