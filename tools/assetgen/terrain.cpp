// Terrain tiles, the height map and the terrain texture maps.
#include "terrain.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <stdexcept>
#include <tuple>

#include "bounding_volume.h"
#include "environment.h"
#include "noise.h"
#include "world_shape.h"

namespace assetgen {

namespace {

// Builds the terrain as an adaptive quadtree of tiles, fine near the eye and over land, coarse
// over open water, then balances it so adjacent leaves differ by one level at most. buildTerrain
// clips each leaf to the map, gives it an outline that includes the midpoints its finer neighbours
// use, triangulates it and samples the result into a byte height map. addTerrain paints five
// nested texture levels, maps each drawn tile to the finest level holding it and sorts tiles and
// clutter into model objects by distance and bearing from the origin. buildTerrain must run first;
// addTerrain and heightMapFile only read its result.
constexpr float kRootX = -16384, kRootZ = -8192, kRootSize = 4096;
constexpr int kMaxDepth = 4;  // 256-unit tiles near the gun

// Depth and cell index identify a node, and the ordering lets std::set hold the leaves; size
// halves per depth, so depth 4 gives 256 units.
struct Node {
    int depth, ix, iz;
    bool operator<(const Node& o) const { return std::tie(depth, ix, iz) < std::tie(o.depth, o.ix, o.iz); }
    float size() const { return kRootSize / float(1 << depth); }
    float x0() const { return kRootX + float(ix) * size(); }
    float z0() const { return kRootZ + float(iz) * size(); }
};

float eyeDistance(float x0, float z0, float x1, float z1) {
    // Clamping the origin into the rectangle gives the tile's nearest plan point to the gun; the
    // distance runs from the eye at kEyeHeight above the origin to the land at that point.
    float cx = clampf(0, x0, x1), cz = clampf(0, z0, z1);
    float h = landHeight(cx, cz);
    return std::sqrt(cx * cx + cz * cz + (kEyeHeight - h) * (kEyeHeight - h));
}

bool outsideMap(float x0, float z0, float x1, float z1) {
    return x1 <= kMapMinX || x0 >= kMapMaxX || z1 <= kMapMinZ || z0 >= kMapMaxZ;
}

// True when some land rises above the water inside the rectangle.
bool hasLand(float x0, float z0, float x1, float z1) {
    // Samples a 7 by 7 grid that includes the edges and corners.
    for (int j = 0; j <= 6; ++j)
        for (int i = 0; i <= 6; ++i)
            if (landHeight(lerpf(x0, x1, i / 6.0f), lerpf(z0, z1, j / 6.0f)) > 0.0f) return true;
    return false;
}

class Quadtree {
public:
    std::set<Node> leaves;

    void build() {
        // Each of the 8 by 4 roots of 4096 units refines on its own; balance then removes level
        // jumps between all leaves.
        for (int iz = 0; iz < 4; ++iz)
            for (int ix = 0; ix < 8; ++ix) refine({0, ix, iz});
        balance();
    }

    const Node* leafAt(float x, float z) const {
        // Leaves cover the area without overlap, so at most one depth's cell containing the point
        // is a leaf; null comes back outside the root grid.
        for (int d = 0; d <= kMaxDepth; ++d) {
            float s = kRootSize / float(1 << d);
            Node n{d, int(std::floor((x - kRootX) / s)), int(std::floor((z - kRootZ) / s))};
            auto it = leaves.find(n);
            if (it != leaves.end()) return &*it;
        }
        return nullptr;
    }

private:
    void refine(Node n) {
        float s = n.size(), x0 = n.x0(), z0 = n.z0();
        bool split = false;
        // Tiles off the map or without land stop at their current size, whatever their distance.
        if (n.depth < kMaxDepth && !outsideMap(x0, z0, x0 + s, z0 + s) && hasLand(x0, z0, x0 + s, z0 + s)) {
            float d = eyeDistance(x0, z0, x0 + s, z0 + s);
            // Above the smallest size a tile spans at most about 96 pixels
            // across at its distance.
            float want = 0.15f * d;
            // For example at distance 2000 want is 300, so a 512-unit tile splits and a 256-unit
            // one does not; the 1 percent slack avoids a split when size and want are equal.
            split = s > want * 1.01f;
        }
        if (!split) {
            leaves.insert(n);
            return;
        }
        for (int k = 0; k < 4; ++k) refine({n.depth + 1, n.ix * 2 + (k & 1), n.iz * 2 + (k >> 1)});
    }

    // Neighbouring tiles may differ by one level at most, so an edge carries
    // at most one extra vertex.
    void balance() {
        bool changed = true;
        while (changed) {
            changed = false;
            std::vector<Node> toSplit;
            for (const Node& n : leaves) {
                float s = n.size(), x0 = n.x0(), z0 = n.z0();
                const float e = 1.0f;
                // Probes lie one unit beyond each edge at its quarter points, one in each half, so
                // they land in the leaves across that edge.
                float probes[8][2] = {{x0 - e, z0 + s * 0.25f}, {x0 - e, z0 + s * 0.75f}, {x0 + s + e, z0 + s * 0.25f},
                                      {x0 + s + e, z0 + s * 0.75f}, {x0 + s * 0.25f, z0 - e}, {x0 + s * 0.75f, z0 - e},
                                      {x0 + s * 0.25f, z0 + s + e}, {x0 + s * 0.75f, z0 + s + e}};
                for (auto& p : probes) {
                    const Node* m = leafAt(p[0], p[1]);
                    // Only a neighbour two or more levels finer forces n to split.
                    if (m && m->depth > n.depth + 1) {
                        toSplit.push_back(n);
                        break;
                    }
                }
            }
            // Splitting creates leaves that may now be too coarse for their own neighbours, so the
            // outer loop repeats until a pass splits nothing.
            for (const Node& n : toSplit) {
                if (!leaves.erase(n)) continue;
                for (int k = 0; k < 4; ++k) leaves.insert({n.depth + 1, n.ix * 2 + (k & 1), n.iz * 2 + (k >> 1)});
                changed = true;
            }
        }
    }
};

// Texture levels: 1024 texels across squares of 4096, 8192, 16384 and 32768
// units centred on the gun (the outer two cut to the map's depth).
struct TexLevel {
    // Origin and texel size in world units, width and height in texels: level 3 spans x −8192 to
    // 8192 and z −7680 to 7680.
    float texel, x0, z0;
    int w, h;
};
constexpr int kLevelCount = 5;
const TexLevel kLevels[kLevelCount] = {
    {2, -1024, -1024, 1024, 1024},
    {4, -2048, -2048, 1024, 1024},
    {8, -4096, -4096, 1024, 1024},
    {16, -8192, -7680, 1024, 960},
    {32, -16384, -7680, 1024, 480},
};

bool levelContains(int l, float x0, float z0, float x1, float z1) {
    const TexLevel& L = kLevels[l];
    // The whole tile must fit, not just touch.
    return x0 >= L.x0 && z0 >= L.z0 && x1 <= L.x0 + L.w * L.texel && z1 <= L.z0 + L.h * L.texel;
}

int levelFor(const TerrainTile& t) {
    // Levels run from finest to coarsest, so the first match is the finest level holding the tile.
    for (int l = 0; l < kLevelCount; ++l)
        if (levelContains(l, t.x0, t.z0, t.x1, t.z1)) return l;
    throw std::runtime_error("terrain tile outside every texture level");
}

// The drawn surface of one tile: a Coons patch through its four edges, each
// edge a polyline through the outline vertices on it.
class TileSurface {
public:
    explicit TileSurface(const TerrainTile& t) : t_(t) {
        // Edge vertices are gathered as (position along the edge, height); corners land on two
        // edges each, and every edge is then sorted by position.
        for (const Vec3& p : t.outline) {
            if (std::fabs(p.z - t.z0) < 0.01f) e0_.push_back({p.x, p.y});
            if (std::fabs(p.z - t.z1) < 0.01f) e1_.push_back({p.x, p.y});
            if (std::fabs(p.x - t.x0) < 0.01f) f0_.push_back({p.z, p.y});
            if (std::fabs(p.x - t.x1) < 0.01f) f1_.push_back({p.z, p.y});
        }
        for (auto* e : {&e0_, &e1_, &f0_, &f1_}) std::sort(e->begin(), e->end());
    }
    float at(float x, float z) const {
        float u = (x - t_.x0) / (t_.x1 - t_.x0), v = (z - t_.z0) / (t_.z1 - t_.z0);
        float e0 = along(e0_, x), e1 = along(e1_, x), f0 = along(f0_, z), f1 = along(f1_, z);
        // Corners come from the ends of the two z edges, which hold them because buildTerrain
        // starts every outline from the four corners.
        float c00 = e0_.front().second, c10 = e0_.back().second, c01 = e1_.front().second, c11 = e1_.back().second;
        float bil = (1 - u) * (1 - v) * c00 + u * (1 - v) * c10 + (1 - u) * v * c01 + u * v * c11;
        // Coons blend: the two edge interpolations added, minus the bilinear corner term, which
        // reproduces each edge exactly, e.g. at u = 0 everything except f0 cancels.
        return (1 - v) * e0 + v * e1 + (1 - u) * f0 + u * f1 - bil;
    }

private:
    // Piecewise linear lookup, held flat beyond the ends; the 1e-3 floor keeps duplicate positions
    // from dividing by zero.
    static float along(const std::vector<std::pair<float, float>>& e, float at) {
        if (at <= e.front().first) return e.front().second;
        for (size_t i = 0; i + 1 < e.size(); ++i)
            if (at <= e[i + 1].first) {
                float t = (at - e[i].first) / std::max(1e-3f, e[i + 1].first - e[i].first);
                return lerpf(e[i].second, e[i + 1].second, t);
            }
        return e.back().second;
    }
    // Holds a reference, so the tile must outlive the surface.
    const TerrainTile& t_;
    std::vector<std::pair<float, float>> e0_, e1_, f0_, f1_;
};

}  // namespace

// Ground colour before light: sand, wet sand, grass, rock, track, burns.
Colour groundAlbedo(float x, float z, const GroundInfo& g, float slope) {
    // n1 varies over about 37 units, n2 over about 190; each later mix paints over the earlier
    // layers.
    float n1 = valueNoise2(x / 37.0f, z / 37.0f, 11), n2 = valueNoise2(x / 190.0f, z / 190.0f, 12);
    Colour dry = mixColour(rgb255(214, 196, 150), rgb255(196, 174, 128), 0.5f + 0.5f * n2);
    dry = shade(dry, 0.96f + 0.06f * n1);
    Colour wet = rgb255(150, 132, 98);
    // Sand turns from wet to dry between 30 and 260 units of shore distance, the boundary wobbled
    // by n1.
    Colour c = mixColour(wet, dry, smoothstep(30.0f, 260.0f, g.shoreDistance + 40.0f * n1));
    // Tide line of weed and flotsam.
    float tide = std::exp(-std::pow((g.shoreDistance - 180.0f - 40.0f * n2) / 18.0f, 2.0f));
    c = mixColour(c, rgb255(104, 92, 66), tide * 0.55f);
    Colour grassCol = mixColour(rgb255(104, 118, 62), rgb255(132, 138, 76), 0.5f + 0.5f * n1);
    float tufts = saturate(g.grass * 1.3f + 0.35f * valueNoise2(x / 23.0f, z / 23.0f, 13) - 0.2f);
    c = mixColour(c, grassCol, tufts);
    Colour rockCol = mixColour(rgb255(122, 116, 104), rgb255(150, 142, 126), 0.5f + 0.5f * n1);
    // Slope is 1 − n.y; rock takes over fully once it reaches 0.8, whatever the rock mask says.
    c = mixColour(c, rockCol, saturate(g.rock + smoothstep(0.45f, 0.8f, slope)));
    Colour track = mixColour(rgb255(132, 112, 82), rgb255(112, 96, 72), 0.5f + 0.5f * n1);
    c = mixColour(c, track, g.road * 0.85f);
    c = mixColour(c, rgb255(52, 46, 40), g.scorch * 0.8f);
    // Tread marks: darker sand with the grousers' ripple.
    float tread = 0.75f + 0.25f * std::sin(z * 0.6f);
    c = mixColour(c, shade(c, 0.72f), g.tracks * tread * 0.8f);
    return c;
}

namespace {

Colour waterColour(float x, float z, const GroundInfo& g, const Vec3& dir, float dist) {
    Colour sea = seaColour(dir, dist);
    // Negating makes depth grow as shoreDistance falls below zero.
    float depth = -g.shoreDistance;
    float shallow = 1.0f - smoothstep(0.0f, 420.0f, depth);
    Colour lagoon = applyHaze(rgb255(86, 150, 148), dist, dir);
    Colour c = mixColour(sea, lagoon, shallow * 0.75f);
    // Breaking waves: foam bands parallel to the shore.
    float wave = std::sin(depth * 0.045f + 3.0f * valueNoise2(x / 400.0f, z / 300.0f, 21));
    float foam = smoothstep(0.75f, 0.98f, wave) * (1.0f - smoothstep(60.0f, 320.0f, depth));
    // Adds a solid foam fringe where depth is under about 35 units.
    foam = std::max(foam, 1.0f - smoothstep(0.0f, 35.0f, depth + 12.0f * valueNoise2(x / 60.0f, 0, 22)));
    c = mixColour(c, applyHaze(rgb255(232, 236, 232), dist, dir), foam * 0.85f);
    return c;
}

Image paintLevel(int l) {
    const TexLevel& L = kLevels[l];
    Image img(L.w, L.h);
    // Levels 0 to 2 use detailHeight, the coarser two plain landHeight.
    const bool fine = L.texel <= 8;  // ripples and tracks only where texels are small
    // Heights on the texel grid plus a border, for normals.
    const int gw = L.w + 2, gh = L.h + 2;
    std::vector<float> hgrid(size_t(gw) * gh);
    auto worldX = [&](int i) { return L.x0 + (float(i) + 0.5f) * L.texel; };
    auto worldZ = [&](int j) { return L.z0 + (float(j) + 0.5f) * L.texel; };
    // A texel is skipped when it lies more than two texels inside the next finer level, since
    // levelFor gives every tile there to that finer level; level 0 needs them all.
    auto needed = [&](int i, int j) {
        if (l == 0) return true;
        const TexLevel& F = kLevels[l - 1];
        float x = worldX(i), z = worldZ(j);
        float m = 2 * L.texel;  // keep a margin for tiles touching the finer level
        return !(x > F.x0 + m && x < F.x0 + F.w * F.texel - m && z > F.z0 + m && z < F.z0 + F.h * F.texel - m);
    };
    for (int j = 0; j < gh; ++j)
        for (int i = 0; i < gw; ++i) {
            float x = worldX(i - 1), z = worldZ(j - 1);
            // Border cells take the needed flag of the nearest image texel, and unneeded heights
            // stay zero.
            bool use = needed(std::clamp(i - 1, 0, L.w - 1), std::clamp(j - 1, 0, L.h - 1));
            hgrid[size_t(j) * gw + i] = use ? (fine ? detailHeight(x, z) : landHeight(x, z)) : 0.0f;
        }
    Colour filler = rgb255(170, 160, 120);
    for (int j = 0; j < L.h; ++j)
        for (int i = 0; i < L.w; ++i) {
            if (!needed(i, j)) {
                img.at(i, j) = filler;
                continue;
            }
            float x = worldX(i), z = worldZ(j);
            float h = hgrid[size_t(j + 1) * gw + i + 1];
            float hx = hgrid[size_t(j + 1) * gw + i + 2] - hgrid[size_t(j + 1) * gw + i];
            float hz = hgrid[size_t(j + 2) * gw + i + 1] - hgrid[size_t(j) * gw + i + 1];
            // The differences span two texels, hence 2 * texel as the vertical component.
            Vec3 n = normalize(Vec3{-hx, 2 * L.texel, -hz});
            GroundInfo g = groundInfo(x, z);
            Vec3 rel{x, h - kEyeHeight, z};
            float dist = length(rel);
            // Dividing by at least 1 keeps the direction finite for a texel right under the eye.
            Vec3 dir = rel / std::max(1.0f, dist);
            Colour c;
            // Water is painted either where shoreDistance is negative or where the land is not
            // above zero.
            if (g.shoreDistance < 0 || landHeight(x, z) <= 0.0f) {
                c = waterColour(x, z, g, dir, dist);
            } else {
                Colour albedo = groundAlbedo(x, z, g, 1.0f - n.y);
                c = applyHaze(lightSurface(albedo, n), dist, dir);
            }
            c.a = 1;
            img.at(i, j) = c;
        }
    return img;
}

}  // namespace

float Terrain::heightAt(float x, float z) const {
    // Cells are 20 units wide from x −15000 and z −7500; points off the grid take the nearest edge
    // cell, e.g. x = −14990 gives column 0.
    int c = int((x + 15000) * 0.05f), r = int((z + 7500) * 0.05f);
    c = std::clamp(c, 0, kHeightMapColumns - 1);
    r = std::clamp(r, 0, kHeightMapRows - 1);
    // Each byte stands for 8 height units.
    return float(heightMap[size_t(r) * kHeightMapColumns + c]) * 8.0f;
}

namespace {

// Splits a tile into planar triangles: a plain quad along the diagonal that
// follows the land better, a tile with edge midpoints as a fan around its
// centre (keeping the midpoints its finer neighbours share).
void triangulate(TerrainTile& t) {
    const auto& o = t.outline;
    // Outline order is (x0,z0), (x0,z1), (x1,z1), (x1,z0), so o[0]–o[2] and o[1]–o[3] are the
    // diagonals; the one whose midpoint height is nearer the land at the centre is used.
    if (o.size() == 4) {
        float cx = (t.x0 + t.x1) / 2, cz = (t.z0 + t.z1) / 2, h = landHeight(cx, cz);
        float d02 = std::fabs((o[0].y + o[2].y) / 2 - h), d13 = std::fabs((o[1].y + o[3].y) / 2 - h);
        if (d02 <= d13) {
            t.triangles.push_back({o[0], o[1], o[2]});
            t.triangles.push_back({o[0], o[2], o[3]});
        } else {
            t.triangles.push_back({o[0], o[1], o[3]});
            t.triangles.push_back({o[1], o[2], o[3]});
        }
        return;
    }
    float cx = (t.x0 + t.x1) / 2, cz = (t.z0 + t.z1) / 2;
    Vec3 c{cx, landHeight(cx, cz), cz};
    // Fanning over consecutive outline vertices makes every edge segment, midpoints included, a
    // triangle edge, so it meets the finer neighbour's vertices.
    for (size_t i = 0; i < o.size(); ++i) t.triangles.push_back({c, o[i], o[(i + 1) % o.size()]});
}

// Height of a tile's triangles at (x, z); false when outside all of them.
bool triangleHeight(const TerrainTile& t, float x, float z, float* h) {
    for (const auto& tri : t.triangles) {
        const Vec3 &a = tri[0], &b = tri[1], &c = tri[2];
        // Barycentric coordinates in the xz plane; triangles with no area in plan are skipped.
        float d = (b.x - a.x) * (c.z - a.z) - (c.x - a.x) * (b.z - a.z);
        if (std::fabs(d) < 1e-6f) continue;
        float u = ((x - a.x) * (c.z - a.z) - (c.x - a.x) * (z - a.z)) / d;
        float v = ((b.x - a.x) * (z - a.z) - (x - a.x) * (b.z - a.z)) / d;
        // The small tolerance accepts points on shared edges; the first triangle containing the
        // point wins.
        if (u >= -1e-4f && v >= -1e-4f && u + v <= 1 + 1e-4f) {
            *h = a.y + u * (b.y - a.y) + v * (c.y - a.y);
            return true;
        }
    }
    return false;
}

}  // namespace

Terrain buildTerrain() {
    Quadtree qt;
    qt.build();
    Terrain t;
    for (const Node& n : qt.leaves) {
        float s = n.size();
        // Leaves are clipped to the map bounds, and leaves wholly outside it are dropped.
        float x0 = std::max(n.x0(), kMapMinX), x1 = std::min(n.x0() + s, kMapMaxX);
        float z0 = std::max(n.z0(), kMapMinZ), z1 = std::min(n.z0() + s, kMapMaxZ);
        if (x1 <= x0 || z1 <= z0) continue;
        // drawn is worked out again on the clipped rectangle.
        TerrainTile tile{x0, z0, x1, z1, n.depth, {}, hasLand(x0, z0, x1, z1), {}};
        // A finer neighbour across an edge adds its corner at the edge's middle.
        auto finer = [&](float px, float pz) {
            // The probe sits one unit across the edge, so it finds the leaf on the other side.
            const Node* m = qt.leafAt(px, pz);
            return m && m->depth > n.depth;
        };
        const float e = 1.0f;
        auto add = [&](float x, float z) { tile.outline.push_back({x, landHeight(x, z), z}); };
        // Midpoints come from the unclipped node and are kept only when they fall strictly inside
        // the clipped edge.
        float mx = n.x0() + s / 2, mz = n.z0() + s / 2;
        // Vertices go round the rectangle in the order triangulate expects.
        add(x0, z0);
        if (mz > z0 && mz < z1 && finer(x0 - e, mz - e)) add(x0, mz);
        add(x0, z1);
        if (mx > x0 && mx < x1 && finer(mx - e, z1 + e)) add(mx, z1);
        add(x1, z1);
        if (mz > z0 && mz < z1 && finer(x1 + e, mz - e)) add(x1, mz);
        add(x1, z0);
        if (mx > x0 && mx < x1 && finer(mx - e, z0 - e)) add(mx, z0);
        triangulate(tile);
        t.tiles.push_back(std::move(tile));
    }

    // The height map samples the drawn surface at the middle of each cell.
    t.heightMap.assign(size_t(kHeightMapColumns) * kHeightMapRows, 0);
    for (const TerrainTile& tile : t.tiles) {
        TileSurface surface(tile);
        // c0 and c1 select the columns whose centres lie in [x0, x1): for x0 = −256, (−256 +
        // 14990) / 20 = 736.7 rounds up to 737, whose centre −250 is inside.
        int c0 = std::max(0, int(std::ceil((tile.x0 + 15000 - 10) / 20))), c1 = int(std::ceil((tile.x1 + 15000 - 10) / 20));
        int r0 = std::max(0, int(std::ceil((tile.z0 + 7500 - 10) / 20))), r1 = int(std::ceil((tile.z1 + 7500 - 10) / 20));
        c1 = std::min(c1, kHeightMapColumns);
        r1 = std::min(r1, kHeightMapRows);
        for (int r = r0; r < r1; ++r)
            for (int c = c0; c < c1; ++c) {
                float x = -15000.0f + 20.0f * float(c) + 10.0f, z = -7500.0f + 20.0f * float(r) + 10.0f;
                float h = 0.0f;
                // Undrawn tiles write 0; a point missed by every triangle falls back to the Coons
                // surface.
                if (tile.drawn && !triangleHeight(tile, x, z, &h)) h = surface.at(x, z);
                // Rounded to 8-unit steps and clamped, so heights below zero become 0 and anything
                // past 255 steps saturates.
                int b = int(std::lround(h / 8.0f));
                t.heightMap[size_t(r) * kHeightMapColumns + c] = uint8_t(std::clamp(b, 0, 255));
            }
    }
    return t;
}

void addTerrain(const Terrain& terrain, const PolyList& clutter, ModelFile& model, TextureSet& textures,
                const std::vector<int>& objects, const std::vector<int>& slots) {
    // slots gives the texture slot for each level, in level order.
    if (int(slots.size()) != kLevelCount) throw std::runtime_error("the terrain needs one texture slot per level");
    for (int l = 0; l < kLevelCount; ++l) {
        Image img = paintLevel(l);
        QuantizeOptions q;
        q.dither = true;
        q.ditherStrength = 0.7f;
        char name[32], note[96];
        std::snprintf(name, sizeof name, "terrain%d.tex", l);
        std::snprintf(note, sizeof note, "terrain, %d units per texel", int(kLevels[l].texel));
        textures.addPalette(slots[size_t(l)], name, img, 1, q, note);
    }
    // The first object holds the tiles round the gun, which some view always
    // shows part of; the others split the rest by bearing. Their volumes do
    // not reach the gun, so one lies wholly behind the viewer or wholly off
    // the view more often than not, and the renderer skips it whole.
    const int sectors = int(objects.size()) - 1;
    if (sectors < 1) throw std::runtime_error("the terrain needs at least two objects");
    constexpr float kNearRadius = 1200, kBorderTurn = 0.1f;
    // Returns 0 within 1200 units of the origin, otherwise 1 plus a sector index by bearing.
    auto listFor = [&](float x, float z) -> size_t {
        if (std::sqrt(x * x + z * z) < kNearRadius) return 0;
        // Bearing, 0 = out to sea, turned a little so that no border lies
        // straight out to sea.
        float ang = std::atan2(-x, -z) + kBorderTurn;
        if (ang < 0) ang += 2 * kPi;
        if (ang >= 2 * kPi) ang -= 2 * kPi;
        // The min keeps a rounding error at 2π inside the last sector.
        return 1 + size_t(std::min(sectors - 1, int(ang / (2 * kPi) * float(sectors))));
    };
    std::vector<PolyList> lists(objects.size());
    for (const TerrainTile& tile : terrain.tiles) {
        if (!tile.drawn) continue;
        // A tile goes wholly to the list of its centre.
        const size_t list = listFor((tile.x0 + tile.x1) / 2, (tile.z0 + tile.z1) / 2);
        int l = levelFor(tile);
        const TexLevel& L = kLevels[l];
        for (const auto& tri : tile.triangles) {
            Poly p;
            p.type = PolyType::Textured8Z;
            p.texture = slots[size_t(l)];
            for (const Vec3& v : tri) {
                p.v.push_back(v);
                // Each vertex takes the nearest texel index of the tile's level, clamped to the
                // image.
                int u = int(std::lround((v.x - L.x0) / L.texel)), w = int(std::lround((v.z - L.z0) / L.texel));
                p.uv.push_back({std::clamp(u, 0, L.w - 1), std::clamp(w, 0, L.h - 1)});
            }
            lists[list].push_back(std::move(p));
        }
    }
    for (const Poly& p : clutter) {
        Vec3 middle{0, 0, 0};
        for (const Vec3& v : p.v) middle += v;
        // Clutter is placed by the average of its vertices; the max avoids dividing by zero for a
        // polygon with none.
        middle = middle / float(std::max<size_t>(1, p.v.size()));
        lists[listFor(middle.x, middle.z)].push_back(p);
    }
    for (size_t s = 0; s < objects.size(); ++s) {
        ModelObject& o = model.add(objects[s], s == 0 ? "terrain round the gun" : "terrain sector " + std::to_string(s));
        // The bounding volume is added while the list is still here, before it moves into the
        // object's shape.
        addBoundingVolume(lists[s]);
        o.shape = std::move(lists[s]);
    }
}

std::vector<uint8_t> heightMapFile(const Terrain& terrain) {
    // A text header padded with zeros to 128 bytes, then the height bytes row by row.
    std::vector<uint8_t> out(128 + terrain.heightMap.size(), 0);
    const char* head = "Tidewall height map: 1501 x 751 bytes, 20 units per cell, height = byte x 8\n";
    std::memcpy(out.data(), head, std::strlen(head));
    std::memcpy(out.data() + 128, terrain.heightMap.data(), terrain.heightMap.size());
    return out;
}

}  // namespace assetgen
