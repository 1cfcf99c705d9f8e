// What a fill routine reads besides the polygon: the texture slot or colour
// ramp that the linking pass put into a record's trailer, and the check that
// every texel, colour table and blend pair a polygon can reach lies inside
// the texture heap.
#pragma once

#include <cstddef>
#include <cstdint>

#include "game/render/vertex_work.h"

struct RenderContext;
struct TextureSlot;

// After linking, a textured record's trailer is a TextureTable slot number;
// null when it is outside the table.
const TextureSlot* trailerTexture(uint32_t trailer);
// A SmoothZ record's trailer is the byte offset of its ramp's 256 values
// from the colour-ramp area (ramp k at k x 1040 + 16); null when it is not
// the offset of one of the 64 ramps.
const uint16_t* trailerRamp(const RenderContext& rc, uint32_t trailer);

// Row shifts: the affine routines support rows of 64 to 1024 bytes (shift
// 6..10), the perspective routine rows of 256, 512 or 1024 bytes (a smaller
// row is addressed as 256 bytes).
int affineRowShift(const TextureSlot& slot);
int perspectiveRowShift(const TextureSlot& slot);

// The range of two integer attributes a[first], a[first + 1] over a polygon.
struct TexelBounds {
    int32_t uMin, uMax, vMin, vMax;
};
TexelBounds integerBounds(const VertexWork* v, int n, int first);

// True when `bytes` bytes from p lie in the texture heap and p is aligned to
// `alignment`.
bool heapHolds(const uint8_t* p, size_t bytes, size_t alignment);
// True when every texel the fill can reach for u and v within the bounds,
// texels + (v << shift) + u x bytesPerTexel with a margin for the rounding
// of the interpolation, lies in the texture heap's block (the heap and its
// guard bands). Coordinates beyond +-16383 are refused so that 16.16 values
// cannot wrap.
bool texelsReachable(const uint8_t* texels, int shift, int bytesPerTexel, const TexelBounds& bounds);
