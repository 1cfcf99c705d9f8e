// The menu screen's pixels: 640 x 480 RGB565, the game's screen layout.
#pragma once

#include <cstdint>

constexpr int kMenuWidth = 640;
constexpr int kMenuHeight = 480;

constexpr uint16_t packRgb565(int r, int g, int b) {
    return uint16_t(((r & 0xF8) << 8) | ((g & 0xFC) << 3) | ((b & 0xF8) >> 3));
}

inline void unpackRgb565(uint16_t p, int* r, int* g, int* b) {
    *r = ((p >> 11) & 31) * 255 / 31;
    *g = ((p >> 5) & 63) * 255 / 63;
    *b = (p & 31) * 255 / 31;
}

// Mixes (r, g, b) into the pixel by alpha (0..255).
inline void blendPixel(uint16_t* pixel, int r, int g, int b, int alpha) {
    int pr, pg, pb;
    unpackRgb565(*pixel, &pr, &pg, &pb);
    *pixel = packRgb565(pr + (r - pr) * alpha / 255, pg + (g - pg) * alpha / 255, pb + (b - pb) * alpha / 255);
}

// A rectangle filled solid, or blended at alpha, clipped to the screen.
void fillRect(uint16_t* screen, int x, int y, int width, int height, int r, int g, int b, int alpha = 255);
