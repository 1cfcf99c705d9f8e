// The depth-buffered set-up and its span fillers: palettized, keyed,
// 32-bit translucent, darken, lighten and merge.
#include <cstring>

#include "game/render/deferred_backdrop.h"
#include "game/render/fill_routines.h"
#include "game/render/polygon_codes.h"
#include "game/render/render_context.h"
#include "game/render/span_rows.h"
#include "game/render/spread_blend.h"
#include "game/render/texel_lanes.h"
#include "game/render/texel_source.h"
#include "game/shell/world_state.h"
#include "game/world/texture_slot.h"

namespace {

// x, depth, u, v per edge.
SpanRow<4> spanTable[kSpanRows];

// One row of a depth-buffered fill: its span, the depth at the left end in
// 16.16, and the pixels and depths it covers. False for an empty row.
struct DepthRow {
    AffineSpan span;
    uint32_t z;
    uint16_t* pixel;
    int16_t* depth;
};
bool depthRow(const FillTarget& target, int y, DepthRow& row) {
    if (!affineSpan(spanTable[y], row.span)) return false;
    row.z = toFixed(spanTable[y].left.v[1]);
    row.pixel = target.frame + y * target.pitch + row.span.left;
    row.depth = target.depth + y * target.pitch + row.span.left;
    return true;
}

// Fills rows top .. bottom - 1, pixels x left .. x right - 1. The pixel
// operation runs only where the depth test passes; it decides itself whether
// to write the depth.
template <typename PixelOp>
void fillRows(const FillTarget& target, int top, int bottom, uint32_t depthStep, PixelOp op) {
    uint64_t pixels = 0;
    for (int y = top; y < bottom; ++y) {
        DepthRow row;
        if (!depthRow(target, y, row)) continue;
        const int length = row.span.length;
        pixels += uint64_t(length);
        const uint32_t du = row.span.du, dv = row.span.dv;
        uint32_t z = row.z, u = row.span.u, v = row.span.v;
        uint16_t* pixel = row.pixel;
        int16_t* depth = row.depth;
        for (int i = 0; i < length; ++i, z += depthStep, u += du, v += dv) {
            const int16_t z16 = int16_t(z >> 16);
            if (z16 < depth[i]) op(pixel[i], depth[i], z16, integerPart(u), integerPart(v));
        }
    }
    world.renderStats.pixelsDrawn += pixels;
}

// The palette fillers, eight pixels at a time where the build has SSE2: the
// eight depths are tested at once, the eight texels looked up one by one,
// and depth and pixel written through the test's mask. The same values as
// the pixel-by-pixel loop, which takes the rest of each span. `keyed`:
// colour 0 writes neither pixel nor depth.
template <bool keyed>
void fillPaletteRows(const FillTarget& target, int top, int bottom, uint32_t depthStep, const uint8_t* texels,
                     int shift, const uint16_t* colours) {
    uint64_t pixels = 0;
    for (int y = top; y < bottom; ++y) {
        DepthRow row;
        if (!depthRow(target, y, row)) continue;
        const int length = row.span.length;
        pixels += uint64_t(length);
        const uint32_t du = row.span.du, dv = row.span.dv;
        uint32_t z = row.z, u = row.span.u, v = row.span.v;
        uint16_t* pixel = row.pixel;
        int16_t* depth = row.depth;
        int i = 0;
#if defined(__SSE2__)
        if (length >= 8) {
            __m128i zLow, zHigh, uLow, uHigh, vLow, vHigh;
            stepLanes(z, depthStep, zLow, zHigh);
            stepLanes(u, du, uLow, uHigh);
            stepLanes(v, dv, vLow, vHigh);
            const __m128i zStep = _mm_set1_epi32(int32_t(8 * depthStep));
            const __m128i uStep = _mm_set1_epi32(int32_t(8 * du));
            const __m128i vStep = _mm_set1_epi32(int32_t(8 * dv));
            const __m128i rowShift = _mm_cvtsi32_si128(shift);
            alignas(16) int32_t index[8];
            alignas(16) uint16_t colour[8];
            for (; i + 8 <= length; i += 8) {
                // The whole part of z is a 16-bit value: packing cannot saturate.
                const __m128i z16 = _mm_packs_epi32(_mm_srai_epi32(zLow, 16), _mm_srai_epi32(zHigh, 16));
                const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(depth + i));
                __m128i pass = _mm_cmplt_epi16(z16, d);
                const int passed = _mm_movemask_epi8(pass);
                if (passed != 0) texelOffsets(uLow, uHigh, vLow, vHigh, rowShift, index);
                if (!keyed && passed == 0xFFFF) {
                    // All eight in front, the common case on fresh ground:
                    // nothing under them to keep.
                    for (int k = 0; k < 8; ++k) pixel[i + k] = colours[texels[index[k]]];
                    _mm_storeu_si128(reinterpret_cast<__m128i*>(depth + i), z16);
                } else if (passed != 0) {
                    for (int k = 0; k < 8; ++k) colour[k] = colours[texels[index[k]]];
                    const __m128i c = _mm_load_si128(reinterpret_cast<const __m128i*>(colour));
                    if constexpr (keyed) pass = _mm_andnot_si128(_mm_cmpeq_epi16(c, _mm_setzero_si128()), pass);
                    const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixel + i));
                    _mm_storeu_si128(reinterpret_cast<__m128i*>(depth + i),
                                     _mm_or_si128(_mm_and_si128(pass, z16), _mm_andnot_si128(pass, d)));
                    _mm_storeu_si128(reinterpret_cast<__m128i*>(pixel + i),
                                     _mm_or_si128(_mm_and_si128(pass, c), _mm_andnot_si128(pass, p)));
                }
                zLow = _mm_add_epi32(zLow, zStep);
                zHigh = _mm_add_epi32(zHigh, zStep);
                uLow = _mm_add_epi32(uLow, uStep);
                uHigh = _mm_add_epi32(uHigh, uStep);
                vLow = _mm_add_epi32(vLow, vStep);
                vHigh = _mm_add_epi32(vHigh, vStep);
            }
            z += depthStep * uint32_t(i);
            u += du * uint32_t(i);
            v += dv * uint32_t(i);
        }
#endif
        for (; i < length; ++i, z += depthStep, u += du, v += dv) {
            const int16_t z16 = int16_t(z >> 16);
            if (z16 >= depth[i]) continue;
            const uint16_t colour = colours[texels[(integerPart(v) << shift) + integerPart(u)]];
            if (keyed && colour == 0) continue;
            depth[i] = z16;
            pixel[i] = colour;
        }
    }
    world.renderStats.pixelsDrawn += pixels;
}

// The texels, tables and row shift of one polygon; null texels when the
// polygon could read outside the texture heap.
struct Texture {
    const uint8_t* texels = nullptr;
    const uint8_t* table = nullptr;  // colour table or merge pairs
    int shift = 0;
};

Texture resolve(const VertexWork* v, int n, uint32_t trailer, int bytesPerTexel, size_t tableBytes) {
    const TextureSlot* slot = trailerTexture(trailer);
    if (!slot || !slot->pixels) return {};
    Texture t;
    t.shift = affineRowShift(*slot);
    if (!texelsReachable(slot->pixels, t.shift, bytesPerTexel, integerBounds(v, n, 0))) return {};
    if (tableBytes) {
        // Colour tables and merge pairs lie in front of the slot's first frame.
        const size_t alignment = tableBytes == 512 ? 2 : 4;  // 16-bit colours or 32-bit pairs
        if (!slot->base || !heapHolds(slot->base - tableBytes, tableBytes, alignment)) return {};
        t.table = slot->base - tableBytes;
    }
    t.texels = slot->pixels;
    return t;
}

}  // namespace

bool fillDepthBuffered(const RenderContext& rc, const VertexWork* v, int n, uint8_t filler, uint32_t trailer) {
    // What each filler reads: bytes per texel, and the table in front of the
    // first frame (a colour table, or the merge pairs).
    int bytesPerTexel = 1;
    size_t tableBytes = 0;
    switch (filler) {
        case kFillNothing: return true;
        case kFillPalette:
        case kFillPaletteKeyed:
            tableBytes = 512;
            backdropCoveredByOpaqueFill();
            break;
        case kFillTranslucent32: bytesPerTexel = 4; break;
        case kFillDarken:
        case kFillLighten: break;
        case kFillMerge: tableBytes = 2048; break;
        default: {
            // No routine: reaching it with a polygon that has rows ends the
            // frame's drawing.
            int top, bottom;
            return !walkEdges(v, n, spanTable, top, bottom);
        }
    }
    // The blends read the pixels under them: the kept backdrop goes first.
    if (bytesPerTexel == 4 || tableBytes != 512) drawKeptBackdrop(rc);
    const Texture t = resolve(v, n, trailer, bytesPerTexel, tableBytes);
    if (!t.texels) return true;
    int top, bottom;
    if (!walkEdges(v, n, spanTable, top, bottom)) return true;
    const FillTarget target{rc.frameBuffer, rc.depthBuffer, rc.framePitch / 2};
    const uint32_t dz = middleRowDepthStep(spanTable, top, bottom);
    const uint8_t* texels = t.texels;
    const int shift = t.shift;

    switch (filler) {
        case kFillPalette:
            fillPaletteRows<false>(target, top, bottom, dz, texels, shift, reinterpret_cast<const uint16_t*>(t.table));
            break;
        case kFillPaletteKeyed:
            fillPaletteRows<true>(target, top, bottom, dz, texels, shift, reinterpret_cast<const uint16_t*>(t.table));
            break;
        case kFillTranslucent32: {
            const uint32_t* texels32 = reinterpret_cast<const uint32_t*>(texels);
            const int shift32 = shift - 2;  // rows counted in 32-bit texels
            fillRows(target, top, bottom, dz, [=](uint16_t& pixel, int16_t&, int16_t, int32_t u, int32_t w) {
                pixel = translucentPixel(pixel, texels32[(w << shift32) + u]);
            });
            break;
        }
        case kFillDarken:
            fillRows(target, top, bottom, dz, [=](uint16_t& pixel, int16_t&, int16_t, int32_t u, int32_t w) {
                pixel = scalePixel(pixel, texels[(w << shift) + u], kSpreadMask);
            });
            break;
        case kFillLighten:
            fillRows(target, top, bottom, dz, [=](uint16_t& pixel, int16_t&, int16_t, int32_t u, int32_t w) {
                pixel = lightenPixel(pixel, texels[(w << shift) + u]);
            });
            break;
        case kFillMerge: {
            const uint32_t* pairs = reinterpret_cast<const uint32_t*>(t.table);
            fillRows(target, top, bottom, dz, [=](uint16_t& pixel, int16_t&, int16_t, int32_t u, int32_t w) {
                const uint32_t* pair = pairs + 2 * texels[(w << shift) + u];
                pixel = mergePixel(pixel, pair[0], pair[1]);
            });
            break;
        }
    }
    return true;
}
