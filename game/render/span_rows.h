// SpanTable: per screen row the left and right edge of the polygon being
// filled, and the edge walker that writes it.
#pragma once

#include <cstdint>

#include "game/render/render_math.h"
#include "game/render/vertex_work.h"

constexpr int kSpanRows = 1024;

// The depth buffer's value after the clear at the start of a frame; a depth
// written by a fill is always less.
constexpr int16_t kClearDepth = 0x7FFF;

// One edge of one row: v[0] is x, v[1] the depth, v[2..] the attributes.
template <int N>
struct SpanSide {
    int32_t v[N];
};

template <int N>
struct SpanRow {
    SpanSide<N> left, right;
};

template <int N>
inline void edgeValues(const VertexWork& vertex, int32_t (&out)[N]) {
    out[0] = vertex.sx;
    if constexpr (N > 1) out[1] = vertex.depth;
    for (int k = 2; k < N; ++k) out[k] = vertex.a[k - 2];
}

// Walks the closed polygon's edges into `rows`. An edge running down the
// screen writes the left sides of its rows, one running up the right sides,
// both ends included; values start at the upper vertex in 16.16 plus one half
// and step by the difference times the ReciprocalTable entry of the row
// count. Returns false when every edge is horizontal. `top` and `bottom` are
// the first and last rows the vertices touch.
template <int N>
bool walkEdges(const VertexWork* vertices, int n, SpanRow<N>* rows, int& top, int& bottom) {
    top = kSpanRows;
    bottom = 0;
    bool walked = false;
    for (int i = 0; i < n; ++i) {
        const VertexWork& a = vertices[i];
        const VertexWork& b = vertices[i + 1 == n ? 0 : i + 1];
        if (a.sy < top) top = a.sy;
        if (a.sy > bottom) bottom = a.sy;
        if (a.sy == b.sy) continue;
        walked = true;
        const bool down = b.sy > a.sy;
        const VertexWork& upper = down ? a : b;
        const VertexWork& lower = down ? b : a;
        const int32_t reciprocal = kReciprocalTable[size_t(lower.sy - upper.sy)];
        int32_t start[N], end[N];
        edgeValues(upper, start);
        edgeValues(lower, end);
        uint32_t value[N], step[N];
        for (int k = 0; k < N; ++k) {
            value[k] = toFixed(start[k]);
            step[k] = fixedStep(difference(end[k], start[k]), reciprocal);
        }
        SpanRow<N>* row = rows + upper.sy;
        for (int y = upper.sy; y <= lower.sy; ++y, ++row) {
            SpanSide<N>& side = down ? row->left : row->right;
            for (int k = 0; k < N; ++k) {
                side.v[k] = integerPart(value[k]);
                value[k] += step[k];
            }
        }
    }
    return walked;
}

// The depth step across a row, computed once per polygon from its middle row:
// (depth right - depth left, as signed 16-bit) x ReciprocalTable[x right - x
// left], with a negative count taken as 0.
template <int N>
uint32_t middleRowDepthStep(const SpanRow<N>* rows, int top, int bottom) {
    const SpanRow<N>& middle = rows[top + ((bottom - top) & ~1) / 2];
    int count = middle.right.v[0] - middle.left.v[0];
    if (count < 0) count = 0;
    return fixedStep(int16_t(difference(middle.right.v[1], middle.left.v[1])), kReciprocalTable[size_t(count)]);
}

// One row of an affine fill (x, depth, u, v per edge): where its span
// starts, how long it is, and u and v in 16.16 at the left end with their
// steps across it (the difference over the span times the ReciprocalTable
// entry of its length). False for an empty row.
struct AffineSpan {
    int left, length;
    uint32_t u, v, du, dv;
};
inline bool affineSpan(const SpanRow<4>& row, AffineSpan& s) {
    s.left = row.left.v[0];
    s.length = row.right.v[0] - s.left;
    if (s.length <= 0) return false;
    const int32_t reciprocal = kReciprocalTable[size_t(s.length)];
    s.du = fixedStep(difference(row.right.v[2], row.left.v[2]), reciprocal);
    s.dv = fixedStep(difference(row.right.v[3], row.left.v[3]), reciprocal);
    s.u = toFixed(row.left.v[2]);
    s.v = toFixed(row.left.v[3]);
    return true;
}

// Where the fill routines write: the frame buffer and the depth buffer share
// one pitch, counted here in pixels.
struct FillTarget {
    uint16_t* frame;
    int16_t* depth;
    int pitch;
};
