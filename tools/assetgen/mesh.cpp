// Geometry builders for the models.
#include "mesh.h"

#include <cmath>
#include <stdexcept>

namespace assetgen {

// Newell's method sums each edge's contribution, so the result stays usable for slightly
// non-planar or concave outlines; its length is twice the polygon's area, which face() uses to
// reject degenerate faces.
Vec3 polygonNormal(const std::vector<Vec3>& pts) {
    Vec3 n{0, 0, 0};
    for (size_t i = 0; i < pts.size(); ++i) {
        const Vec3& a = pts[i];
        const Vec3& b = pts[(i + 1) % pts.size()];
        n.x += (a.y - b.y) * (a.z + b.z);
        n.y += (a.z - b.z) * (a.x + b.x);
        n.z += (a.x - b.x) * (a.y + b.y);
    }
    return n;
}

// The brightness step `level` picks which of the material's lit patches the coordinates land in;
// the face is projected onto two tangent axes and scaled into that patch.
std::vector<TexCoord> mapFace(const std::vector<Vec3>& pts, const Vec3& normal, const Material& m, int level) {
    const Patch& p = m.lit[size_t(level)];
    // Tangent axes: horizontal faces map x and z, vertical faces map their
    // horizontal direction and height (texture up = world up).
    Vec3 n = normalize(normal);
    Vec3 sAxis, tAxis;
    // Faces tilted within about 41 degrees of horizontal (|n.y| > 0.75) are treated as floors or
    // roofs; t runs along +z for upward faces and along -z for downward ones.
    if (std::fabs(n.y) > 0.75f) {
        sAxis = {1, 0, 0};
        tAxis = {0, 0, n.y > 0 ? 1.0f : -1.0f};
    } else {
        // The horizontal part of the normal gives a sideways s axis. t is n × s, flipped if needed
        // so that t points downward, so rows grow as world height falls.
        Vec3 h = normalize(Vec3{n.x, 0, n.z});
        sAxis = {-h.z, 0, h.x};
        tAxis = normalize(cross(n, sAxis));
        if (tAxis.y > 0) tAxis = -tAxis;
    }
    float smin = 1e30f, smax = -1e30f, tmin = 1e30f, tmax = -1e30f;
    std::vector<std::pair<float, float>> st;
    for (const Vec3& v : pts) {
        float s = dot(v, sAxis), t = dot(v, tAxis);
        st.push_back({s, t});
        smin = std::min(smin, s);
        smax = std::max(smax, s);
        tmin = std::min(tmin, t);
        tmax = std::max(tmax, t);
    }
    // Ranges are floored at 1e-3 so that a face collapsed along one axis does not divide by zero.
    float srange = std::max(smax - smin, 1e-3f), trange = std::max(tmax - tmin, 1e-3f);
    float ks, kt;
    // Fitted materials stretch the face over the whole patch. Otherwise the texel density is
    // 1/unitsPerTexel unless the face would overflow the patch. Example: unitsPerTexel 0.5, patch
    // 16 wide, face 4 units gives min(2, 15/4) = 2, so 8 texels are covered and 7 are spare.
    if (m.fit) {
        ks = float(p.w - 1) / srange;
        kt = float(p.h - 1) / trange;
    } else {
        ks = std::min(1.0f / m.unitsPerTexel, float(p.w - 1) / srange);
        kt = std::min(1.0f / m.unitsPerTexel, float(p.h - 1) / trange);
    }
    // Faces smaller than the patch start at a place chosen by their position,
    // so that neighbouring faces do not repeat the same texels.
    float spareS = float(p.w - 1) - srange * ks, spareT = float(p.h - 1) - trange * kt;
    float offS = 0, offT = 0;
    if (!m.fit) {
        // The fractional parts of these position mixes lie in [0,1), so each offset falls between
        // 0 and the spare texels and never pushes the face past the patch.
        float hs = std::fabs(std::fmod(smin * 0.37f + tmin * 0.11f, 1.0f));
        float ht = std::fabs(std::fmod(tmin * 0.29f + smin * 0.07f, 1.0f));
        offS = std::floor(spareS * hs);
        offT = std::floor(spareT * ht);
    }
    std::vector<TexCoord> uv;
    for (auto [s, t] : st) {
        int u = p.x + int(std::lround(offS + (s - smin) * ks));
        int v = p.y + int(std::lround(offT + (t - tmin) * kt));
        // Clamping keeps rounded coordinates inside the patch, so they never sample a neighbouring
        // material.
        u = std::clamp(u, p.x, p.x + p.w - 1);
        v = std::clamp(v, p.y, p.y + p.h - 1);
        uv.push_back({u, v});
    }
    return uv;
}

// For example, with 4 levels, a face pointing straight at the light gives b = 1 and step 3, a
// perpendicular one gives b = 0.5, which is 1.5 and rounds to 2, and one facing away gives 0.
int Mesh::lightLevel(const Vec3& normal, int levels) const {
    if (levels <= 1) return 0;
    float d = dot(normalize(normal), light);
    float b = 0.5f + 0.5f * d;  // 0 facing away .. 1 facing the light
    return std::clamp(int(std::lround(b * float(levels - 1))), 0, levels - 1);
}

void Mesh::face(const std::vector<Vec3>& ptsIn, const Material* m, Vec3 outward) {
    if (ptsIn.size() < 3) return;
    // Works on a copy so that reversing the winding leaves the caller's points alone.
    std::vector<Vec3> pts = ptsIn;
    Vec3 n = polygonNormal(pts);
    if (length(n) < 1e-6f) return;  // degenerate
    // With a zero `outward` the given order, and so the given facing, is kept.
    if ((outward.x != 0 || outward.y != 0 || outward.z != 0) && dot(n, outward) < 0) {
        std::reverse(pts.begin(), pts.end());
        n = -n;
    }
    Poly p;
    p.type = type;
    p.texture = m->slot;
    p.v = pts;
    // The light step is taken from the possibly flipped normal, so it matches the side that will
    // be drawn.
    p.uv = mapFace(pts, n, *m, lightLevel(n, m->levels));
    polys.push_back(std::move(p));
}

void Mesh::twoSided(const std::vector<Vec3>& pts, const Material* m) {
    face(pts, m);
    // The reversed copy is passed without an outward hint, so face() keeps both windings as given.
    std::vector<Vec3> back(pts.rbegin(), pts.rend());
    face(back, m);
}

void Mesh::box(Vec3 lo, Vec3 hi, const Material* m, unsigned skip) { taperedBox(lo, hi, 0, 0, m, skip); }

void Mesh::taperedBox(Vec3 lo, Vec3 hi, float ix, float iz, const Material* m, unsigned skip) {
    // b holds the bottom corners and t holds the top corners, each listed in the same order around
    // y. Each side face pairs two bottom corners with the matching top ones. The outward vectors
    // fix the winding whatever order is listed.
    Vec3 b[4] = {{lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, lo.y, hi.z}, {lo.x, lo.y, hi.z}};
    Vec3 t[4] = {{lo.x + ix, hi.y, lo.z + iz}, {hi.x - ix, hi.y, lo.z + iz}, {hi.x - ix, hi.y, hi.z - iz},
                 {lo.x + ix, hi.y, hi.z - iz}};
    if (!(skip & 4)) face({b[0], b[1], b[2], b[3]}, m, {0, -1, 0});
    if (!(skip & 8)) face({t[0], t[1], t[2], t[3]}, m, {0, 1, 0});
    if (!(skip & 16)) face({b[0], b[1], t[1], t[0]}, m, {0, 0, -1});
    if (!(skip & 32)) face({b[2], b[3], t[3], t[2]}, m, {0, 0, 1});
    if (!(skip & 1)) face({b[3], b[0], t[0], t[3]}, m, {-1, 0, 0});
    if (!(skip & 2)) face({b[1], b[2], t[2], t[1]}, m, {1, 0, 0});
}

std::vector<Vec3> ring(Vec3 centre, Vec3 axis, float rx, float ry, int n, float phase) {
    Vec3 a = normalize(axis);
    // The helper must not be near-parallel to the axis, or the cross product would vanish; it
    // switches to x when the axis is nearly vertical.
    Vec3 helper = std::fabs(a.y) < 0.9f ? Vec3{0, 1, 0} : Vec3{1, 0, 0};
    Vec3 u = normalize(cross(helper, a));
    Vec3 v = cross(a, u);
    std::vector<Vec3> pts;
    for (int i = 0; i < n; ++i) {
        // The phase shifts the first point by a fraction of one step, for example 0.5 to put a
        // flat side rather than a corner on the u axis.
        float ang = (float(i) + phase) * 2 * kPi / float(n);
        pts.push_back(centre + u * (std::cos(ang) * rx) + v * (std::sin(ang) * ry));
    }
    return pts;
}

void Mesh::cylinder(Vec3 a, Vec3 b, float ra, float rb, int sides, const Material* m, bool capA, bool capB,
                    float phase) {
    Vec3 axis = b - a;
    std::vector<Vec3> ra_ = ring(a, axis, ra, ra, sides, phase);
    std::vector<Vec3> rb_ = ring(b, axis, rb, rb, sides, phase);
    Vec3 mid = (a + b) * 0.5f;
    for (int i = 0; i < sides; ++i) {
        int j = (i + 1) % sides;
        Vec3 c = (ra_[size_t(i)] + ra_[size_t(j)] + rb_[size_t(i)] + rb_[size_t(j)]) * 0.25f;
        // The side's centre minus the mid-point, with its along-axis part removed, points radially
        // out. This keeps side faces outward even on steep cones.
        Vec3 out = c - mid;
        out = out - normalize(axis) * dot(out, normalize(axis));
        // A radius near zero collapses that ring to a point, so each side becomes a triangle
        // toward the tip.
        if (rb < 1e-3f)
            face({ra_[size_t(i)], ra_[size_t(j)], rb_[size_t(i)]}, m, out);
        else if (ra < 1e-3f)
            face({ra_[size_t(i)], rb_[size_t(j)], rb_[size_t(i)]}, m, out);
        else
            face({ra_[size_t(i)], ra_[size_t(j)], rb_[size_t(j)], rb_[size_t(i)]}, m, out);
    }
    // Caps face along -axis at a and +axis at b; rings of near-zero radius get no cap.
    if (capA && ra > 1e-3f) face(ra_, m, -axis);
    if (capB && rb > 1e-3f) face(rb_, m, axis);
}

void Mesh::loft(const std::vector<std::vector<Vec3>>& rings, const Material* m, bool capStart, bool capEnd) {
    if (rings.size() < 2) return;
    // Every ring is indexed with the first ring's count, so all rings must have at least that many
    // points.
    const size_t n = rings[0].size();
    for (size_t k = 0; k + 1 < rings.size(); ++k) {
        const auto& r0 = rings[k];
        const auto& r1 = rings[k + 1];
        Vec3 c0{0, 0, 0}, c1{0, 0, 0};
        for (size_t i = 0; i < n; ++i) {
            c0 += r0[i];
            c1 += r1[i];
        }
        c0 = c0 / float(n);
        c1 = c1 / float(n);
        Vec3 axis = c1 - c0;
        for (size_t i = 0; i < n; ++i) {
            size_t j = (i + 1) % n;
            Vec3 c = (r0[i] + r0[j] + r1[i] + r1[j]) * 0.25f;
            Vec3 out = c - (c0 + c1) * 0.5f;
            if (length(axis) > 1e-3f) out = out - normalize(axis) * dot(out, normalize(axis));
            // Quads of collapsed points become triangles.
            std::vector<Vec3> q = {r0[i], r0[j], r1[j], r1[i]};
            std::vector<Vec3> clean;
            // Drops consecutive coincident points, and then the wrap-around duplicate. For
            // example, a segment ending at a tip where r1[i] equals r1[j] keeps three points and
            // becomes a triangle. Segments with fewer than three distinct points are skipped.
            for (const Vec3& p : q)
                if (clean.empty() || length(p - clean.back()) > 1e-3f) clean.push_back(p);
            if (clean.size() > 1 && length(clean.front() - clean.back()) < 1e-3f) clean.pop_back();
            if (clean.size() >= 3) face(clean, m, out);
        }
    }
    auto centre = [&](const std::vector<Vec3>& r) {
        Vec3 c{0, 0, 0};
        for (const Vec3& p : r) c += p;
        return c / float(r.size());
    };
    Vec3 first = centre(rings.front()), second = centre(rings[1]);
    Vec3 last = centre(rings.back()), before = centre(rings[rings.size() - 2]);
    // End caps face away from the neighbouring ring's centre.
    if (capStart) face(rings.front(), m, first - second);
    if (capEnd) face(rings.back(), m, last - before);
}

void Mesh::transform(float rx, float ry, float rz, Vec3 t) {
    for (Poly& p : polys)
        for (Vec3& v : p.v) v = rotateY(rotateX(rotateZ(v, rz), rx), ry) + t;
}

// Copies the other mesh's polygons as they are; its light and type settings are not applied again.
void Mesh::append(const Mesh& other) { polys.insert(polys.end(), other.polys.begin(), other.polys.end()); }

}  // namespace assetgen
