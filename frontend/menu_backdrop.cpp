// The menu's backdrop: sky, sea with a landing barge, surf, sand and the
// emplacement's sandbags and barrel, from gradients and filled polygons.
#include "frontend/menu_backdrop.h"

#include <algorithm>
#include <cmath>

#include "frontend/menu_pixels.h"

namespace {

constexpr int kHorizon = 262;
constexpr int kShore = 344;

int mix(int a, int b, int t, int range) {
    return a + (b - a) * t / range;
}

// The same pseudo-random sequence every time: the backdrop never changes.
uint32_t noiseSeed = 12345;
int noise(int range) {
    noiseSeed = noiseSeed * 214013u + 2531011u;
    return int((noiseSeed >> 16) & 0x7FFF) % range;
}

// Fills a convex polygon given by its corners, blended at alpha.
void fillPolygon(uint16_t* screen, const int (*points)[2], int count, int r, int g, int b, int alpha = 255) {
    int top = kMenuHeight, bottom = -1;
    for (int i = 0; i < count; ++i) {
        top = std::min(top, points[i][1]);
        bottom = std::max(bottom, points[i][1]);
    }
    top = std::max(top, 0);
    bottom = std::min(bottom, kMenuHeight - 1);
    for (int y = top; y <= bottom; ++y) {
        double left = 1e9, right = -1e9;
        const double cy = y + 0.5;
        for (int i = 0; i < count; ++i) {
            const int* a = points[i];
            const int* c = points[(i + 1) % count];
            if ((a[1] <= cy) == (c[1] <= cy)) continue;
            const double x = a[0] + (cy - a[1]) * (c[0] - a[0]) / double(c[1] - a[1]);
            left = std::min(left, x);
            right = std::max(right, x);
        }
        if (left > right) continue;
        const int x0 = std::max(0, int(std::lround(left)));
        const int x1 = std::min(kMenuWidth, int(std::lround(right)));
        for (int x = x0; x < x1; ++x) blendPixel(&screen[y * kMenuWidth + x], r, g, b, alpha);
    }
}

void fillEllipse(uint16_t* screen, int cx, int cy, int rx, int ry, int r, int g, int b) {
    for (int y = std::max(0, cy - ry); y <= std::min(kMenuHeight - 1, cy + ry); ++y) {
        const double dy = double(y - cy) / ry;
        const int half = int(rx * std::sqrt(std::max(0.0, 1 - dy * dy)));
        for (int x = std::max(0, cx - half); x < std::min(kMenuWidth, cx + half); ++x)
            screen[y * kMenuWidth + x] = packRgb565(r, g, b);
    }
}

void drawSky(uint16_t* screen) {
    for (int y = 0; y < kHorizon; ++y) {
        int r, g, b;
        if (y < 160) {  // night blue to the game's sky colour
            r = mix(18, 62, y, 160);
            g = mix(34, 128, y, 160);
            b = mix(90, 222, y, 160);
        } else {  // to a pale, warm haze at the horizon
            r = mix(62, 236, y - 160, kHorizon - 160);
            g = mix(128, 196, y - 160, kHorizon - 160);
            b = mix(222, 170, y - 160, kHorizon - 160);
        }
        std::fill_n(&screen[y * kMenuWidth], kMenuWidth, packRgb565(r, g, b));
    }
}

void drawSea(uint16_t* screen) {
    for (int y = kHorizon; y < kShore; ++y) {
        const int t = y - kHorizon, range = kShore - kHorizon;
        std::fill_n(&screen[y * kMenuWidth], kMenuWidth,
                    packRgb565(mix(40, 22, t, range), mix(74, 96, t, range), mix(118, 128, t, range)));
    }
    // Glints of the low sun, denser near the horizon.
    for (int i = 0; i < 700; ++i) {
        const int y = kHorizon + 1 + noise(kShore - kHorizon - 2);
        const int x = noise(kMenuWidth);
        const int length = 2 + noise(10) * (kShore - y) / (kShore - kHorizon);
        const int alpha = 40 + noise(90) * (kShore - y) / (kShore - kHorizon);
        for (int k = 0; k < length && x + k < kMenuWidth; ++k)
            blendPixel(&screen[y * kMenuWidth + x + k], 255, 230, 190, alpha);
    }
}

void drawShore(uint16_t* screen) {
    for (int y = kShore; y < kMenuHeight; ++y) {
        const int t = y - kShore, range = kMenuHeight - kShore;
        for (int x = 0; x < kMenuWidth; ++x) {
            const int grain = noise(14) - 7;
            screen[y * kMenuWidth + x] =
                packRgb565(mix(206, 138, t, range) + grain, mix(182, 112, t, range) + grain, mix(132, 74, t, range) + grain);
        }
    }
    // Surf: a wavy band of foam along the waterline.
    for (int x = 0; x < kMenuWidth; ++x) {
        const int wave = int(3 * std::sin(x * 0.045) + 2 * std::sin(x * 0.13 + 1));
        for (int y = kShore - 4 + wave; y < kShore + 3 + wave; ++y)
            blendPixel(&screen[y * kMenuWidth + x], 240, 244, 240, 150 + noise(100));
    }
}

// A landing barge on its run in: hull, ramp and wake.
void drawBarge(uint16_t* screen, int x, int y, int size) {
    const int hull[4][2] = {{x, y}, {x + size, y}, {x + size * 9 / 10, y + size / 5}, {x + size / 12, y + size / 5}};
    fillPolygon(screen, hull, 4, 34, 38, 40);
    const int ramp[4][2] = {{x, y - size / 8}, {x + size / 8, y - size / 8}, {x + size / 8, y}, {x, y}};
    fillPolygon(screen, ramp, 4, 44, 48, 50);
    for (int k = 0; k < size; ++k)
        blendPixel(&screen[(y + size / 5) * kMenuWidth + x + k], 240, 244, 240, 180);
}

void drawEmplacement(uint16_t* screen) {
    // Sandbags along the bottom edge.
    for (int row = 0; row < 2; ++row)
        for (int x = -30 + row * 30; x < kMenuWidth + 60; x += 60)
            fillEllipse(screen, x, 462 - row * 22, 34, 14, 96 - row * 10, 84 - row * 10, 60 - row * 8);
    // The heavy barrel, rising from the lower right towards the sea.
    const int barrel[4][2] = {{640, 360}, {640, 392}, {470, 322}, {474, 308}};
    fillPolygon(screen, barrel, 4, 40, 44, 40);
    const int muzzle[4][2] = {{474, 302}, {480, 328}, {462, 322}, {458, 304}};
    fillPolygon(screen, muzzle, 4, 26, 28, 26);
}

}  // namespace

void drawJet(uint16_t* screen, int x, int y, int size, int r, int g, int b) {
    const int body[4][2] = {{x, y}, {x + size, y - size / 10}, {x + size, y + size / 12}, {x + size / 6, y + size / 14}};
    fillPolygon(screen, body, 4, r, g, b);
    const int wing[3][2] = {{x + size * 4 / 10, y}, {x + size * 8 / 10, y + size / 2}, {x + size * 7 / 10, y}};
    fillPolygon(screen, wing, 3, r, g, b);
    const int tail[3][2] = {{x + size * 8 / 10, y - size / 12}, {x + size, y - size / 3}, {x + size, y - size / 12}};
    fillPolygon(screen, tail, 3, r, g, b);
}

// The title and the menu's rows and panels fill the middle of the screen
// (x 90 to 550, from the title down to the hint line); the barges and the
// jets keep to the sides, so none of them shows through a letter or lies
// under a row like an underline.
void drawBackdrop(uint16_t* screen) {
    noiseSeed = 12345;
    drawSky(screen);
    drawSea(screen);
    drawShore(screen);
    drawBarge(screen, 14, 298, 64);
    drawBarge(screen, 566, 284, 40);
    drawBarge(screen, 606, 272, 24);
    drawJet(screen, 562, 196, 44, 30, 36, 52);
    drawJet(screen, 600, 222, 30, 30, 36, 52);
    drawEmplacement(screen);
}
