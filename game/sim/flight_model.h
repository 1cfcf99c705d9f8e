// The flight model shared by everything that flies: fixed wings (jets,
// bombers, the transport) and rotors (attack and troop helicopters), and the
// ground under a flying unit.
#pragma once

#include "game/sim/unit_control.h"
#include "game/world/scene_object.h"

// Ground height under (x, z) for flying units: the height map inside the map
// (abs(x) < 15000 and abs(z) < 7500), sea level 0 everywhere else.
float groundUnderAircraft(float x, float z);

// Fixed wings, first half: the turn and pitch commands filtered into their
// rates (0.08 of the command a frame), pitch and yaw advanced by them.
void steerFixedWing(SceneObject& body, UnitControl& unit);
// Fixed wings, second half: the orientation from roll, pitch and yaw, the
// forward vector (its nose, kept in headingX/Y/Z) and the step of `speed`
// along it.
void flyAlongNose(SceneObject& body, UnitControl& unit);

// The two rotor families; they share one model with a few differences.
enum class Rotor { kAttack, kTroop };

// One frame of a helicopter's flight: filtered turn, nose tilt and climb,
// bank from the turn, bobbing while hovering, speed within its limits and
// the move. `body` is the helicopter's object number.
void flyHelicopter(int body, Rotor rotor);
