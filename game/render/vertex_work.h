// VertexWork: one polygon vertex on its way from model space to the screen,
// and the view transform of the object being drawn.
#pragma once

#include <cstdint>

#include "game/render/render_math.h"

struct VertexWork {
    float x, y;        // view X and Y; screen x and y (reals) after projection
    int32_t sx, sy;    // screen x and y rounded
    int32_t depth;     // integer depth
    int32_t a[4];      // integer attributes: u, v (or the shade), light-map u, v
    float f[3];        // perspective path: u, v, then u/z, v/z, 1/z after projection
};

// The vertex work area holds two buffers of this many vertices; clipping
// moves a polygon from one to the other.
constexpr int kVertexWorkCapacity = 320;

// An object's model-to-view transform (matrix row-major, then position).
struct ViewTransform {
    float m[9];
    float p[3];
};

// view X = m0 x + m1 y + m2 z + p0; view Y = -(m3 x + m4 y + m5 z + p1);
// depth = -(m6 x + m7 y + m8 z + p2), rounded to the nearest integer.
inline void transformVertex(const ViewTransform& t, float x, float y, float z, VertexWork& v) {
    v.x = t.m[0] * x + t.m[1] * y + t.m[2] * z + t.p[0];
    v.y = -(t.m[3] * x + t.m[4] * y + t.m[5] * z + t.p[1]);
    const float depth = -(t.m[6] * x + t.m[7] * y + t.m[8] * z + t.p[2]);
    v.depth = roundToInt(depth);
}
