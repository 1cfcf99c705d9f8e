// Convex bounding prisms for polygon lists.
#include "bounding_volume.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace assetgen {

namespace {

using Point = std::pair<float, float>;  // x, z

float turn(const Point& o, const Point& a, const Point& b) {
    return (a.first - o.first) * (b.second - o.second) - (a.second - o.second) * (b.first - o.first);
}

// Andrew's monotone chain; collinear points are dropped.
std::vector<Point> convexHull(std::vector<Point> points) {
    // Sorting orders points by x and then z, and removing the duplicates keeps a corner that
    // several polygons share from entering the hull more than once.
    std::sort(points.begin(), points.end());
    points.erase(std::unique(points.begin(), points.end()), points.end());
    // With fewer than three distinct points there is no area to wrap, so they come back unchanged.
    // The prism is then a flat wall or a single post.
    if (points.size() < 3) return points;
    // The buffer holds the lower chain and then the upper chain, and each chain can hold every
    // point.
    std::vector<Point> hull(2 * points.size());
    size_t k = 0;
    for (const Point& p : points) {
        while (k >= 2 && turn(hull[k - 2], hull[k - 1], p) <= 0) --k;
        hull[k++] = p;
    }
    // The upper chain walks back from the second-to-last point. `lower` stops the popping from
    // eating into the finished lower chain.
    for (size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && turn(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
        hull[k++] = points[i];
    }
    // The last point written repeats the first one, so it is dropped.
    hull.resize(k - 1);
    return hull;
}

}  // namespace

Poly boundingPrism(const PolyList& polys) {
    std::vector<Point> points;
    float low = 1e30f, high = -1e30f;
    for (const Poly& p : polys)
        for (const Vec3& v : p.v) {
            points.push_back({v.x, v.z});
            low = std::min(low, v.y);
            high = std::max(high, v.y);
        }
    std::vector<Point> hull = convexHull(std::move(points));
    // Push every corner one unit away from the middle, so that rounding in
    // the renderer cannot put a polygon's corner outside the volume.
    float cx = 0, cz = 0;
    // The centre is the plain mean of the corners. For corners (0,0), (2,0), (2,2) and (0,2) it is
    // (1,1), and the corner (2,2) lies √2 from it and moves out to (2.707, 2.707).
    for (const Point& p : hull) cx += p.first, cz += p.second;
    cx /= float(hull.size());
    cz /= float(hull.size());
    Poly bv;
    bv.type = PolyType::BoundingVol;
    for (const Point& p : hull) {
        const float dx = p.first - cx, dz = p.second - cz, d = std::sqrt(dx * dx + dz * dz);
        // A corner sitting on the centre has no direction to move in, so it stays put.
        const float s = d > 0 ? 1.0f / d : 0.0f;
        const float x = p.first + dx * s, z = p.second + dz * s;
        bv.v.push_back({x, low - 1, z});
        bv.v.push_back({x, high + 1, z});
    }
    return bv;
}

void addBoundingVolume(PolyList& polys) {
    if (polys.empty()) return;
    // The prism goes first in the list, ahead of the polygons it bounds.
    polys.insert(polys.begin(), boundingPrism(polys));
}

}  // namespace assetgen
