// The firing step: every shot request raised this frame becomes its shot.
#pragma once

// Weapon 0, weapon 2, weapon 1, tank barrels, the player's missiles, attack
// helicopters, troop helicopters (crash countdown only), the transport
// aircraft, bombers and jets, in this order.
void fireRequestedShots();
