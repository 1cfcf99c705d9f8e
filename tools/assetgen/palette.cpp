// Median-cut colour quantization with error-diffusion dithering.
#include "palette.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {

// Colours are binned at the display's own precision: 5 bits red, 6 green,
// 5 blue.
inline int binOf(int r, int g, int b) { return ((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3); }
// Expands a 5-6-5 bin back to 8 bits by repeating the top bits in the low ones, so full scale maps
// to 255: r5 = 31 gives 248 | 7 = 255, and 0 stays 0.
inline Rgb8 binColour(int bin) {
    int r5 = bin >> 11, g6 = (bin >> 5) & 63, b5 = bin & 31;
    return {uint8_t((r5 << 3) | (r5 >> 2)), uint8_t((g6 << 2) | (g6 >> 4)), uint8_t((b5 << 3) | (b5 >> 2))};
}

// One occupied display bin, with its pixel count and the colour it stands for.
struct Entry {
    int bin;
    uint32_t count;
    Rgb8 c;
};

// A box owns a contiguous range of the entry list; a split sorts only inside that range, so other
// boxes' ranges stay valid.
struct Box {
    int begin, end;  // range in the entry list
    uint64_t weight;
    int longest;  // channel with the widest weighted spread
    float spread;
};

// Weight is the summed pixel count, and spread is the widest channel extent after weighting; if
// every extent is zero, longest stays 0 (red) and spread stays 0.
Box makeBox(std::vector<Entry>& e, int begin, int end) {
    Box box{begin, end, 0, 0, 0};
    int lo[3] = {255, 255, 255}, hi[3] = {0, 0, 0};
    for (int i = begin; i < end; ++i) {
        box.weight += e[size_t(i)].count;
        int ch[3] = {e[size_t(i)].c.r, e[size_t(i)].c.g, e[size_t(i)].c.b};
        for (int k = 0; k < 3; ++k) {
            lo[k] = std::min(lo[k], ch[k]);
            hi[k] = std::max(hi[k], ch[k]);
        }
    }
    // Green counts a little more: the eye and the 6-bit channel both favour it.
    float w[3] = {1.0f, 1.2f, 0.9f};
    for (int k = 0; k < 3; ++k) {
        float s = float(hi[k] - lo[k]) * w[k];
        if (s > box.spread) {
            box.spread = s;
            box.longest = k;
        }
    }
    return box;
}

}  // namespace

Rgb8 toRgb8(const Colour& c) {
    auto q = [](float v) { return uint8_t(std::lround(saturate(v) * 255.0f)); };
    return {q(c.r), q(c.g), q(c.b)};
}

Rgb8 nonZeroColour(Rgb8 c) {
    // A channel below 8 becomes 0 after a shift by 3; raising green to 8 gives 1 in 5 bits and 2
    // in 6 bits, so the colour can never convert to 0 and be read as transparent.
    if (c.r < 8 && c.g < 8 && c.b < 8) c.g = 8;
    return c;
}

IndexedImage quantize(const Image& img, const QuantizeOptions& options) {
    IndexedImage out;
    out.w = img.w;
    out.h = img.h;
    out.index.assign(size_t(img.w) * img.h, 0);

    // Without transparentZero every pixel counts as opaque.
    auto opaque = [&](const Colour& c) { return !options.transparentZero || c.a >= 0.5f; };
    std::vector<uint32_t> hist(65536, 0);
    for (const Colour& c : img.px) {
        if (!opaque(c)) continue;
        Rgb8 v = toRgb8(c);
        ++hist[size_t(binOf(v.r, v.g, v.b))];
    }
    std::vector<Entry> entries;
    for (int b = 0; b < 65536; ++b)
        if (hist[size_t(b)]) entries.push_back({b, hist[size_t(b)], binColour(b)});

    // With transparency, index 0 is reserved, which leaves 255 colours; otherwise all 256 are
    // available.
    const int first = options.transparentZero ? 1 : 0;
    const int wanted = 256 - first;
    std::vector<Box> boxes;
    if (!entries.empty()) boxes.push_back(makeBox(entries, 0, int(entries.size())));
    while (int(boxes.size()) < wanted) {
        // Split the box with the largest weight times spread.
        int best = -1;
        double bestScore = 0;
        for (size_t i = 0; i < boxes.size(); ++i) {
            // A box holding a single bin cannot be split.
            if (boxes[i].end - boxes[i].begin < 2) continue;
            double score = double(boxes[i].weight) * boxes[i].spread;
            if (score > bestScore) {
                bestScore = score;
                best = int(i);
            }
        }
        // Stops early once no box has two entries, so an image with 40 distinct bins gets 40
        // palette colours.
        if (best < 0) break;
        Box box = boxes[size_t(best)];
        int ch = box.longest;
        auto key = [ch](const Entry& e) { return ch == 0 ? e.c.r : ch == 1 ? e.c.g : e.c.b; };
        // std::sort is not stable, so ties on the channel are broken by bin, which keeps the
        // palette the same from run to run.
        std::sort(entries.begin() + box.begin, entries.begin() + box.end,
                  [&](const Entry& a, const Entry& b) { return key(a) != key(b) ? key(a) < key(b) : a.bin < b.bin; });
        uint64_t half = box.weight / 2, acc = 0;
        int split = box.begin + 1;
        // Walks the box until half its weight is reached, and always leaves at least one entry on
        // each side: counts 1, 1, 10 (weight 12, half 6) split after the second entry into {1, 1}
        // and {10}.
        for (int i = box.begin; i < box.end - 1; ++i) {
            acc += entries[size_t(i)].count;
            split = i + 1;
            if (acc >= half) break;
        }
        boxes[size_t(best)] = makeBox(entries, box.begin, split);
        boxes.push_back(makeBox(entries, split, box.end));
    }

    int count = first;
    for (const Box& box : boxes) {
        double r = 0, g = 0, b = 0, w = 0;
        for (int i = box.begin; i < box.end; ++i) {
            const Entry& e = entries[size_t(i)];
            r += double(e.c.r) * e.count;
            g += double(e.c.g) * e.count;
            b += double(e.c.b) * e.count;
            w += e.count;
        }
        // Count-weighted mean of the box's bin colours; w is positive because every entry holds at
        // least one pixel.
        Rgb8 c{uint8_t(std::lround(r / w)), uint8_t(std::lround(g / w)), uint8_t(std::lround(b / w))};
        out.palette[size_t(count++)] = options.transparentZero ? nonZeroColour(c) : c;
    }
    // An image with no opaque pixels still gets one grey entry.
    if (count == first) out.palette[size_t(count++)] = {128, 128, 128};
    // Unused slots repeat the first real colour, so every index has a defined colour.
    for (int i = count; i < 256; ++i) out.palette[size_t(i)] = out.palette[size_t(first)];

    // Nearest palette entry per display bin, filled on demand.
    std::vector<int16_t> nearest(65536, -1);
    auto lookup = [&](int r, int g, int b) {
        int bin = binOf(r, g, b);
        int16_t& n = nearest[size_t(bin)];
        // -1 marks a bin that has not been searched yet; each bin is searched at most once.
        if (n < 0) {
            Rgb8 c = binColour(bin);
            int best = first;
            long bestD = 1L << 40;
            // The search starts at first, so an opaque pixel never gets index 0 when index 0 means
            // transparent.
            for (int i = first; i < count; ++i) {
                const Rgb8& p = out.palette[size_t(i)];
                long dr = long(p.r) - c.r, dg = long(p.g) - c.g, db = long(p.b) - c.b;
                // Squared distance weighted 3:4:2, favouring green as makeBox does.
                long d = dr * dr * 3 + dg * dg * 4 + db * db * 2;
                if (d < bestD) {
                    bestD = d;
                    best = i;
                }
            }
            n = int16_t(best);
        }
        return n;
    };

    // Two rows of error, each w + 2 pixels wide; the spare slot at each end lets x − 1 and x + 1
    // be written without bounds checks. Pixel x is stored at slot x + 1, and the two rows
    // alternate by the parity of y.
    std::vector<float> err(size_t(img.w + 2) * 3 * 2, 0.0f);
    for (int y = 0; y < img.h; ++y) {
        float* cur = &err[size_t(y & 1) * size_t(img.w + 2) * 3];
        float* nxt = &err[size_t((y + 1) & 1) * size_t(img.w + 2) * 3];
        // The next row is cleared before it receives this row's error.
        std::fill(nxt, nxt + size_t(img.w + 2) * 3, 0.0f);
        for (int x = 0; x < img.w; ++x) {
            const Colour& c = img.at(x, y);
            if (!opaque(c)) {
                // Transparent pixels take index 0 and neither use nor pass on any error.
                out.index[size_t(y) * img.w + x] = 0;
                continue;
            }
            float want[3] = {saturate(c.r) * 255, saturate(c.g) * 255, saturate(c.b) * 255};
            float* e = cur + size_t(x + 1) * 3;
            float v[3];
            // Error is added and the value clamped to 0..255 before lookup, which truncates it to
            // int.
            for (int k = 0; k < 3; ++k) v[k] = clampf(want[k] + (options.dither ? e[k] : 0), 0, 255);
            int idx = lookup(int(v[0]), int(v[1]), int(v[2]));
            out.index[size_t(y) * img.w + x] = uint8_t(idx);
            if (!options.dither) continue;
            const Rgb8& p = out.palette[size_t(idx)];
            float got[3] = {float(p.r), float(p.g), float(p.b)};
            for (int k = 0; k < 3; ++k) {
                // Floyd–Steinberg split: 7/16 to the right, then 3/16, 5/16 and 1/16 to the row
                // below from left to right, all scaled by ditherStrength.
                float d = (v[k] - got[k]) * options.ditherStrength;
                cur[size_t(x + 2) * 3 + k] += d * 7 / 16;
                nxt[size_t(x) * 3 + k] += d * 3 / 16;
                nxt[size_t(x + 1) * 3 + k] += d * 5 / 16;
                nxt[size_t(x + 2) * 3 + k] += d * 1 / 16;
            }
        }
    }
    return out;
}

}  // namespace assetgen
