// Deterministic hashing and noise functions.
#include "noise.h"

#include <cmath>

namespace assetgen {

// Integer finaliser made of alternating xor-shifts and odd multiplies, so each input bit reaches
// every output bit; hash3 and Random both pass their values through it.
uint32_t hash32(uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352du;
    x ^= x >> 15;
    x *= 0x846ca68bu;
    x ^= x >> 16;
    return x;
}

// Each coordinate and the seed get their own odd multiplier before mixing, so swapping x and y
// gives a different hash; unsigned arithmetic wraps, so negative coordinates work.
uint32_t hash2(int32_t x, int32_t y, uint32_t seed) {
    uint32_t h = uint32_t(x) * 0x8da6b343u + uint32_t(y) * 0xd8163841u + seed * 0xcb1ab31fu;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    h *= 0x297a2d39u;
    h ^= h >> 15;
    return h;
}

uint32_t hash3(int32_t x, int32_t y, int32_t z, uint32_t seed) {
    // Adds a third axis by folding z into the 2D hash, so each z layer is a separate 2D field.
    return hash32(uint32_t(z) * 0xcb1ab31fu ^ hash2(x, y, seed));
}

namespace {

// Smoothstep 3t² − 2t³: 0 at 0 and 1 at 1, with zero slope at both ends, so neighbouring cells
// meet without a crease.
inline float fade(float t) { return t * t * (3 - 2 * t); }
inline float lattice2(int x, int y, uint32_t seed) { return unitFromHash(hash2(x, y, seed)) * 2 - 1; }
inline int fastFloor(float v) {
    // int() truncates towards zero, so one is subtracted for negative non-integers: for -1.5, i is
    // -1, which is above -1.5, so the result is -2.
    int i = int(v);
    return i - (float(i) > v);
}
// A cheaper lattice hash for the hot noise loops.
inline float quickLattice(uint32_t hx, uint32_t hy, uint32_t base) {
    // Same arithmetic as hash2 with the per-axis products passed in, so it returns lattice2's
    // value for the same cell; callers compute each product once per sample.
    uint32_t h = hx + hy + base;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    h *= 0x297a2d39u;
    h ^= h >> 15;
    return float(h >> 8) * (2.0f / 16777216.0f) - 1.0f;
}
inline int wrap(int v, int period) {
    // In C++ % keeps the sign of v, so wrap(-1, 8) first gives -1 and then 7; period must be
    // positive because it is a divisor.
    int m = v % period;
    return m < 0 ? m + period : m;
}

}  // namespace

float valueNoise2(float x, float y, uint32_t seed) {
    int ix = fastFloor(x), iy = fastFloor(y);
    float tx = fade(x - float(ix)), ty = fade(y - float(iy));
    // Products wrap modulo 2^32, so adding the multiplier once gives (ix + 1) times the
    // multiplier.
    const uint32_t hx0 = uint32_t(ix) * 0x8da6b343u, hx1 = hx0 + 0x8da6b343u;
    const uint32_t hy0 = uint32_t(iy) * 0xd8163841u, hy1 = hy0 + 0xd8163841u;
    const uint32_t base = seed * 0xcb1ab31fu;
    float a = quickLattice(hx0, hy0, base), b = quickLattice(hx1, hy0, base);
    float c = quickLattice(hx0, hy1, base), d = quickLattice(hx1, hy1, base);
    float top = a + (b - a) * tx, bottom = c + (d - c) * tx;
    return top + (bottom - top) * ty;
}

float valueNoise3(float x, float y, float z, uint32_t seed) {
    float fx = std::floor(x), fy = std::floor(y), fz = std::floor(z);
    int ix = int(fx), iy = int(fy), iz = int(fz);
    float tx = fade(x - fx), ty = fade(y - fy), tz = fade(z - fz);
    float v[2];
    for (int k = 0; k < 2; ++k) {
        // Layer k samples the lattice at iz + k; the two layers are blended by tz at the end.
        auto l = [&](int dx, int dy) { return unitFromHash(hash3(ix + dx, iy + dy, iz + k, seed)) * 2 - 1; };
        float top = l(0, 0) + (l(1, 0) - l(0, 0)) * tx;
        float bottom = l(0, 1) + (l(1, 1) - l(0, 1)) * tx;
        v[k] = top + (bottom - top) * ty;
    }
    return v[0] + (v[1] - v[0]) * tz;
}

float periodicNoise2(float x, float y, int period, uint32_t seed) {
    float fx = std::floor(x), fy = std::floor(y);
    int ix = int(fx), iy = int(fy);
    float tx = fade(x - fx), ty = fade(y - fy);
    // Corners wrap, so the last cell blends into cell 0's values and x and x + period return equal
    // results.
    int x0 = wrap(ix, period), x1 = wrap(ix + 1, period);
    int y0 = wrap(iy, period), y1 = wrap(iy + 1, period);
    float a = lattice2(x0, y0, seed), b = lattice2(x1, y0, seed);
    float c = lattice2(x0, y1, seed), d = lattice2(x1, y1, seed);
    float top = a + (b - a) * tx, bottom = c + (d - c) * tx;
    return top + (bottom - top) * ty;
}

float fbm2(float x, float y, int octaves, uint32_t seed) {
    // The weights 0.5, 0.25, ... are summed in norm and divided out, so the result stays in [-1,
    // 1] for any octave count; octaves must be at least 1, because with none the division is 0/0.
    float sum = 0, amp = 0.5f, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        // Each octave gets its own seed (seed + 101·i), so the octaves are uncorrelated.
        sum += amp * valueNoise2(x, y, seed + uint32_t(i) * 101u);
        norm += amp;
        // The non-power-of-two factor and the offsets keep successive octaves' lattice points from
        // lining up.
        x = x * 2.03f + 17.1f;
        y = y * 2.03f - 5.7f;
        amp *= 0.5f;
    }
    return sum / norm;
}

float periodicFbm2(float x, float y, int period, int octaves, uint32_t seed) {
    float sum = 0, amp = 0.5f, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += amp * periodicNoise2(x, y, period, seed + uint32_t(i) * 101u);
        norm += amp;
        // Exact doubling together with a doubled period keeps every octave tileable over the first
        // period: with period 8, x in [0, 8) becomes [0, 16) at period 16.
        x *= 2;
        y *= 2;
        period *= 2;
        amp *= 0.5f;
    }
    return sum / norm;
}

float ridged2(float x, float y, int octaves, uint32_t seed) {
    float sum = 0, amp = 0.5f, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        // 1 − |n| peaks where the noise crosses zero, and squaring narrows those peaks into
        // crests.
        float n = 1.0f - std::fabs(valueNoise2(x, y, seed + uint32_t(i) * 131u));
        sum += amp * n * n;
        norm += amp;
        x = x * 2.01f + 3.3f;
        y = y * 2.01f + 9.1f;
        amp *= 0.5f;
    }
    return sum / norm;
}

float cellular2(float x, float y, int period, uint32_t seed) {
    int ix = int(std::floor(x)), iy = int(std::floor(y));
    // Larger than any squared distance that can occur: a feature point in a neighbour cell is at
    // most 2 away per axis, 8 in total.
    float best = 9.0f;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            int cx = ix + dx, cy = iy + dy;
            // Only the hash uses the wrapped cell; the position uses the unwrapped one, so
            // distances stay continuous across the seam.
            int hx = period > 0 ? wrap(cx, period) : cx;
            int hy = period > 0 ? wrap(cy, period) : cy;
            uint32_t h = hash2(hx, hy, seed);
            float px = float(cx) + unitFromHash(h);
            float py = float(cy) + unitFromHash(hash32(h));
            float d = (px - x) * (px - x) + (py - y) * (py - y);
            best = d < best ? d : best;
        }
    return std::sqrt(best);
}

}  // namespace assetgen
