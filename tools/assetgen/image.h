// True-colour working images and the 2D drawing operations the texture
// painters use (soft discs, capsules, polygons, blending).
#pragma once

#include <vector>

#include "vec.h"

namespace assetgen {

struct Image {
    int w = 0, h = 0;
    std::vector<Colour> px;

    Image() = default;
    Image(int width, int height, Colour fill = {0, 0, 0, 0}) : w(width), h(height), px(size_t(width) * height, fill) {}
    Colour& at(int x, int y) { return px[size_t(y) * w + x]; }
    const Colour& at(int x, int y) const { return px[size_t(y) * w + x]; }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }
    // Nearest sample with clamped coordinates.
    const Colour& sample(int x, int y) const {
        return at(std::min(w - 1, std::max(0, x)), std::min(h - 1, std::max(0, y)));
    }
    void blit(const Image& src, int dx, int dy);
    Image crop(int x, int y, int width, int height) const;
};

// Source-over blend of c (with its alpha scaled by coverage) onto dst.
void blendOver(Colour& dst, const Colour& c, float coverage = 1.0f);

// Filled shapes with anti-aliased edges; coordinates in pixels (pixel centres
// at +0.5).
void drawDisc(Image& img, float cx, float cy, float radius, const Colour& c, float softness = 1.0f);
void drawCapsule(Image& img, float x0, float y0, float x1, float y1, float r0, float r1, const Colour& c);
void drawPolygon(Image& img, const std::vector<std::pair<float, float>>& pts, const Colour& c);
void fillRect(Image& img, int x, int y, int w, int h, const Colour& c);

// Average of 2x2 blocks (for supersampled painting).
Image downsample2(const Image& src);

}  // namespace assetgen
