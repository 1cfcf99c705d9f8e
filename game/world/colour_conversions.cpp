// Colour-table, texel and colour-ramp conversions.
#include "game/world/colour_conversions.h"

#include "game/pixel/pixel_format.h"
#include "game/world/colour_ramp.h"

namespace {

// The largest of the three channels' top five bits, 0..31 for 8-bit input: for (200, 100, 50) the
// tops are 25, 12 and 6, so the result is 25.
uint32_t top5Max(int red, int green, int blue) {
    uint32_t m = uint32_t(red) >> 3;
    if (uint32_t(green) >> 3 > m) m = uint32_t(green) >> 3;
    if (uint32_t(blue) >> 3 > m) m = uint32_t(blue) >> 3;
    return m;
}

}  // namespace

// kRgb555 picks 5-5-5 with red at bit 10, or 5-6-5 with red at bit 11 and six bits of green; white
// gives 0x7FFF or 0xFFFF.
uint16_t clutPixel(int red, int green, int blue) {
    if constexpr (kRgb555) return uint16_t((red >> 3) << 10 | (green >> 3) << 5 | (blue >> 3));
    else return uint16_t((red >> 3) << 11 | (green >> 2) << 5 | (blue >> 3));
}

// Runs from 32 for black down to 1 once any channel reaches 248.
uint32_t clutGenAlphaMultiplier(int red, int green, int blue) { return 32 - top5Max(red, green, blue); }

uint32_t clutGenAlphaColour(int red, int green, int blue) {
    if constexpr (kRgb555) return uint32_t(green >> 3) << 21 | uint32_t(red >> 3) << 10 | uint32_t(blue >> 3);
    else return uint32_t(green >> 2) << 21 | uint32_t(red >> 3) << 11 | uint32_t(blue >> 3);
}

uint32_t clutGenAlpha2Word(int red, int green, int blue) {
    // Factors 18..32 are spread over 2..32; 26 becomes 20, so 18 never occurs.
    static constexpr uint32_t kGraded[15] = {2, 4, 6, 8, 10, 12, 14, 16, 20, 22, 24, 26, 28, 30, 32};
    // k runs 1..32, and every k up to 17 gives factor 1; a black entry has k = 32 and reads
    // kGraded[14], which is 32. The colour stays 5-5-5 in both builds.
    uint32_t k = 32 - top5Max(red, green, blue);
    k = k <= 17 ? 1 : kGraded[k - 18];
    return k << 24 | uint32_t(red >> 3) << 10 | uint32_t(green >> 3) << 5 | uint32_t(blue >> 3);
}

uint32_t clutExpandWord(int red, int green, int blue) {
    return uint32_t(green >> 2) << 21 | uint32_t(red >> 3) << 11 | uint32_t(blue >> 3);
}

uint32_t clutExpand555Word(int red, int green, int blue) {
    return uint32_t(green >> 3) << 20 | uint32_t(red >> 3) << 10 | uint32_t(blue >> 3);
}

// Each channel is scaled by level/256 down to five bits: 255 gives 31 at level 32 and 15 at level
// 16.
uint16_t clutShadedEntry(int red, int green, int blue, int level) {
    return uint16_t(((red * level) >> 8) << 10 | ((green * level) >> 8) << 5 | ((blue * level) >> 8));
}

// Computed in int, so 255 + 1 does not wrap: 255 gives 32, 0 to 6 give 0, and 7 gives 1.
uint8_t intensityFactor(uint8_t intensity) { return uint8_t((intensity + 1) >> 3); }

uint16_t texel16(uint16_t stored) {
    // Swapping the bytes turns the high-byte-first texel into a native word, taken as 5-5-5; the
    // 5-6-5 build moves red and green up one bit and keeps blue in the low five bits.
    const uint16_t x = uint16_t(stored << 8 | stored >> 8);
    if constexpr (kRgb555) return x;
    else return uint16_t(((x << 1) & 0xFFE0) | (x & 0x1F));
}

void buildColourRamp(uint32_t key, uint16_t* values) {
    const uint32_t red = (key >> 16) & 0xFF, green = (key >> 8) & 0xFF, blue = key & 0xFF;
    // Steps are 16.16 fixed point and start at one half, so entry k comes close to round(channel ×
    // k / 255): for red 100 the step is 25700, and entry 255 reads 100.
    const uint32_t redStep = (red << 16) / 255, greenStep = (green << 16) / 255, blueStep = (blue << 16) / 255;
    uint32_t r = 0x8000, g = 0x8000, b = 0x8000;
    for (int k = 0; k < kColourRampValueCount; ++k) {
        const int ri = int(r >> 16), gi = int(g >> 16), bi = int(b >> 16);
        if constexpr (kRgb555) values[k] = uint16_t((ri >> 3) << 10 | (gi >> 3) << 5 | (bi >> 3));
        else values[k] = uint16_t((ri >> 3) << 11 | (gi >> 2) << 5 | (bi >> 3));
        r += redStep;
        g += greenStep;
        b += blueStep;
    }
}
