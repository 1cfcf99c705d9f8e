// The drawn terrain: square tiles that grow with the distance from the gun
// (the camera never leaves it), split into objects with bounding volumes,
// textured from four nested maps with light and haze baked in. The height
// map the game samples is taken from the same drawn surface.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "model_file.h"
#include "world_shape.h"
#include "texture_set.h"

namespace assetgen {

constexpr int kHeightMapColumns = 1501, kHeightMapRows = 751;

struct TerrainTile {
    float x0, z0, x1, z1;  // clipped to the map
    int depth;             // quadtree depth (tile size 4096 >> depth)
    std::vector<Vec3> outline;  // counter-clockwise seen from above
    bool drawn;
    // The drawn surface: planar triangles, counter-clockwise seen from above
    // (a non-planar quad could be culled by the facing of its first corner).
    std::vector<std::array<Vec3, 3>> triangles;
};

struct Terrain {
    std::vector<TerrainTile> tiles;
    std::vector<uint8_t> heightMap;  // rows of 1501 bytes, 751 rows
    float heightAt(float x, float z) const;  // the height map's own lookup
};

Terrain buildTerrain();
// Colour of the bare ground before light (also used for the land painted on
// the backdrop); `slope` is 1 - the normal's height.
Colour groundAlbedo(float x, float z, const GroundInfo& g, float slope);
// Adds the terrain textures (one slot per level, finest first) and the
// terrain's objects: the first holds the ground round the gun, the others
// the rest by bearing, each with its bounding volume. `clutter` is scenery
// they carry: each polygon goes with the ground under its middle.
void addTerrain(const Terrain& terrain, const PolyList& clutter, ModelFile& model, TextureSet& textures, const std::vector<int>& objects,
                const std::vector<int>& slots);
// The height map file: a 128-byte header and the grid.
std::vector<uint8_t> heightMapFile(const Terrain& terrain);

}  // namespace assetgen
