// Projection, Sutherland-Hodgman clipping against the view rectangle, and the
// back-face test.
#include "game/render/screen_clip.h"

#include "game/render/render_context.h"

namespace {

enum Outcode : int { kLeft = 1, kRight = 2, kTop = 4, kBottom = 8 };

int outcode(const VertexWork& v, float right, float bottom) {
    int code = 0;
    if (v.x < 0.0f) code |= kLeft;
    if (v.x > right) code |= kRight;
    if (v.y < 0.0f) code |= kTop;
    if (v.y > bottom) code |= kBottom;
    return code;
}

// The point where the edge from `in` (inside) to `out` (outside) meets the
// clip line. Interpolating always from the inside end gives a shared edge of
// two polygons the same point.
void intersect(const VertexWork& in, const VertexWork& out, bool vertical, float line,
               VertexAttributes attributes, VertexWork& result) {
    const float t = vertical ? (line - in.x) / (out.x - in.x) : (line - in.y) / (out.y - in.y);
    if (vertical) {
        result.x = line;
        result.y = in.y + t * (out.y - in.y);
    } else {
        result.x = in.x + t * (out.x - in.x);
        result.y = line;
    }
    result.depth = roundToInt(float(in.depth) + t * (float(out.depth) - float(in.depth)));
    for (int k = 0; k < attributes.integers; ++k)
        result.a[k] = roundToInt(float(in.a[k]) + t * (float(out.a[k]) - float(in.a[k])));
    if (attributes.perspective)
        for (int k = 0; k < 3; ++k) result.f[k] = in.f[k] + t * (out.f[k] - in.f[k]);
}

bool inside(const VertexWork& v, int edge, float right, float bottom) {
    switch (edge) {
        case kLeft: return v.x >= 0.0f;
        case kRight: return v.x <= right;
        case kTop: return v.y >= 0.0f;
        default: return v.y <= bottom;
    }
}

// Clips `in` against one edge into `out`; returns the new count, or -1 when
// the result would not fit the buffer.
int clipEdge(const VertexWork* in, int n, VertexWork* out, int edge, float right, float bottom,
             VertexAttributes attributes) {
    const bool vertical = edge == kLeft || edge == kRight;
    const float line = edge == kLeft || edge == kTop ? 0.0f : edge == kRight ? right : bottom;
    int count = 0;
    for (int i = 0; i < n; ++i) {
        const VertexWork& a = in[i];
        const VertexWork& b = in[i + 1 == n ? 0 : i + 1];
        const bool aIn = inside(a, edge, right, bottom);
        const bool bIn = inside(b, edge, right, bottom);
        if (count + 2 > kVertexWorkCapacity) return -1;
        if (aIn) out[count++] = a;
        if (aIn != bIn) intersect(aIn ? a : b, aIn ? b : a, vertical, line, attributes, out[count++]);
    }
    return count;
}

}  // namespace

ScreenPolygon projectClipCull(const RenderContext& rc, VertexWork* work, VertexWork* spare, int n,
                              VertexAttributes attributes) {
    const float* table = rc.projectionTable;
    const float right = rc.viewWidth - 1.0f;
    const float bottom = rc.viewHeight - 1.0f;
    int all = kLeft | kRight | kTop | kBottom, any = 0;
    for (int i = 0; i < n; ++i) {
        VertexWork& v = work[i];
        const float p = projectionFactor(table, v.depth);
        v.x = v.x * p + rc.centreX;
        v.y = v.y * p + rc.centreY;
        if (attributes.perspective) {
            v.f[0] *= p;
            v.f[1] *= p;
            v.f[2] = p;
        }
        const int code = outcode(v, right, bottom);
        all &= code;
        any |= code;
    }
    if (all) return {nullptr, 0};

    VertexWork* current = work;
    VertexWork* other = spare;
    for (int edge = kLeft; edge <= kBottom; edge <<= 1) {
        if (!(any & edge)) continue;
        n = clipEdge(current, n, other, edge, right, bottom, attributes);
        if (n < 3) return {nullptr, 0};
        VertexWork* swap = current;
        current = other;
        other = swap;
    }

    // Every vertex now lies on the view; anything else (a NaN from the data)
    // drops the polygon.
    const uint32_t width = uint32_t(rc.viewWidthInt), height = uint32_t(rc.viewHeightInt);
    for (int i = 0; i < n; ++i) {
        VertexWork& v = current[i];
        v.sx = roundToInt(v.x);
        v.sy = roundToInt(v.y);
        if (uint32_t(v.sx) >= width || uint32_t(v.sy) >= height) return {nullptr, 0};
    }

    // Front faces run counter-clockwise with y growing downwards; the kept
    // reals decide, so that two clipped corners that round to one pixel do
    // not cull a visible polygon. Equal values are culled.
    const VertexWork& v0 = current[0];
    const VertexWork& v1 = current[1];
    const VertexWork& v2 = current[2];
    if (!((v1.x - v0.x) * (v2.y - v0.y) < (v2.x - v0.x) * (v1.y - v0.y))) return {nullptr, 0};
    return {current, n};
}
