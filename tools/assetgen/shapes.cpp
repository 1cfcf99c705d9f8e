// Extrusions, collision shapes and shadow lists.
#include "shapes.h"

#include <cstdio>

#include "data_set.h"
#include "models.h"

namespace assetgen {

void extrudeX(Mesh& mesh, const std::vector<std::pair<float, float>>& zy, float x0, float x1, const Material* capMat,
              const Material* bandMat, bool caps) {
    // The centroid is the plain mean of the profile points and only sets the outward hint for band
    // faces; the profile must not be empty.
    float cz = 0, cy = 0;
    for (auto& p : zy) {
        cz += p.first;
        cy += p.second;
    }
    cz /= float(zy.size());
    cy /= float(zy.size());
    // Caps face -x at x0 and +x at x1, whichever order x0 and x1 come in.
    if (caps) {
        std::vector<Vec3> a, b;
        for (auto& p : zy) {
            a.push_back({x0, p.second, p.first});
            b.push_back({x1, p.second, p.first});
        }
        mesh.face(a, capMat, {-1, 0, 0});
        mesh.face(b, capMat, {1, 0, 0});
    }
    // Band i joins point i to point i + 1, with the last wrapping to the first, so a square
    // profile gives a closed tube of four bands.
    for (size_t i = 0; i < zy.size(); ++i) {
        auto p = zy[i], q = zy[(i + 1) % zy.size()];
        // The hint points from the centroid to the edge midpoint: an edge from (z 1, y 1) to (z 1,
        // y -1) around a centroid at 0 gives (0, 0, 1).
        Vec3 out{0, (p.second + q.second) / 2 - cy, (p.first + q.first) / 2 - cz};
        mesh.face({{x0, p.second, p.first}, {x1, p.second, p.first}, {x1, q.second, q.first}, {x0, q.second, q.first}},
                  bandMat, out);
    }
}

void extrudeZ(Mesh& mesh, const std::vector<std::pair<float, float>>& xy, float z0, float z1, const Material* capMat,
              const Material* bandMat, bool caps) {
    float cx = 0, cy = 0;
    for (auto& p : xy) {
        cx += p.first;
        cy += p.second;
    }
    cx /= float(xy.size());
    cy /= float(xy.size());
    if (caps) {
        std::vector<Vec3> a, b;
        for (auto& p : xy) {
            a.push_back({p.first, p.second, z0});
            b.push_back({p.first, p.second, z1});
        }
        // The cap normals flip when z0 > z1, so the cap at the smaller z always faces -z.
        mesh.face(a, capMat, {0, 0, z0 < z1 ? -1.0f : 1.0f});
        mesh.face(b, capMat, {0, 0, z0 < z1 ? 1.0f : -1.0f});
    }
    for (size_t i = 0; i < xy.size(); ++i) {
        auto p = xy[i], q = xy[(i + 1) % xy.size()];
        Vec3 out{(p.first + q.first) / 2 - cx, (p.second + q.second) / 2 - cy, 0};
        mesh.face({{p.first, p.second, z0}, {p.first, p.second, z1}, {q.first, q.second, z1}, {q.first, q.second, z0}},
                  bandMat, out);
    }
}

void CollisionShape::box(int part, Vec3 lo, Vec3 hi) {
    // Grows the part list to fit the index; any parts skipped over are left empty.
    if (int(parts.size()) <= part) parts.resize(size_t(part) + 1);
    auto& P = parts[size_t(part)];
    // Six quads: the bottom, top, -z, +z, -x and +x faces of the axis-aligned box.
    P.push_back({{lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, lo.y, hi.z}, {lo.x, lo.y, hi.z}});
    P.push_back({{lo.x, hi.y, lo.z}, {hi.x, hi.y, lo.z}, {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z}});
    P.push_back({{lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, hi.y, lo.z}, {lo.x, hi.y, lo.z}});
    P.push_back({{lo.x, lo.y, hi.z}, {hi.x, lo.y, hi.z}, {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z}});
    P.push_back({{lo.x, lo.y, lo.z}, {lo.x, hi.y, lo.z}, {lo.x, hi.y, hi.z}, {lo.x, lo.y, hi.z}});
    P.push_back({{hi.x, lo.y, lo.z}, {hi.x, hi.y, lo.z}, {hi.x, hi.y, hi.z}, {hi.x, lo.y, hi.z}});
}

void CollisionShape::prismZ(int part, const std::vector<std::pair<float, float>>& xy, float z0, float z1) {
    if (int(parts.size()) <= part) parts.resize(size_t(part) + 1);
    auto& P = parts[size_t(part)];
    std::vector<Vec3> a, b;
    for (auto& p : xy) {
        a.push_back({p.first, p.second, z0});
        b.push_back({p.first, p.second, z1});
    }
    // Two caps, then one side quad per edge; unlike extrudeZ there is no normal hint.
    P.push_back(a);
    P.push_back(b);
    for (size_t i = 0; i < xy.size(); ++i) {
        auto p = xy[i], q = xy[(i + 1) % xy.size()];
        P.push_back({{p.first, p.second, z0}, {p.first, p.second, z1}, {q.first, q.second, z1}, {q.first, q.second, z0}});
    }
}

PolyList shadowList(float ax, float bx, float az, float bz, int nx, int nz) {
    PolyList out;
    for (int j = 0; j < nz; ++j)
        for (int i = 0; i < nx; ++i) {
            // The cells divide the rectangle evenly, nx across and nz deep.
            float x0 = ax + (bx - ax) * i / nx, x1 = ax + (bx - ax) * (i + 1) / nx;
            float z0 = az + (bz - az) * j / nz, z1 = az + (bz - az) * (j + 1) / nz;
            // Texture coordinates run from 0 to 63 over the whole rectangle, not per cell, so one
            // shadow texture spans the grid; with nx = 2 the middle edge gets lround(31.5) = 32.
            auto u = [&](float x) { return int(std::lround((x - ax) / (bx - ax) * 63)); };
            auto v = [&](float z) { return int(std::lround((z - az) / (bz - az) * 63)); };
            Poly p;
            p.type = PolyType::SortDarken8X;
            p.texture = slot::kShadow;
            // Counter-clockwise seen from above.
            p.v = {{x0, 0, z0}, {x0, 0, z1}, {x1, 0, z1}, {x1, 0, z0}};
            p.uv = {{u(x0), v(z0)}, {u(x0), v(z1)}, {u(x1), v(z1)}, {u(x1), v(z0)}};
            out.push_back(p);
        }
    return out;
}

std::string shapeDataText(const ShapeSet& shapes, DataSet& data) {
    std::string out;
    appendComment(out, "ShapeData2: collision shapes 0-9 (barges, barges, APC, tank, bomber, jet,");
    appendComment(out, "attack helicopter, troop helicopter, transport, drop); part 0 is the vital part.");
    // words counts the 4-byte units of the data: one per Part, one plus three per vertex for each
    // polygon, one per ObjectEnd and one for End; Object lines add none.
    size_t words = 0;
    char buf[64];
    for (size_t k = 0; k < shapes.size(); ++k) {
        out += "\n";
        appendComment(out, std::to_string(k) + " " + shapes[k].name);
        out += "Object\n";
        for (const auto& part : shapes[k].parts) {
            out += "Part\n";
            ++words;
            for (const auto& poly : part) {
                out += "P " + std::to_string(poly.size());
                for (const Vec3& v : poly) {
                    // Coordinates are written with one decimal place.
                    std::snprintf(buf, sizeof buf, "  %.1f %.1f %.1f", double(v.x), double(v.y), double(v.z));
                    out += buf;
                }
                out += "\n";
                // A box part counts 1 + 6 × (1 + 12) = 79 words.
                words += 1 + 3 * poly.size();
            }
        }
        out += "ObjectEnd\n";
        ++words;
    }
    out += "End\n";
    ++words;
    // Stored in the data set as a byte count.
    data.shapeDataBytes = words * 4;
    return out;
}

}  // namespace assetgen
