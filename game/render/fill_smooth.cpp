// SmoothZ: the shade interpolated per pixel selects a value of the polygon's
// colour ramp; depth tested and written.
#include "game/render/deferred_backdrop.h"
#include "game/render/fill_routines.h"
#include "game/render/render_context.h"
#include "game/render/span_rows.h"
#include "game/render/texel_source.h"
#include "game/shell/world_state.h"

namespace {

// x, depth, shade per edge.
SpanRow<3> spanTable[kSpanRows];

}  // namespace

void fillSmooth(const RenderContext& rc, const VertexWork* v, int n, uint32_t trailer) {
    // No ramp for this trailer means nothing is drawn.
    const uint16_t* ramp = trailerRamp(rc, trailer);
    if (!ramp) return;
    backdropCoveredByOpaqueFill();
    int top, bottom;
    if (!walkEdges(v, n, spanTable, top, bottom)) return;
    // As in the other depth-tested fills, one middle-row depth step is used for all rows.
    const uint32_t dz = middleRowDepthStep(spanTable, top, bottom);
    const int pitch = rc.framePitch / 2;
    uint64_t pixels = 0;
    for (int y = top; y < bottom; ++y) {
        const SpanRow<3>& row = spanTable[y];
        const int left = row.left.v[0];
        const int length = row.right.v[0] - left;
        if (length <= 0) continue;
        pixels += uint64_t(length);
        // Shade step is the end-to-end difference times the reciprocal of the span length, in
        // 16.16.
        const uint32_t ds = fixedStep(difference(row.right.v[2], row.left.v[2]), kReciprocalTable[size_t(length)]);
        uint32_t z = toFixed(row.left.v[1]);
        uint32_t shade = toFixed(row.left.v[2]);
        uint16_t* pixel = rc.frameBuffer + y * pitch + left;
        int16_t* depth = rc.depthBuffer + y * pitch + left;
        for (int i = 0; i < length; ++i, z += dz, shade += ds) {
            // Only the integer part of the 16.16 depth is compared; a smaller value is nearer.
            const int16_t z16 = int16_t(z >> 16);
            if (z16 < depth[i]) {
                depth[i] = z16;
                // Vertex shades arrive held at 255 or less by drawSmoothRecord.
                pixel[i] = ramp[integerPart(shade)];
            }
        }
    }
    // Counts whole span lengths, including pixels the depth test rejected.
    world.renderStats.pixelsDrawn += pixels;
}
