// The polygon fill routines. Each takes a clipped, front-facing polygon in
// screen coordinates (VertexWork sx, sy, depth and the routine's attributes),
// walks its edges into the SpanTable and fills the rows' spans into the
// render context's frame buffer, with or without its depth buffer.
#pragma once

#include <cstdint>

#include "game/render/vertex_work.h"

struct RenderContext;

// The depth-buffered set-up (Textured8Z family, Reflect, Compact and the
// sorted polygons): attributes u = a[0], v = a[1]; `filler` is byte 1 of the
// polyCode. Returns false when that byte names no routine, which ends the
// frame's drawing.
bool fillDepthBuffered(const RenderContext& rc, const VertexWork* v, int n, uint8_t filler, uint32_t trailer);
// SmoothZ: shade a[0] into the colour ramp, depth tested and written.
void fillSmooth(const RenderContext& rc, const VertexWork* v, int n, uint32_t trailer);
// Textured8 and Textured16: 8-bit texels through the colour table in front
// of the current frame, no depth test or write.
void fillTextured(const RenderContext& rc, const VertexWork* v, int n, uint32_t trailer);
// Textured8PP: f[0..2] hold u/z, v/z and 1/z; no depth test or write.
void fillPerspective(const RenderContext& rc, const VertexWork* v, int n, uint32_t trailer);
// The same, writing only the pixels whose depth is still the clear value:
// the kept backdrop's polygons.
void fillPerspectiveWhereClear(const RenderContext& rc, const VertexWork* v, int n, uint32_t trailer);
// TRHLight16Z: 16-bit texels at (a[0], a[1]) lit by the reflectance map at
// (a[2], a[3]); depth tested and written.
void fillLightMap(const RenderContext& rc, const VertexWork* v, int n, uint32_t trailer);
