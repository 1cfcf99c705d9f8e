// The shape of the land: the shore line, the beach rising to the gun
// emplacement, the dunes and the hills behind it, the headlands at the sides.
// One continuous height function serves the drawn terrain, the height map the
// game samples, and the distant land painted on the backdrop.
#pragma once

#include "vec.h"

namespace assetgen {

// Extent of the game's height map: x in [-15000, 15000), z in [-7500, 7500).
constexpr float kMapMinX = -15000, kMapMaxX = 15000, kMapMinZ = -7500, kMapMaxZ = 7500;

// Height of the emplacement's gun deck and its half width (a square deck).
constexpr float kDeckHeight = 580.0f;  // low enough that the barrels clear it at -45 degrees
constexpr float kDeckHalf = 150.0f;

// z of the water line at x (about -5000, where shots start to splash).
float coastZ(float x);
// Height of the land at (x, z) in world units; 0 at and below the water
// line inside the map. Valid for any x, z (the backdrop uses the land beyond
// the map). Smooth enough for the drawn tiles and the vehicles.
float landHeight(float x, float z);
// The height function itself, without the grid the map area is sampled from.
float landHeightExact(float x, float z);
// The same plus fine relief (ripples, tracks, craters) that only the texture
// shows through its light.
float detailHeight(float x, float z);

// What covers the ground at a point, used by the terrain painter.
struct GroundInfo {
    float shoreDistance;  // z - coastZ(x): negative in the water
    float grass;          // 0..1 vegetation cover
    float rock;           // 0..1 bare rock
    float road;           // 0..1 dirt track
    float scorch;         // 0..1 burnt ground around craters
    float tracks;         // 0..1 tread marks of tanks
};
GroundInfo groundInfo(float x, float z);

}  // namespace assetgen
