// Helpers shared by the model builders: extruded profiles and boxes that are
// also written as collision polygons, and the ground shadow lists.
#pragma once

#include <string>
#include <vector>

#include "mesh.h"

namespace assetgen {

// A profile in the (z, y) plane extruded along x from x0 to x1. `capMat`
// textures the two flat ends, `bandMat` the faces around.
void extrudeX(Mesh& mesh, const std::vector<std::pair<float, float>>& zy, float x0, float x1, const Material* capMat,
              const Material* bandMat, bool caps = true);
// A profile in the (x, y) plane extruded along z.
void extrudeZ(Mesh& mesh, const std::vector<std::pair<float, float>>& xy, float z0, float z1, const Material* capMat,
              const Material* bandMat, bool caps = true);

// Collision shapes: parts of convex polygons in an object's own frame.
struct CollisionShape {
    std::string name;
    std::vector<std::vector<std::vector<Vec3>>> parts;  // part, polygon, point
    void box(int part, Vec3 lo, Vec3 hi);
    void prismZ(int part, const std::vector<std::pair<float, float>>& xy, float z0, float z1);
};

// A ground shadow: a grid of quads over the rectangle, draped by the game.
PolyList shadowList(float x0, float x1, float z0, float z1, int nx, int nz);

}  // namespace assetgen
