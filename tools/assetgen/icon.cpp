// The window icon.
#include "icon.h"

#include <cmath>

#include "environment.h"
#include "image.h"
#include "palette.h"

namespace assetgen {

namespace {

constexpr int kScale = 4;  // painted at four times the size, then averaged down
constexpr int kSize = kIconSize * kScale;
constexpr float kHorizon = kSize * 0.56f;
constexpr float kShore = kSize * 0.74f;

// Sky from 28 degrees above the horizon down to it, the sea below it and
// the beach in front, as the gunner sees them looking out to sea.
Colour sceneAt(int y) {
    const float t = (float(y) + 0.5f) / kHorizon;
    if (t < 1.0f) return skyColour(directionFromYawPitch(0, 28.0f * (1.0f - t)));
    if (y < kShore) {
        const float down = 0.5f + 6.0f * (float(y) - kHorizon) / (kShore - kHorizon);
        return seaColour(directionFromYawPitch(0, -down), kEyeHeight / std::sin(down * kDegree));
    }
    const float s = (float(y) - kShore) / (kSize - kShore);
    return mixColour(rgb255(214, 192, 142), rgb255(168, 140, 96), s);
}

// How far a pixel lies inside the badge, a square with rounded corners
// (negative outside).
float insideBadge(int x, int y) {
    const float half = kSize * 0.5f, r = kSize * 0.16f;
    const float qx = std::fabs(float(x) + 0.5f - half) - (half - r), qy = std::fabs(float(y) + 0.5f - half) - (half - r);
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
    return -outside;
}

// One barrel of the twin gun, from the bottom of the picture toward the
// middle: perforated cooling jacket, bare barrel and muzzle.
void drawBarrel(Image& img, float side) {
    const Colour steel = rgb255(58, 62, 64), light = rgb255(112, 118, 120), hole = rgb255(16, 16, 18);
    const float x0 = kSize * (0.5f + side * 0.56f), y0 = kSize * 1.08f;
    const float x1 = kSize * (0.5f + side * 0.17f), y1 = kSize * 0.62f;
    const float x2 = kSize * (0.5f + side * 0.1f), y2 = kSize * 0.53f;
    drawCapsule(img, x0, y0, x1, y1, kSize * 0.1f, kSize * 0.058f, steel);
    drawCapsule(img, x0 - side * 4, y0 - 6, x1 - side * 2, y1 - 3, kSize * 0.03f, kSize * 0.015f, light);
    for (int k = 1; k <= 4; ++k) {
        const float t = float(k) / 5.0f;
        const float r = kSize * (0.1f + (0.058f - 0.1f) * t) * 0.42f;
        drawDisc(img, x0 + (x1 - x0) * t + side * r * 0.4f, y0 + (y1 - y0) * t + r * 0.3f, r, hole);
    }
    drawCapsule(img, x1, y1, x2, y2, kSize * 0.028f, kSize * 0.024f, steel);
    drawCapsule(img, x2 + side * 3, y2 + 4, x2 - side * 2, y2 - 3, kSize * 0.04f, kSize * 0.04f, steel);
}

// The muzzle flash of the left barrel.
void drawFlash(Image& img) {
    const float cx = kSize * 0.39f, cy = kSize * 0.48f;
    for (int k = 0; k < 6; ++k) {
        const float a = float(k) * kPi / 3.0f + 0.3f;
        drawCapsule(img, cx, cy, cx + std::cos(a) * kSize * 0.09f, cy + std::sin(a) * kSize * 0.07f, kSize * 0.02f,
                    kSize * 0.004f, rgb255(255, 196, 80));
    }
    drawDisc(img, cx, cy, kSize * 0.035f, rgb255(255, 244, 200), 2.0f);
}

Image paintIcon() {
    Image big(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) big.at(x, y) = sceneAt(y);
    drawBarrel(big, -1);
    drawBarrel(big, 1);
    drawFlash(big);
    // A dark rim, then cut to the rounded square.
    constexpr float kRim = kScale * 1.5f;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float inside = insideBadge(x, y);
            Colour& c = big.at(x, y);
            c = mixColour(rgb255(20, 24, 30), c, saturate(inside - kRim + 0.5f));
            c.a = saturate(inside + 0.5f);
        }
    return downsample2(downsample2(big));
}

void put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}
void put32(std::vector<uint8_t>& out, uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// A 32-bit BMP with a version 4 header, whose masks include alpha.
std::vector<uint8_t> bmpFile(const Image& img) {
    constexpr uint32_t kHeaders = 14 + 108;
    const uint32_t pixelBytes = uint32_t(img.w * img.h * 4);
    std::vector<uint8_t> out;
    out.push_back('B');
    out.push_back('M');
    put32(out, kHeaders + pixelBytes);
    put32(out, 0);
    put32(out, kHeaders);
    put32(out, 108);                 // header size
    put32(out, uint32_t(img.w));
    put32(out, uint32_t(img.h));     // positive: rows bottom up
    put16(out, 1);                   // planes
    put16(out, 32);                  // bits per pixel
    put32(out, 3);                   // bit fields
    put32(out, pixelBytes);
    put32(out, 2835);                // 72 dots per inch
    put32(out, 2835);
    put32(out, 0);
    put32(out, 0);
    put32(out, 0x00FF0000);          // red, green, blue and alpha masks
    put32(out, 0x0000FF00);
    put32(out, 0x000000FF);
    put32(out, 0xFF000000);
    put32(out, 0x73524742);          // sRGB colour space
    for (int k = 0; k < 12; ++k) put32(out, 0);  // end points and gamma, unused
    for (int y = img.h - 1; y >= 0; --y)
        for (int x = 0; x < img.w; ++x) {
            const Colour& c = img.at(x, y);
            const Rgb8 rgb = toRgb8(c);
            out.push_back(rgb.b);
            out.push_back(rgb.g);
            out.push_back(rgb.r);
            out.push_back(uint8_t(std::lround(saturate(c.a) * 255.0f)));
        }
    return out;
}

}  // namespace

void addIcon(DataSet& data) {
    data.files["TidewallIcon.bmp"] = bmpFile(paintIcon());
}

}  // namespace assetgen
