// Deterministic hashing, value noise and fractal noise for procedural textures
// and terrain. Everything is a pure function of its inputs and a seed.
#pragma once

#include <cstdint>

namespace assetgen {

uint32_t hash32(uint32_t x);
uint32_t hash2(int32_t x, int32_t y, uint32_t seed);
uint32_t hash3(int32_t x, int32_t y, int32_t z, uint32_t seed);
// A uniform value in [0, 1) from a hash.
inline float unitFromHash(uint32_t h) { return float(h >> 8) * (1.0f / 16777216.0f); }

// Smooth value noise in [-1, 1].
float valueNoise2(float x, float y, uint32_t seed);
float valueNoise3(float x, float y, float z, uint32_t seed);
// Value noise whose lattice repeats every `period` units on both axes, so a
// texture made from it tiles without a seam.
float periodicNoise2(float x, float y, int period, uint32_t seed);

// Fractal sums of octaves (each octave doubles the frequency, halves the weight).
float fbm2(float x, float y, int octaves, uint32_t seed);
float periodicFbm2(float x, float y, int period, int octaves, uint32_t seed);
// Ridged fractal noise in [0, 1]: sharp crests, good for dunes and rock.
float ridged2(float x, float y, int octaves, uint32_t seed);

// Cellular (Worley) distance to the nearest feature point, periodic when
// period > 0; roughly 0..1.
float cellular2(float x, float y, int period, uint32_t seed);

// The small sequential generator the tool uses where it needs a stream of
// choices (placement of scenery, level variety).
class Random {
public:
    explicit Random(uint32_t seed) : state_(seed * 2654435761u + 1u) {}
    uint32_t next() {
        state_ = state_ * 1664525u + 1013904223u;
        return hash32(state_);
    }
    float unit() { return unitFromHash(next()); }
    float range(float lo, float hi) { return lo + (hi - lo) * unit(); }
    int below(int n) { return int(next() % uint32_t(n)); }

private:
    uint32_t state_;
};

}  // namespace assetgen
