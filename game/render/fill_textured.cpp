// Textured8 and Textured16: affine 8-bit texels through the colour table in
// front of the slot's current frame, written over without a depth test.
#include "game/render/deferred_backdrop.h"
#include "game/render/fill_routines.h"
#include "game/render/render_context.h"
#include "game/render/span_rows.h"
#include "game/render/texel_source.h"
#include "game/shell/world_state.h"
#include "game/world/texture_slot.h"

namespace {

// x, depth (unused), u, v per edge.
SpanRow<4> spanTable[kSpanRows];

}  // namespace

void fillTextured(const RenderContext& rc, const VertexWork* v, int n, uint32_t trailer) {
    const TextureSlot* slot = trailerTexture(trailer);
    if (!slot || !slot->pixels) return;
    const uint8_t* texels = slot->pixels;
    const int shift = affineRowShift(*slot);
    if (!texelsReachable(texels, shift, 1, integerBounds(v, n, 0)) || !heapHolds(texels - 512, 512, 2)) return;
    const uint16_t* colours = reinterpret_cast<const uint16_t*>(texels - 512);
    drawKeptBackdrop(rc);  // written over without a depth test
    int top, bottom;
    if (!walkEdges(v, n, spanTable, top, bottom)) return;
    const int pitch = rc.framePitch / 2;
    uint64_t pixels = 0;
    for (int y = top; y < bottom; ++y) {
        AffineSpan span;
        if (!affineSpan(spanTable[y], span)) continue;
        pixels += uint64_t(span.length);
        uint32_t u = span.u, w = span.v;
        uint16_t* pixel = rc.frameBuffer + y * pitch + span.left;
        for (int i = 0; i < span.length; ++i, u += span.du, w += span.dv)
            pixel[i] = colours[texels[(integerPart(w) << shift) + integerPart(u)]];
    }
    world.renderStats.pixelsDrawn += pixels;
}
