// The fixed light and air of the scene: the sun's direction, the sky and
// haze colours and how distance fades colours into the haze. The camera never
// moves, so light and haze can be baked into textures.
#pragma once

#include "vec.h"

namespace assetgen {

constexpr float kEyeHeight = 820.0f;  // the gunner's eye above the origin

// World direction for a gun bearing and elevation (degrees): yaw 0 looks
// along -z (out to sea), 90 along -x.
Vec3 directionFromYawPitch(float yawDeg, float pitchDeg);

Vec3 sunDirection();  // unit vector toward the sun
Colour sunLight();
Colour ambientLight();
// Colour of the clear sky in a direction (no clouds), including the sun.
Colour skyColour(const Vec3& dir);
// The colour distant things fade into, seen in a direction.
Colour hazeColour(const Vec3& dir);
// Fades a surface colour seen at `distance` in direction `dir`.
Colour applyHaze(const Colour& c, float distance, const Vec3& dir);
// Lambert light of a surface with albedo `albedo` and unit normal `n`.
Colour lightSurface(const Colour& albedo, const Vec3& n, float shadow = 1.0f);

// The sea: its colour seen in a direction at a distance (waves averaged).
Colour seaColour(const Vec3& dir, float distance);

}  // namespace assetgen
