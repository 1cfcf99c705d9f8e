// Geometry builders for the models: planar faces with orientation and texture
// mapping, boxes, tapered boxes, cylinders, lofted hulls, and transforms.
// Faces are front-facing when their vertices run counter-clockwise seen from
// outside, which is the game's front-face rule.
#pragma once

#include <vector>

#include "atlas.h"
#include "model_file.h"

namespace assetgen {

class Mesh {
public:
    PolyList polys;
    // Direction toward the light, in the model's own frame; selects the
    // brightness step of each face.
    Vec3 light = normalize(Vec3{-0.35f, 0.85f, -0.4f});
    PolyType type = PolyType::Textured8Z;

    // A planar, convex face. With a non-zero `outward` the winding is fixed to
    // face that way; otherwise the given order is kept.
    void face(const std::vector<Vec3>& pts, const Material* m, Vec3 outward = {0, 0, 0});
    // Both sides of a face (thin parts: blades, fins, flags).
    void twoSided(const std::vector<Vec3>& pts, const Material* m);
    // Axis-aligned box; `skip` is a bit set of faces to leave out:
    // 1 -x, 2 +x, 4 -y, 8 +y, 16 -z, 32 +z.
    void box(Vec3 lo, Vec3 hi, const Material* m, unsigned skip = 0);
    // Box whose top (+y) face is inset by dx, dz on each side.
    void taperedBox(Vec3 lo, Vec3 hi, float insetX, float insetZ, const Material* m, unsigned skip = 0);
    // Cylinder or cone frustum between two points.
    void cylinder(Vec3 a, Vec3 b, float ra, float rb, int sides, const Material* m, bool capA = true,
                  bool capB = true, float phase = 0);
    // Closed hull through rings of equal vertex count ordered along the hull;
    // caps close the first and last rings.
    void loft(const std::vector<std::vector<Vec3>>& rings, const Material* m, bool capStart = true,
              bool capEnd = true);
    // Moves every polygon built so far.
    void transform(float rx, float ry, float rz, Vec3 translate);
    void append(const Mesh& other);

    int lightLevel(const Vec3& normal, int levels) const;
};

// Newell normal of a polygon (not normalised).
Vec3 polygonNormal(const std::vector<Vec3>& pts);
// Planar texture coordinates for a face mapped into a material patch.
std::vector<TexCoord> mapFace(const std::vector<Vec3>& pts, const Vec3& normal, const Material& m, int level);

// A ring of n points around an axis point in the plane normal to `axis`.
std::vector<Vec3> ring(Vec3 centre, Vec3 axis, float rx, float ry, int n, float phase = 0);

}  // namespace assetgen
