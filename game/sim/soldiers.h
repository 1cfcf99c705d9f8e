// The infantry as the rest of the simulation sees it: which soldiers ride
// which carrier, and the unloading of a carrier's six soldiers.
#pragma once

// Soldiers 0-47 ride barges 11-16 (eight each), 48-65 the APCs 61-63 and
// 66-83 the troop helicopters 106-108 (six each).
constexpr int kBargeSoldierCount = 48;
constexpr int kSoldiersPerBarge = 8;
constexpr int kFirstApcSoldier = 48;
constexpr int kFirstHelicopterSoldier = 66;
constexpr int kSoldiersPerCarrier = 6;

// The first of the six soldiers that ride APC 61-63 or troop helicopter
// 106-108; -1 for any other object.
int firstSoldierOf(int carrier);

// Puts the six soldiers of APC 61-63 or troop helicopter 106-108 at the
// carrier's rear door, facing out of the back, with their jump timers
// staggered so that they leave one after another; their first move on the
// ground depends on how the carrier stands toward the gun. Does nothing for
// other objects, or when none of the six is waiting aboard any more (state
// 60 in an APC, 61 in a helicopter). The carrier step calls it itself in the
// frame it finds an APC in state 20 (ramp open) or a helicopter in state 11
// (unloading).
void unloadSoldiers(int carrier);
