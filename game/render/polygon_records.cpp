// The drawing paths of the polygon records: payload reading, vertex
// transform, depth rejection and the hand-over to the fill routines.
#include "game/render/polygon_records.h"

#include <bit>

#include "game/render/deferred_backdrop.h"
#include "game/render/fill_routines.h"
#include "game/render/polygon_codes.h"
#include "game/render/screen_clip.h"

namespace {

float real(uint32_t word) { return std::bit_cast<float>(word); }

// Transforms n model-space points into `work`. False as soon as a vertex
// lies nearer than 10 or farther than 32700: the opaque paths do not clip
// against depth, they drop the polygon.
bool transformWithinLimits(const ViewTransform& t, const uint32_t* points, int n, VertexWork* work) {
    for (int i = 0; i < n; ++i, points += 3) {
        transformVertex(t, real(points[0]), real(points[1]), real(points[2]), work[i]);
        if (uint32_t(work[i].depth) - uint32_t(kNearLimit) > uint32_t(kFarLimit - kNearLimit)) return false;
    }
    return true;
}

// A uv word holds v in its high half and u in its low half.
void readUv(uint32_t word, VertexWork& v) {
    v.a[0] = int32_t(word & 0xFFFF);
    v.a[1] = int32_t(word >> 16);
}

// Environment-map coordinates from a normal of length 125 and the object's
// view rotation: u = round(m0 nx + m1 ny + m2 nz) + 128,
// v = round(-(m3 nx + m4 ny + m5 nz)) + 128.
void environmentCoordinates(const ViewTransform& t, const uint32_t* normal, int32_t& u, int32_t& v) {
    const float nx = real(normal[0]), ny = real(normal[1]), nz = real(normal[2]);
    u = difference(roundToInt(t.m[0] * nx + t.m[1] * ny + t.m[2] * nz), -128);
    v = difference(roundToInt(-(t.m[3] * nx + t.m[4] * ny + t.m[5] * nz)), -128);
}

constexpr VertexAttributes kShadeAttribute{1, false};
constexpr VertexAttributes kUvAttributes{2, false};
constexpr VertexAttributes kLightMapAttributes{4, false};
constexpr VertexAttributes kPerspectiveAttributes{0, true};

// Reads the points and uv words of a record of the Textured family into
// work buffer 0; false when a vertex lies outside the depth limits.
bool readTextured(const ViewTransform& t, const uint32_t* record, int n, VertexWork* work) {
    if (!transformWithinLimits(t, record + 2, n, work)) return false;
    const uint32_t* uv = record + 2 + 3 * n;
    for (int i = 0; i < n; ++i) readUv(uv[i], work[i]);
    return true;
}

// Cuts the polygon at the near depth: vertices at that depth or more are
// kept, and each edge that crosses it gets a vertex at that depth with X, Y,
// u and v interpolated linearly in depth. Returns the new count (0 when it
// would not fit).
int clipAtNearDepth(const VertexWork* in, int n, VertexWork* out, int32_t nearDepth) {
    int count = 0;
    for (int i = 0; i < n; ++i) {
        const VertexWork& a = in[i];
        const VertexWork& b = in[i + 1 == n ? 0 : i + 1];
        const bool aIn = a.depth >= nearDepth;
        const bool bIn = b.depth >= nearDepth;
        if (count + 2 > kVertexWorkCapacity) return 0;
        if (aIn) out[count++] = a;
        if (aIn == bIn) continue;
        const VertexWork& p = aIn ? a : b;  // interpolate from the kept end
        const VertexWork& q = aIn ? b : a;
        const float s = (float(nearDepth) - float(p.depth)) / (float(q.depth) - float(p.depth));
        VertexWork& r = out[count++];
        r.x = p.x + s * (q.x - p.x);
        r.y = p.y + s * (q.y - p.y);
        r.depth = nearDepth;
        r.f[0] = p.f[0] + s * (q.f[0] - p.f[0]);
        r.f[1] = p.f[1] + s * (q.f[1] - p.f[1]);
    }
    return count;
}

}  // namespace

uint32_t expectedRecordBytes(uint8_t setUp, int n) {
    switch (setUp) {
        case kSetUpSmoothZ:
        case kSetUpTextured:
        case kSetUpTexturedZ:
        case kSetUpSorted: return uint32_t(16 * n + 12);
        case kSetUpPerspective: return uint32_t(20 * n + 12);
        case kSetUpReflect: return uint32_t(24 * n + 12);
        case kSetUpLightMap: return uint32_t(28 * n + 12);
        case kSetUpCompact: return uint32_t(10 * n + (n % 2 ? 14 : 12));
        case kSetUpBoundingVolume: return uint32_t(12 * n + 8);
        default: return 0;
    }
}

RecordResult drawSmoothRecord(const RenderContext& rc, const ViewTransform& t, const uint32_t* record, int n) {
    VertexWork* work = workBuffer(rc, 0);
    if (!transformWithinLimits(t, record + 2, n, work)) return RecordResult::kNext;
    const uint32_t* shades = record + 2 + 3 * n;
    // Shades beyond the ramp's 256 values are held at its end.
    for (int i = 0; i < n; ++i) work[i].a[0] = shades[i] > 255 ? 255 : int32_t(shades[i]);
    const ScreenPolygon p = projectClipCull(rc, work, workBuffer(rc, 1), n, kShadeAttribute);
    if (p.v) fillSmooth(rc, p.v, p.n, shades[n]);
    return RecordResult::kNext;
}

RecordResult drawTexturedRecord(const RenderContext& rc, const ViewTransform& t, const uint32_t* record, int n) {
    VertexWork* work = workBuffer(rc, 0);
    if (!readTextured(t, record, n, work)) return RecordResult::kNext;
    const ScreenPolygon p = projectClipCull(rc, work, workBuffer(rc, 1), n, kUvAttributes);
    if (p.v) fillTextured(rc, p.v, p.n, record[2 + 4 * n]);
    return RecordResult::kNext;
}

RecordResult drawTexturedZRecord(const RenderContext& rc, const ViewTransform& t, const uint32_t* record, int n) {
    VertexWork* work = workBuffer(rc, 0);
    if (!readTextured(t, record, n, work)) return RecordResult::kNext;
    const ScreenPolygon p = projectClipCull(rc, work, workBuffer(rc, 1), n, kUvAttributes);
    if (p.v && !fillDepthBuffered(rc, p.v, p.n, spanFillerCode(record[0]), record[2 + 4 * n]))
        return RecordResult::kEndScene;
    return RecordResult::kNext;
}

RecordResult drawReflectRecord(const RenderContext& rc, const ViewTransform& t, const uint32_t* record, int n) {
    VertexWork* work = workBuffer(rc, 0);
    if (!transformWithinLimits(t, record + 2, n, work)) return RecordResult::kNext;
    const uint32_t* normals = record + 2 + 3 * n;
    for (int i = 0; i < n; ++i) environmentCoordinates(t, normals + 3 * i, work[i].a[0], work[i].a[1]);
    const ScreenPolygon p = projectClipCull(rc, work, workBuffer(rc, 1), n, kUvAttributes);
    if (p.v && !fillDepthBuffered(rc, p.v, p.n, spanFillerCode(record[0]), record[2 + 6 * n]))
        return RecordResult::kEndScene;
    return RecordResult::kNext;
}

RecordResult drawCompactRecord(const RenderContext& rc, const ViewTransform& t, const uint32_t* record, int n) {
    VertexWork* work = workBuffer(rc, 0);
    // Coordinates are signed 16-bit, two to a word, low half first.
    const uint32_t* packed = record + 2;
    auto coordinate = [packed](int index) {
        const uint32_t word = packed[index / 2];
        return float(int16_t(index % 2 ? word >> 16 : word & 0xFFFF));
    };
    for (int i = 0; i < n; ++i) {
        transformVertex(t, coordinate(3 * i), coordinate(3 * i + 1), coordinate(3 * i + 2), work[i]);
        // A first vertex far behind the viewer rejects the polygon at once;
        // otherwise only the near flag counts, and any near vertex drops it.
        if (i == 0 && work[0].depth <= -707) return RecordResult::kNext;
        if (work[i].depth < kNearLimit) return RecordResult::kNext;
        // Compact polygons have no far flag; depths the ProjectionTable and
        // the 16-bit depth buffer cannot hold drop the polygon.
        if (work[i].depth > 32767) return RecordResult::kNext;
    }
    const uint32_t* uv = packed + (3 * n + 1) / 2;
    for (int i = 0; i < n; ++i) readUv(uv[i], work[i]);
    const ScreenPolygon p = projectClipCull(rc, work, workBuffer(rc, 1), n, kUvAttributes);
    if (p.v && !fillDepthBuffered(rc, p.v, p.n, spanFillerCode(record[0]), uv[n])) return RecordResult::kEndScene;
    return RecordResult::kNext;
}

RecordResult drawLightMapRecord(const RenderContext& rc, const ViewTransform& t, const uint32_t* record, int n) {
    VertexWork* work = workBuffer(rc, 0);
    if (!transformWithinLimits(t, record + 2, n, work)) return RecordResult::kNext;
    const uint32_t* extra = record + 2 + 3 * n;  // per vertex: normal, then uv word
    for (int i = 0; i < n; ++i, extra += 4) {
        readUv(extra[3], work[i]);
        environmentCoordinates(t, extra, work[i].a[2], work[i].a[3]);
    }
    const ScreenPolygon p = projectClipCull(rc, work, workBuffer(rc, 1), n, kLightMapAttributes);
    if (p.v) fillLightMap(rc, p.v, p.n, record[2 + 7 * n]);
    return RecordResult::kNext;
}

RecordResult drawPerspectiveRecord(const RenderContext& rc, const ViewTransform& t, const uint32_t* record,
                                   int n) {
    VertexWork* work = workBuffer(rc, 0);
    VertexWork* spare = workBuffer(rc, 1);
    const uint32_t* points = record + 2;
    const uint32_t* uv = record + 2 + 3 * n;
    const uint32_t trailer = uv[2 * n];
    int nearCount = 0, farCount = 0;
    for (int i = 0; i < n; ++i) {
        transformVertex(t, real(points[3 * i]), real(points[3 * i + 1]), real(points[3 * i + 2]), work[i]);
        work[i].f[0] = real(uv[2 * i]);
        work[i].f[1] = real(uv[2 * i + 1]);
        if (work[i].depth < kNearLimit) ++nearCount;
        else if (work[i].depth > kFarLimit) ++farCount;
    }
    if (nearCount == n || farCount == n) return RecordResult::kNext;
    // With any vertex flagged the polygon is cut at the near depth; vertices
    // beyond the far limit are kept.
    if (nearCount + farCount > 0) {
        n = clipAtNearDepth(work, n, spare, rc.nearDepthInt);
        if (n < 3) return RecordResult::kNext;
        VertexWork* swap = work;
        work = spare;
        spare = swap;
    }
    const ScreenPolygon p = projectClipCull(rc, work, spare, n, kPerspectiveAttributes);
    if (p.v && !keepBackdropPolygon(p.v, p.n, trailer)) fillPerspective(rc, p.v, p.n, trailer);
    return RecordResult::kNext;
}

RecordResult testBoundingVolume(const RenderContext& rc, const ViewTransform& t, const uint32_t* record, int n) {
    if (n == 0) return RecordResult::kNext;
    VertexWork* work = workBuffer(rc, 0);
    const uint32_t* points = record + 2;
    int nearCount = 0;
    for (int i = 0; i < n; ++i, points += 3) {
        transformVertex(t, real(points[0]), real(points[1]), real(points[2]), work[i]);
        if (work[i].depth >= kFarLimit) return RecordResult::kSkipObject;
        if (work[i].depth < kNearLimit) ++nearCount;
    }
    if (nearCount == n) return RecordResult::kSkipObject;
    if (nearCount > 0) return RecordResult::kNext;  // partly near: no screen test
    const float right = rc.viewWidth - 1.0f, bottom = rc.viewHeight - 1.0f;
    int all = 15;
    for (int i = 0; i < n; ++i) {
        const float p = projectionFactor(rc.projectionTable, work[i].depth);
        const float x = work[i].x * p + rc.centreX;
        const float y = work[i].y * p + rc.centreY;
        all &= (x < 0.0f ? 1 : 0) | (x > right ? 2 : 0) | (y < 0.0f ? 4 : 0) | (y > bottom ? 8 : 0);
    }
    return all ? RecordResult::kSkipObject : RecordResult::kNext;
}
