// The conversions of colour tables and texels into the forms the fill
// routines read, in this build's pixel layout. Each takes one 8-bit red,
// green, blue palette entry or one texel.
#pragma once

#include <cstdint>

#include "game/pixel/pixel_format.h"

// "Clut": a 16-bit pixel.
uint16_t clutPixel(int red, int green, int blue);
// "ClutGenAlpha": the (multiplier, colour) pair of the merge routine, the
// colour in the spread form (green in the high half).
uint32_t clutGenAlphaMultiplier(int red, int green, int blue);
uint32_t clutGenAlphaColour(int red, int green, int blue);
// "ClutGenAlpha2": the graded factor in the top byte over a 5-5-5 colour.
uint32_t clutGenAlpha2Word(int red, int green, int blue);
// "ClutExpand" and "ClutExpand555": spread colours (the same in both builds).
uint32_t clutExpandWord(int red, int green, int blue);
uint32_t clutExpand555Word(int red, int green, int blue);
// "ClutShaded": one entry at shade level 1..32, 5-5-5.
uint16_t clutShadedEntry(int red, int green, int blue, int level);

// "FixTMap8": an intensity byte into a factor 0..32.
uint8_t intensityFactor(uint8_t intensity);
// "FixTMap16": a file texel, high byte first, as it lies in memory (bytes
// b0 b1 read as a little-endian word) into this build's 16-bit pixel.
uint16_t texel16(uint16_t stored);
// "FixTMap32A": bytes a, r, g, b into premultiplied 5-6-5 colour << 16 | factor.
// The premultiplied colour is packed in the build's own layout, so that the
// translucent filler adds it to frame pixels of the same layout. Inline: the
// loader converts every texel of the 32-bit maps with it.
inline uint32_t texel32Alpha(uint8_t alpha, uint8_t red, uint8_t green, uint8_t blue) {
    const uint32_t a = alpha > 0 ? uint32_t(alpha) + 1 : 0;
    uint32_t colour;
    if constexpr (kRgb555) colour = ((red * a) >> 11) << 10 | ((green * a) >> 11) << 5 | ((blue * a) >> 11);
    else colour = ((red * a) >> 11) << 11 | ((green * a) >> 10) << 5 | ((blue * a) >> 11);
    const uint32_t factor = (256 - a) >> 3;
    return colour << 16 | factor;
}
