// The depth-buffered set-up and its span fillers: palettized, keyed,
// 32-bit translucent, darken, lighten and merge.
#include <cstring>

#include "game/render/deferred_backdrop.h"
#include "game/render/fill_routines.h"
#include "game/render/polygon_codes.h"
#include "game/render/render_context.h"
#include "game/render/span_rows.h"
#include "game/render/spread_blend.h"
#include "game/render/texel_source.h"
#include "game/shell/world_state.h"
#include "game/world/texture_slot.h"

namespace {

// x, depth, u, v per edge.
SpanRow<4> spanTable[kSpanRows];

// Fills rows top .. bottom - 1, pixels x left .. x right - 1. The pixel
// operation runs only where the depth test passes; it decides itself whether
// to write the depth.
template <typename PixelOp>
void fillRows(const FillTarget& target, int top, int bottom, uint32_t depthStep, PixelOp op) {
    uint64_t pixels = 0;
    for (int y = top; y < bottom; ++y) {
        const SpanRow<4>& row = spanTable[y];
        const int left = row.left.v[0];
        const int length = row.right.v[0] - left;
        if (length <= 0) continue;
        pixels += uint64_t(length);
        const int32_t reciprocal = kReciprocalTable[size_t(length)];
        const uint32_t du = fixedStep(difference(row.right.v[2], row.left.v[2]), reciprocal);
        const uint32_t dv = fixedStep(difference(row.right.v[3], row.left.v[3]), reciprocal);
        uint32_t z = toFixed(row.left.v[1]);
        uint32_t u = toFixed(row.left.v[2]);
        uint32_t v = toFixed(row.left.v[3]);
        uint16_t* pixel = target.frame + y * target.pitch + left;
        int16_t* depth = target.depth + y * target.pitch + left;
        for (int i = 0; i < length; ++i, z += depthStep, u += du, v += dv) {
            const int16_t z16 = int16_t(z >> 16);
            if (z16 < depth[i]) op(pixel[i], depth[i], z16, integerPart(u), integerPart(v));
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
        case kFillPalette: {
            const uint16_t* colours = reinterpret_cast<const uint16_t*>(t.table);
            fillRows(target, top, bottom, dz, [=](uint16_t& pixel, int16_t& depth, int16_t z, int32_t u, int32_t w) {
                depth = z;
                pixel = colours[texels[(w << shift) + u]];
            });
            break;
        }
        case kFillPaletteKeyed: {
            const uint16_t* colours = reinterpret_cast<const uint16_t*>(t.table);
            fillRows(target, top, bottom, dz, [=](uint16_t& pixel, int16_t& depth, int16_t z, int32_t u, int32_t w) {
                const uint16_t colour = colours[texels[(w << shift) + u]];
                if (colour == 0) return;
                depth = z;
                pixel = colour;
            });
            break;
        }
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
