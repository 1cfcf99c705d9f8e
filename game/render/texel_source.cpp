// Trailer references and the texture-heap check of the fill routines.
#include "game/render/texel_source.h"

#include "game/platform/display.h"
#include "game/render/render_context.h"
#include "game/shell/world_state.h"

namespace {

constexpr int kRampStride = 1040;     // bytes from one ColourRamp entry to the next
constexpr int kRampValuesOffset = 16;  // the key's head in front of the 256 values
constexpr int kMaxRamps = 64;
constexpr int32_t kCoordinateLimit = 16383;

}  // namespace

const TextureSlot* trailerTexture(uint32_t trailer) {
    if (trailer >= uint32_t(kTextureSlotCount)) return nullptr;
    return &world.textures[trailer];
}

const uint16_t* trailerRamp(const RenderContext& rc, uint32_t trailer) {
    const uint32_t k = (trailer - kRampValuesOffset) / kRampStride;
    if (!rc.colourRamps || trailer < uint32_t(kRampValuesOffset) || k >= uint32_t(kMaxRamps) ||
        (trailer - kRampValuesOffset) % kRampStride != 0)
        return nullptr;
    return reinterpret_cast<const uint16_t*>(rc.colourRamps + trailer);
}

int affineRowShift(const TextureSlot& slot) {
    const int shift = slot.rowSize;
    return shift <= 6 ? 6 : shift >= 10 ? 10 : shift;
}

int perspectiveRowShift(const TextureSlot& slot) {
    const int shift = slot.rowSize;
    return shift <= 8 ? 8 : shift == 9 ? 9 : 10;
}

TexelBounds integerBounds(const VertexWork* v, int n, int first) {
    TexelBounds b{v[0].a[first], v[0].a[first], v[0].a[first + 1], v[0].a[first + 1]};
    for (int i = 1; i < n; ++i) {
        const int32_t u = v[i].a[first], w = v[i].a[first + 1];
        if (u < b.uMin) b.uMin = u;
        if (u > b.uMax) b.uMax = u;
        if (w < b.vMin) b.vMin = w;
        if (w > b.vMax) b.vMax = w;
    }
    return b;
}

bool heapHolds(const uint8_t* p, size_t bytes, size_t alignment) {
    const uintptr_t start = reinterpret_cast<uintptr_t>(world.textureHeap);
    const uintptr_t address = reinterpret_cast<uintptr_t>(p);
    if (!start || address < start || address % alignment != 0) return false;
    return address - start <= uintptr_t(kTextureHeapBytes) && bytes <= uintptr_t(kTextureHeapBytes) - (address - start);
}

bool texelsReachable(const uint8_t* texels, int shift, int bytesPerTexel, const TexelBounds& b) {
    if (b.uMin < -kCoordinateLimit || b.uMax > kCoordinateLimit || b.vMin < -kCoordinateLimit ||
        b.vMax > kCoordinateLimit)
        return false;
    const intptr_t start = intptr_t(reinterpret_cast<uintptr_t>(world.textureHeap));
    const intptr_t base = intptr_t(reinterpret_cast<uintptr_t>(texels));
    if (!start || !texels || base % bytesPerTexel != 0) return false;
    // The edge and span steps come from rounded reciprocals: across a view
    // they stray from the vertices' range by less than range/64 + 3 texels.
    // Whatever lies beyond the heap must fall in its guard bands.
    const int64_t margin = ((int64_t(b.uMax - b.uMin) + (b.vMax - b.vMin)) >> 5) + 4;
    const int64_t lowest = ((int64_t(b.vMin) - margin) << shift) + (b.uMin - margin) * bytesPerTexel;
    const int64_t highest = ((int64_t(b.vMax) + margin) << shift) + (b.uMax + margin + 1) * bytesPerTexel;
    return base + lowest >= start - kTextureHeapGuardBytes &&
           base + highest <= start + kTextureHeapBytes + kTextureHeapGuardBytes;
}
