// The units' shots: the firing step turns the requests that the unit
// behaviours raise into heavy shells, shells, missiles and bombs, and runs
// the countdown of crashed aircraft.
#pragma once

// Tank barrels 55-60: a heavy shell with a big flash and smoke.
void fireTankBarrels();
// Attack helicopters 88-93: 1 a shell at the target, 2 a missile, 3 the
// crash countdown.
void fireAttackHelicopters();
// Troop helicopters 106-108 and the transport aircraft 207: only crash.
void countDownTroopHelicopterCrashes();
void countDownTransportCrash();
// Bombers 73-75: 2 a bomb, 3 the crash countdown.
void fireBombers();
// Jets 76-87: 1 a shell at the target, 2 a bomb, 3 the crash countdown.
void fireJets();
