// Colour quantization: turns a true-colour image into 8-bit palette indices
// and the 256-entry colour table ("Clut" file) that the game converts into
// 16-bit pixels.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "image.h"

namespace assetgen {

struct Rgb8 {
    uint8_t r = 0, g = 0, b = 0;
};

struct IndexedImage {
    int w = 0, h = 0;
    std::vector<uint8_t> index;
    std::array<Rgb8, 256> palette{};
};

struct QuantizeOptions {
    // Index 0 is black and stands for "transparent" (pixels with alpha below
    // one half); opaque pixels never map to a colour that the game's table
    // conversion would turn into 0.
    bool transparentZero = false;
    bool dither = true;
    float ditherStrength = 0.8f;
};

IndexedImage quantize(const Image& img, const QuantizeOptions& options);

// An 8-bit colour that stays non-zero after the 16-bit conversion of both
// pixel layouts.
Rgb8 nonZeroColour(Rgb8 c);
Rgb8 toRgb8(const Colour& c);

}  // namespace assetgen
