// Steering helpers shared by the unit families: the bearing to a point, yaw
// wrapping, and the motion model of the ground vehicles.
#pragma once

#include "game/sim/unit_control.h"
#include "game/world/scene_object.h"

// Brings a yaw once into (-180, 180]: above 180 loses 360, below -180 gains 360.
float wrapYaw(float yaw);
// Bearing in degrees from (x, z) to (tx, tz), in the yaw convention (0 looks
// toward -z, 180 toward +z, positive toward -x). A point on top of the unit
// has no bearing and gives 0.
float bearingTo(float x, float z, float tx, float tz);
// The turn from `yaw` to the bearing of (tx, tz), wrapped once into [-180, 180].
float turnToward(float yaw, float x, float z, float tx, float tz);
// Dot product of the unit's horizontal heading with the unit vector from
// (x, z) to (tx, tz); a point on top of the unit gives 0.
float headingDot(const UnitControl& unit, float x, float z, float tx, float tz);
// The motion model of tanks and APCs: filtered turn, yaw (turning only while
// moving), speed within 0..maxSpeed, heading, and the step along it.
void moveGroundVehicle(SceneObject& hull, UnitControl& unit);
// True while (x, z) lies in the tanks' roaming zone on the beach.
bool insideBeachZone(float x, float z);
