// ColourRamps: up to 64 entries in the colour-ramp area of the render context,
// 1040 bytes apart; each a 16-byte head holding the 24-bit colour key in its
// first word, then 256 16-bit pixels from black (index 0) to the full colour.
#pragma once

#include <cstdint>

constexpr int kColourRampCount = 64;
constexpr int kColourRampStride = 1040;
constexpr int kColourRampValuesOffset = 16;
constexpr int kColourRampValueCount = 256;

// The 256 pixels of a ramp whose key r, g, b is given (bits 16-23, 8-15,
// 0-7), packed in this build's pixel layout.
void buildColourRamp(uint32_t key, uint16_t* values);
