// The 16-bit pixel layout of this build: RGB565 by default, RGB555 when the
// core is compiled with TIDEWALL_RGB555. Every place that packs or splits a
// colour goes through these constants.
#pragma once

#include <cstdint>

#if defined(TIDEWALL_RGB555)
constexpr bool kRgb555 = true;
#else
constexpr bool kRgb555 = false;
#endif

// Packs 8-bit channels by keeping the top bits of each.
constexpr uint16_t packColour(int red, int green, int blue) {
    if constexpr (kRgb555)
        return uint16_t(((red & 0xF8) << 7) | ((green & 0xF8) << 2) | ((blue & 0xF8) >> 3));
    else
        return uint16_t(((red & 0xF8) << 8) | ((green & 0xFC) << 3) | (blue >> 3));
}

// Clears the low bit of every channel of a pixel pair so that halves cannot
// carry into the next channel (50% blends).
constexpr uint32_t kBlendMask = kRgb555 ? 0x7BDE7BDEu : 0xF7DEF7DEu;
// Keeps only the red channel of a pixel pair (the destroyed view).
constexpr uint32_t kRedOnlyMask = kRgb555 ? 0x7C007C00u : 0xF800F800u;
// Drives a pixel pair almost to white (the hit flash), the same in both layouts.
constexpr uint32_t kWhiteFlashMask = 0xFFF0FFF0u;
