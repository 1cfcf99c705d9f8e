// TRHLight16Z: 16-bit texels lit per pixel from the slot's reflectance map
// (rows of 256 8-bit values, read at the environment coordinates of the
// vertex normals); depth tested and written.
#include "game/render/deferred_backdrop.h"
#include "game/render/fill_routines.h"
#include "game/render/render_context.h"
#include "game/render/span_rows.h"
#include "game/render/spread_blend.h"
#include "game/render/texel_source.h"
#include "game/shell/world_state.h"
#include "game/world/texture_slot.h"

namespace {

// x, depth, u, v, light u, light v per edge.
SpanRow<6> spanTable[kSpanRows];

// Reflectance rows are 256 bytes wide, so a light texel sits at (light v << 8) + light u.
constexpr int kLightRowShift = 8;

}  // namespace

// Draws nothing when the slot, its texels or its reflectance map are missing, or when either
// coordinate range falls outside its texels.
void fillLightMap(const RenderContext& rc, const VertexWork* v, int n, uint32_t trailer) {
    const TextureSlot* slot = trailerTexture(trailer);
    if (!slot || !slot->pixels || !slot->reflectancePixels) return;
    // Texel index is (v << shift) + u, one shift less than the slot's affine row shift.
    const int shift = affineRowShift(*slot) - 1;  // in 16-bit texels
    const uint16_t* texels = reinterpret_cast<const uint16_t*>(slot->pixels);
    const uint8_t* light = slot->reflectancePixels;
    // Bounds are taken from attributes 0 and 1 (u, v) for the texels and from 2 and 3 (light u, v)
    // for the map; the polygon is dropped before any pixel or depth is touched.
    if (!texelsReachable(slot->pixels, shift + 1, 2, integerBounds(v, n, 0)) ||
        !texelsReachable(light, kLightRowShift, 1, integerBounds(v, n, 2)))
        return;
    backdropCoveredByOpaqueFill();
    int top, bottom;
    if (!walkEdges(v, n, spanTable, top, bottom)) return;
    // One depth step, taken from the middle row, serves every row.
    const uint32_t dz = middleRowDepthStep(spanTable, top, bottom);
    const int pitch = rc.framePitch / 2;
    uint64_t pixels = 0;
    for (int y = top; y < bottom; ++y) {
        const SpanRow<6>& row = spanTable[y];
        const int left = row.left.v[0];
        const int length = row.right.v[0] - left;
        if (length <= 0) continue;
        pixels += uint64_t(length);
        const int32_t reciprocal = kReciprocalTable[size_t(length)];
        uint32_t step[4], value[4];
        for (int k = 0; k < 4; ++k) {
            // k runs over u, v, light u and light v, held in v[2] to v[5].
            step[k] = fixedStep(difference(row.right.v[k + 2], row.left.v[k + 2]), reciprocal);
            value[k] = toFixed(row.left.v[k + 2]);
        }
        uint32_t z = toFixed(row.left.v[1]);
        uint16_t* pixel = rc.frameBuffer + y * pitch + left;
        int16_t* depth = rc.depthBuffer + y * pitch + left;
        for (int i = 0; i < length; ++i, z += dz) {
            const int16_t z16 = int16_t(z >> 16);
            // Smaller depth is nearer; on equal depth the pixel already there stays.
            if (z16 < depth[i]) {
                depth[i] = z16;
                const uint16_t texel = texels[(integerPart(value[1]) << shift) + integerPart(value[0])];
                const uint8_t l = light[(integerPart(value[3]) << kLightRowShift) + integerPart(value[2])];
                pixel[i] = lightMapPixel(texel, l);
            }
            // All four coordinates step for every pixel, drawn or not, so they stay in line with
            // i.
            for (int k = 0; k < 4; ++k) value[k] += step[k];
        }
    }
    // Counts whole span lengths, including pixels that failed the depth test.
    world.renderStats.pixelsDrawn += pixels;
}
