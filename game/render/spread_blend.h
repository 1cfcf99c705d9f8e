// The spread form of a 16-bit pixel: the pixel copied into both halves of a
// 32-bit word and masked so that red and blue sit in the low half and green
// in the high half, each with a gap above it. One multiplication by a factor
// from 0 to 32 and a shift right by 5 then scale all three channels at once;
// folding ORs the high half back into the low half.
#pragma once

#include <cstdint>

#include "game/pixel/pixel_format.h"

// The 5-6-5 fields.
constexpr uint32_t kSpreadMask565 = 0x07E0F81Fu;
// The translucent, darken, lighten and light-map fillers use the fields of
// the build's layout.
constexpr uint32_t kSpreadMask = kRgb555 ? 0x03E07C1Fu : kSpreadMask565;
// The merge filler drops green's lowest bit in the 16-bit layout.
constexpr uint32_t kMergeMask = kRgb555 ? 0x03E07C1Fu : 0x07C0F81Fu;
// Full white in the build's layout.
constexpr uint32_t kWhitePixel = kRgb555 ? 0x7FFFu : 0xFFFFu;

constexpr uint32_t spread(uint32_t pixel, uint32_t mask) { return (pixel | (pixel << 16)) & mask; }
constexpr uint16_t fold(uint32_t spreadValue) { return uint16_t(spreadValue | (spreadValue >> 16)); }

// pixel x factor / 32 for every channel (factor 0..32).
constexpr uint16_t scalePixel(uint32_t pixel, uint32_t factor, uint32_t mask) {
    return fold(((spread(pixel, mask) * factor) >> 5) & mask);
}

// Moves each channel towards full by (32 - factor) / 32 of the way.
constexpr uint16_t lightenPixel(uint32_t pixel, uint32_t factor) {
    return fold(~((spread(uint16_t(~pixel), kSpreadMask) * factor) >> 5) & kSpreadMask);
}

// (pixel x multiplier / 32) + colour, the colour given in spread form.
constexpr uint16_t mergePixel(uint32_t pixel, uint32_t multiplier, uint32_t spreadColour) {
    return fold((((spread(pixel, kMergeMask) * multiplier) >> 5) & kMergeMask) + spreadColour);
}

// A 32-bit translucent texel: factor in the low half, premultiplied colour
// of the build's layout in the high half.
constexpr uint16_t translucentPixel(uint32_t pixel, uint32_t texel) {
    return uint16_t(scalePixel(pixel, texel & 0xFFFF, kSpreadMask) + (texel >> 16));
}

// Light-map highlight: l < 128 scales the texel by ((l + 1) >> 2) / 32;
// l >= 128 mixes it with white by d / 32, d = (l - 128) >> 2.
constexpr uint16_t lightMapPixel(uint32_t texel, uint32_t light) {
    if (light < 128) return scalePixel(texel, (light + 1) >> 2, kSpreadMask);
    const uint32_t d = (light - 128) >> 2;
    const uint32_t mixed = spread(texel, kSpreadMask) * (32 - d) + spread(kWhitePixel, kSpreadMask) * d;
    return fold((mixed >> 5) & kSpreadMask);
}
