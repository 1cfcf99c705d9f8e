// Where projectiles meet the ground: the height map covers |x| < 15000 and
// -7500 < z < 7500; heavy shells, missiles and bombs also strike the open sea
// (height 0) out to z = -30000.
#pragma once

#include <cmath>

#include "game/world/height_map.h"

// The area where heavy shells, missiles and bombs are tested against the
// ground and against targets.
inline bool insideGroundArea(float x, float z) { return std::fabs(x) < 15000.0f && z < 7500.0f && z >= -30000.0f; }

// Ground height inside that area: the sea beyond the map is at 0.
inline float groundInArea(float x, float z) { return z <= -7500.0f ? 0.0f : groundHeightAt(x, z); }

// Beyond these bounds a projectile is gone.
inline bool outsideBounds(float x, float z) { return x < -25000.0f || x > 25000.0f || z < -25000.0f || z > 25000.0f; }

// The shore line: explosions beyond it are on the water.
constexpr float kShoreZ = -5000.0f;
