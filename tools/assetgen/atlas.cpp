// Shelf packing, painting and quantization of material atlases.
#include "atlas.h"

#include <algorithm>
#include <stdexcept>

namespace assetgen {

// transparentZero sets the transparent flag of every material made here, the background of the
// built image, and colour-0 holes in the quantized texture.
Atlas::Atlas(int slot, int width, std::string file, bool transparentZero)
    : slot_(slot), width_(width), file_(std::move(file)), transparentZero_(transparentZero) {}

Material* Atlas::material(const std::string& name, int w, int h, int levels, float unitsPerTexel, Painter painter,
                          bool fit) {
    // The atlas owns each Material through a unique_ptr in items_. The raw pointer returned stays
    // valid while the atlas lives, even as the vector grows.
    auto mat = std::make_unique<Material>();
    mat->name = name;
    mat->slot = slot_;
    mat->levels = levels;
    mat->unitsPerTexel = unitsPerTexel;
    mat->fit = fit;
    mat->transparent = transparentZero_;
    // One Patch per level. All stay zero until build() places them, so faces should be mapped only
    // after build().
    mat->lit.resize(size_t(levels));
    Material* raw = mat.get();
    items_.push_back(Item{std::move(mat), w, h, std::move(painter)});
    return raw;
}

float Atlas::levelBrightness(int level, int levels) {
    if (levels <= 1) return 1.0f;
    // Brightness runs linearly from 0.52 for level 0 up to 1.0 for the last level. Example: with 3
    // levels the steps are 0.52, 0.76 and 1.0.
    return 0.52f + 0.48f * float(level) / float(levels - 1);
}

void Atlas::build(TextureSet& textures, const std::string& note) {
    // Every brightness step is its own rectangle with a one-texel gutter.
    struct Rect {
        Item* item;
        int level, w, h, x = 0, y = 0;
    };
    std::vector<Rect> rects;
    for (Item& it : items_)
        for (int l = 0; l < it.mat->levels; ++l) rects.push_back({&it, l, it.w, it.h});
    // Tallest first. stable_sort keeps registration order among equal heights, so the layout
    // depends only on the order of material() calls.
    std::stable_sort(rects.begin(), rects.end(), [](const Rect& a, const Rect& b) { return a.h > b.h; });
    int x = 0, y = 0, shelf = 0;
    for (Rect& r : rects) {
        // Each rectangle takes w + 2 texels across, for its one-texel gutter on both sides; a
        // single patch that cannot fit at all throws.
        if (r.w + 2 > width_) throw std::runtime_error("atlas patch wider than the atlas");
        // Shelf packing: when the next rectangle would overflow the row, a new shelf starts below
        // the tallest one so far. Example: at width 256 with 100-wide patches, x goes 0, 102, 204,
        // and the third wraps.
        if (x + r.w + 2 > width_) {
            y += shelf;
            x = 0;
            shelf = 0;
        }
        r.x = x + 1;
        r.y = y + 1;
        x += r.w + 2;
        shelf = std::max(shelf, r.h + 2);
    }
    height_ = y + shelf;
    // The heights of the strips stay a multiple of 4 to keep frames word-aligned.
    height_ = (height_ + 3) & ~3;

    Image img(width_, height_, transparentZero_ ? Colour{0, 0, 0, 0} : Colour{0.3f, 0.3f, 0.3f, 1});
    // Each item's Random seed follows its registration order, so reordering material() calls
    // changes the painted noise.
    uint32_t seed = 0x5eed;
    for (Item& it : items_) {
        Random rng(seed++);
        // The patch is painted once on a mid-grey base; each brightness level then shades its own
        // copy.
        Image base(it.w, it.h, Colour{0.5f, 0.5f, 0.5f, 1});
        it.painter(base, rng);
        for (Rect& r : rects) {
            if (r.item != &it) continue;
            float k = levelBrightness(r.level, it.mat->levels);
            Image lit = base;
            for (Colour& c : lit.px) {
                // Shadowed steps are a little bluer, lit ones a little warmer.
                float warm = (k - 0.76f) * 0.12f;
                c.r = c.r * k * (1 + warm);
                c.g = c.g * k;
                c.b = c.b * k * (1 - warm);
            }
            // Gutter: repeat the border texels so rounding at patch edges stays inside.
            for (int j = -1; j <= r.h; ++j)
                for (int i = -1; i <= r.w; ++i) {
                    // Gutter texels copy the nearest edge texel of the patch; img.inside skips any
                    // that fall off the image.
                    int sx = std::clamp(i, 0, r.w - 1), sy = std::clamp(j, 0, r.h - 1);
                    if (img.inside(r.x + i, r.y + j)) img.at(r.x + i, r.y + j) = lit.at(sx, sy);
                }
            // The stored patch is the interior only, without its gutter.
            it.mat->lit[size_t(r.level)] = Patch{r.x, r.y, r.w, r.h};
        }
    }
    QuantizeOptions q;
    q.transparentZero = transparentZero_;
    q.dither = true;
    q.ditherStrength = 0.6f;
    textures.addPalette(slot_, file_, img, 1, q, note);
}

}  // namespace assetgen
