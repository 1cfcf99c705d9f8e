// Textured8PP: u/z, v/z and 1/z interpolated along the edges; at both ends of
// each span u and v are found by division and stepped linearly across it;
// 8-bit texels through the colour table in front of the current frame, no
// depth test or write.
#include <cmath>

#include "game/render/fill_routines.h"
#include "game/render/render_context.h"
#include "game/render/span_rows.h"
#include "game/render/texel_source.h"
#include "game/shell/world_state.h"
#include "game/world/texture_slot.h"

namespace {

struct PerspectiveSide {
    int32_t x;
    float uz, vz, w;
};
struct PerspectiveRow {
    PerspectiveSide left, right;
};
PerspectiveRow spanTable[kSpanRows];

bool walkPerspectiveEdges(const VertexWork* vertices, int n, int& top, int& bottom) {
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
        const size_t rows = size_t(lower.sy - upper.sy);
        uint32_t x = toFixed(upper.sx);
        const uint32_t dx = fixedStep(difference(lower.sx, upper.sx), kReciprocalTable[rows]);
        const float r = kRealReciprocalTable[rows];
        float f[3], df[3];
        for (int k = 0; k < 3; ++k) {
            f[k] = upper.f[k];
            df[k] = (lower.f[k] - upper.f[k]) * r;
        }
        for (int y = upper.sy; y <= lower.sy; ++y) {
            PerspectiveSide& side = down ? spanTable[y].left : spanTable[y].right;
            side = {integerPart(x), f[0], f[1], f[2]};
            x += dx;
            for (int k = 0; k < 3; ++k) f[k] += df[k];
        }
    }
    return walked;
}

constexpr float kCoordinateLimit = 16383.0f;

// The u, v range of the polygon, recovered from u/z, v/z and 1/z; false for
// coordinates out of range (or not numbers).
bool realBounds(const VertexWork* v, int n, TexelBounds& b) {
    for (int i = 0; i < n; ++i) {
        const float u = v[i].f[0] / v[i].f[2];
        const float w = v[i].f[1] / v[i].f[2];
        if (!(u >= -kCoordinateLimit && u <= kCoordinateLimit && w >= -kCoordinateLimit && w <= kCoordinateLimit))
            return false;
        const int32_t iu = int32_t(std::floor(u)), iv = int32_t(std::floor(w));
        if (i == 0) b = {iu, iu + 1, iv, iv + 1};
        if (iu < b.uMin) b.uMin = iu;
        if (iu + 1 > b.uMax) b.uMax = iu + 1;
        if (iv < b.vMin) b.vMin = iv;
        if (iv + 1 > b.vMax) b.vMax = iv + 1;
    }
    return true;
}

}  // namespace

void fillPerspective(const RenderContext& rc, const VertexWork* v, int n, uint32_t trailer) {
    const TextureSlot* slot = trailerTexture(trailer);
    if (!slot || !slot->pixels) return;
    const uint8_t* texels = slot->pixels;
    const int shift = perspectiveRowShift(*slot);
    TexelBounds bounds;
    if (!realBounds(v, n, bounds) || !texelsReachable(texels, shift, 1, bounds) ||
        !heapHolds(texels - 512, 512, 2))
        return;
    const uint16_t* colours = reinterpret_cast<const uint16_t*>(texels - 512);
    int top, bottom;
    if (!walkPerspectiveEdges(v, n, top, bottom)) return;
    const int pitch = rc.framePitch / 2;
    uint64_t pixels = 0;
    for (int y = top; y < bottom; ++y) {
        const PerspectiveRow& row = spanTable[y];
        const int left = row.left.x;
        const int length = row.right.x - left;
        if (length <= 0) continue;
        pixels += uint64_t(length);
        // The two divisions of the span: u and v at its ends.
        const float uLeft = row.left.uz / row.left.w, vLeft = row.left.vz / row.left.w;
        const float uRight = row.right.uz / row.right.w, vRight = row.right.vz / row.right.w;
        const float r = kRealReciprocalTable[size_t(length)] * 65536.0f;
        uint32_t u = uint32_t(roundToInt(uLeft * 65536.0f));
        uint32_t w = uint32_t(roundToInt(vLeft * 65536.0f));
        const uint32_t du = uint32_t(roundToInt((uRight - uLeft) * r));
        const uint32_t dv = uint32_t(roundToInt((vRight - vLeft) * r));
        uint16_t* pixel = rc.frameBuffer + y * pitch + left;
        for (int i = 0; i < length; ++i, u += du, w += dv)
            pixel[i] = colours[texels[(integerPart(w) << shift) + integerPart(u)]];
    }
    world.renderStats.pixelsDrawn += pixels;
}
