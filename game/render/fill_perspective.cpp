// Textured8PP: u/z, v/z and 1/z interpolated along the edges; at both ends of
// each span u and v are found by division and stepped linearly across it;
// 8-bit texels through the colour table in front of the current frame, no
// depth test or write.
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "game/render/deferred_backdrop.h"
#include "game/render/fill_routines.h"
#include "game/render/render_context.h"
#include "game/render/span_rows.h"
#include "game/render/texel_lanes.h"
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

// The texels of one polygon: the current frame's texels, its colour table
// and row shift.
struct PerspectiveTexture {
    const uint8_t* texels;
    const uint16_t* colours;
    int shift;
};

// u and v in 16.16 and their steps across one span.
struct SpanStepper {
    uint32_t u, w, du, dv;
    void skip(int count) {
        u += du * uint32_t(count);
        w += dv * uint32_t(count);
    }
};

// Where the build has SSE2 the texel addresses of eight pixels are worked
// out at once (the same 32-bit sums), the lookups stay one by one.
void drawSpan(const PerspectiveTexture& t, uint16_t* pixel, int count, SpanStepper& s) {
    uint32_t u = s.u, w = s.w;
    int i = 0;
#if defined(__SSE2__)
    if (count >= 8) {
        __m128i uLow, uHigh, wLow, wHigh;
        stepLanes(u, s.du, uLow, uHigh);
        stepLanes(w, s.dv, wLow, wHigh);
        const __m128i uStep = _mm_set1_epi32(int32_t(8 * s.du));
        const __m128i wStep = _mm_set1_epi32(int32_t(8 * s.dv));
        const __m128i rowShift = _mm_cvtsi32_si128(t.shift);
        alignas(16) int32_t index[8];
        for (; i + 8 <= count; i += 8) {
            texelOffsets(uLow, uHigh, wLow, wHigh, rowShift, index);
            for (int k = 0; k < 8; ++k) pixel[i + k] = t.colours[t.texels[index[k]]];
            uLow = _mm_add_epi32(uLow, uStep);
            uHigh = _mm_add_epi32(uHigh, uStep);
            wLow = _mm_add_epi32(wLow, wStep);
            wHigh = _mm_add_epi32(wHigh, wStep);
        }
        u += s.du * uint32_t(i);
        w += s.dv * uint32_t(i);
    }
#endif
    for (; i < count; ++i, u += s.du, w += s.dv)
        pixel[i] = t.colours[t.texels[(integerPart(w) << t.shift) + integerPart(u)]];
    s.u = u;
    s.w = w;
}

// How many of the first `count` depth values are (or, with `clear` false,
// are not) kClearDepth.
int runOf(const int16_t* depth, int count, bool clear) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i cleared = _mm_set1_epi16(kClearDepth);
    const int wanted = clear ? 0xFFFF : 0;
    for (; i + 8 <= count; i += 8) {
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(depth + i));
        const int mask = _mm_movemask_epi8(_mm_cmpeq_epi16(d, cleared));
        if (mask != wanted) return i + __builtin_ctz(unsigned(mask ^ wanted)) / 2;
    }
#endif
    while (i < count && (depth[i] == kClearDepth) == clear) ++i;
    return i;
}

// Fills rows top .. bottom - 1; with `whereClear` only the pixels whose depth
// is still kClearDepth. Returns the pixels written.
template <bool whereClear>
uint64_t fillRows(const RenderContext& rc, const PerspectiveTexture& t, int top, int bottom) {
    const int pitch = rc.framePitch / 2;
    uint64_t pixels = 0;
    for (int y = top; y < bottom; ++y) {
        const PerspectiveRow& row = spanTable[y];
        const int left = row.left.x;
        const int length = row.right.x - left;
        if (length <= 0) continue;
        // The two divisions of the span: u and v at its ends.
        const float uLeft = row.left.uz / row.left.w, vLeft = row.left.vz / row.left.w;
        const float uRight = row.right.uz / row.right.w, vRight = row.right.vz / row.right.w;
        const float r = kRealReciprocalTable[size_t(length)] * 65536.0f;
        SpanStepper s;
        s.u = uint32_t(roundToInt(uLeft * 65536.0f));
        s.w = uint32_t(roundToInt(vLeft * 65536.0f));
        s.du = uint32_t(roundToInt((uRight - uLeft) * r));
        s.dv = uint32_t(roundToInt((vRight - vLeft) * r));
        uint16_t* pixel = rc.frameBuffer + y * pitch + left;
        if constexpr (!whereClear) {
            drawSpan(t, pixel, length, s);
            pixels += uint64_t(length);
        } else {
            const int16_t* depth = rc.depthBuffer + y * pitch + left;
            for (int i = 0; i < length;) {
                const int covered = runOf(depth + i, length - i, false);
                s.skip(covered);
                i += covered;
                const int clear = runOf(depth + i, length - i, true);
                drawSpan(t, pixel + i, clear, s);
                i += clear;
                pixels += uint64_t(clear);
            }
        }
    }
    return pixels;
}

template <bool whereClear>
void fill(const RenderContext& rc, const VertexWork* v, int n, uint32_t trailer) {
    const TextureSlot* slot = trailerTexture(trailer);
    if (!slot || !slot->pixels) return;
    const uint8_t* texels = slot->pixels;
    const int shift = perspectiveRowShift(*slot);
    TexelBounds bounds;
    if (!realBounds(v, n, bounds) || !texelsReachable(texels, shift, 1, bounds) ||
        !heapHolds(texels - 512, 512, 2))
        return;
    const PerspectiveTexture t{texels, reinterpret_cast<const uint16_t*>(texels - 512), shift};
    int top, bottom;
    if (!walkPerspectiveEdges(v, n, top, bottom)) return;
    world.renderStats.pixelsDrawn += fillRows<whereClear>(rc, t, top, bottom);
}

}  // namespace

void fillPerspective(const RenderContext& rc, const VertexWork* v, int n, uint32_t trailer) {
    drawKeptBackdrop(rc);
    fill<false>(rc, v, n, trailer);
}

void fillPerspectiveWhereClear(const RenderContext& rc, const VertexWork* v, int n, uint32_t trailer) {
    fill<true>(rc, v, n, trailer);
}
