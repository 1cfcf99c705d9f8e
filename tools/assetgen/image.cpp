// True-colour working images and 2D drawing operations.
#include "image.h"

#include <cmath>

namespace assetgen {

void Image::blit(const Image& src, int dx, int dy) {
    for (int y = 0; y < src.h; ++y)
        for (int x = 0; x < src.w; ++x)
            if (inside(dx + x, dy + y)) at(dx + x, dy + y) = src.at(x, y);
}

Image Image::crop(int x0, int y0, int width, int height) const {
    Image out(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) out.at(x, y) = sample(x0 + x, y0 + y);
    return out;
}

void blendOver(Colour& dst, const Colour& c, float coverage) {
    float a = saturate(c.a * coverage);
    if (a <= 0) return;
    float outA = a + dst.a * (1 - a);
    if (outA <= 1e-6f) return;
    dst.r = (c.r * a + dst.r * dst.a * (1 - a)) / outA;
    dst.g = (c.g * a + dst.g * dst.a * (1 - a)) / outA;
    dst.b = (c.b * a + dst.b * dst.a * (1 - a)) / outA;
    dst.a = outA;
}

void drawDisc(Image& img, float cx, float cy, float radius, const Colour& c, float softness) {
    int x0 = int(std::floor(cx - radius - softness)), x1 = int(std::ceil(cx + radius + softness));
    int y0 = int(std::floor(cy - radius - softness)), y1 = int(std::ceil(cy + radius + softness));
    for (int y = std::max(0, y0); y <= std::min(img.h - 1, y1); ++y)
        for (int x = std::max(0, x0); x <= std::min(img.w - 1, x1); ++x) {
            float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
            float cov = saturate((radius - d) / softness + 0.5f);
            if (cov > 0) blendOver(img.at(x, y), c, cov);
        }
}

void drawCapsule(Image& img, float x0, float y0, float x1, float y1, float r0, float r1, const Colour& c) {
    float rmax = std::max(r0, r1) + 1.5f;
    int bx0 = int(std::floor(std::min(x0, x1) - rmax)), bx1 = int(std::ceil(std::max(x0, x1) + rmax));
    int by0 = int(std::floor(std::min(y0, y1) - rmax)), by1 = int(std::ceil(std::max(y0, y1) + rmax));
    float dx = x1 - x0, dy = y1 - y0, len2 = dx * dx + dy * dy;
    for (int y = std::max(0, by0); y <= std::min(img.h - 1, by1); ++y)
        for (int x = std::max(0, bx0); x <= std::min(img.w - 1, bx1); ++x) {
            float px = x + 0.5f - x0, py = y + 0.5f - y0;
            float t = len2 > 0 ? saturate((px * dx + py * dy) / len2) : 0;
            float d = std::hypot(px - t * dx, py - t * dy);
            float r = r0 + (r1 - r0) * t;
            float cov = saturate(r - d + 0.5f);
            if (cov > 0) blendOver(img.at(x, y), c, cov);
        }
}

void drawPolygon(Image& img, const std::vector<std::pair<float, float>>& pts, const Colour& c) {
    if (pts.size() < 3) return;
    float minY = 1e9f, maxY = -1e9f;
    for (auto& p : pts) {
        minY = std::min(minY, p.second);
        maxY = std::max(maxY, p.second);
    }
    // 4 sub-rows per pixel row, horizontal coverage computed exactly per span.
    const int sub = 4;
    std::vector<float> cover(size_t(img.w) + 2);
    for (int y = std::max(0, int(std::floor(minY))); y <= std::min(img.h - 1, int(std::ceil(maxY))); ++y) {
        std::fill(cover.begin(), cover.end(), 0.0f);
        bool any = false;
        for (int s = 0; s < sub; ++s) {
            float sy = y + (s + 0.5f) / sub;
            std::vector<float> xs;
            for (size_t i = 0; i < pts.size(); ++i) {
                auto a = pts[i], b = pts[(i + 1) % pts.size()];
                if ((a.second <= sy && b.second > sy) || (b.second <= sy && a.second > sy)) {
                    float t = (sy - a.second) / (b.second - a.second);
                    xs.push_back(a.first + t * (b.first - a.first));
                }
            }
            std::sort(xs.begin(), xs.end());
            for (size_t i = 0; i + 1 < xs.size(); i += 2) {
                float l = std::max(0.0f, xs[i]), r = std::min(float(img.w), xs[i + 1]);
                for (int x = int(std::floor(l)); x < int(std::ceil(r)) && x < img.w; ++x) {
                    float c0 = std::max(l, float(x)), c1 = std::min(r, float(x + 1));
                    if (c1 > c0) {
                        cover[size_t(x)] += (c1 - c0) / sub;
                        any = true;
                    }
                }
            }
        }
        if (!any) continue;
        for (int x = 0; x < img.w; ++x)
            if (cover[size_t(x)] > 0) blendOver(img.at(x, y), c, std::min(1.0f, cover[size_t(x)]));
    }
}

void fillRect(Image& img, int x, int y, int w, int h, const Colour& c) {
    for (int j = std::max(0, y); j < std::min(img.h, y + h); ++j)
        for (int i = std::max(0, x); i < std::min(img.w, x + w); ++i) blendOver(img.at(i, j), c);
}

Image downsample2(const Image& src) {
    Image out(src.w / 2, src.h / 2);
    for (int y = 0; y < out.h; ++y)
        for (int x = 0; x < out.w; ++x) {
            Colour s[4] = {src.at(2 * x, 2 * y), src.at(2 * x + 1, 2 * y), src.at(2 * x, 2 * y + 1),
                           src.at(2 * x + 1, 2 * y + 1)};
            Colour o{0, 0, 0, 0};
            float aw = 0;
            for (auto& c : s) {
                o.r += c.r * c.a;
                o.g += c.g * c.a;
                o.b += c.b * c.a;
                aw += c.a;
            }
            if (aw > 0) {
                o.r /= aw;
                o.g /= aw;
                o.b /= aw;
            }
            o.a = aw / 4;
            out.at(x, y) = o;
        }
    return out;
}

}  // namespace assetgen
