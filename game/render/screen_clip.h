// Projection of view-space vertices onto the screen, clipping against the
// view rectangle and the back-face test, shared by every drawing path.
#pragma once

#include "game/render/vertex_work.h"

struct RenderContext;

// What the clipper carries besides position and depth: `integers` integer
// attributes a[0..] (rounded when interpolated) and, for the perspective
// path, the three reals f[0..2].
struct VertexAttributes {
    int integers;
    bool perspective;
};

struct ScreenPolygon {
    const VertexWork* v;  // null when nothing is left to draw
    int n;
};

// Projects the n vertices of `work` with the ProjectionTable (depth indices
// above 32767 are clamped to the table's last entry), skips the polygon when
// every vertex lies beyond one edge of the view, clips it against the left,
// right, top and bottom edges (using `spare` as the second buffer), rounds
// the screen coordinates and culls it unless the first three vertices run
// counter-clockwise on the screen. For the perspective path f[0] and f[1]
// hold u and v on entry and u/z, v/z, 1/z (scaled by the focal length) on
// return.
ScreenPolygon projectClipCull(const RenderContext& rc, VertexWork* work, VertexWork* spare, int n,
                              VertexAttributes attributes);

// The projection factor for an integer depth, with the index kept inside the
// table.
inline float projectionFactor(const float* table, int32_t depth) {
    if (depth < 0) depth = 0;
    if (depth > 32767) depth = 32767;
    return table[depth];
}
