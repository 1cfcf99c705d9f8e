// TextureSlot: one descriptor of the texture table (texture maps, animation
// frames, reflectance maps and HUD sprites), its texels in the TextureHeap.
#pragma once

#include <cstdint>

constexpr int kTextureSlotCount = 490;
constexpr int kTextureHeapBytes = 12582912;

struct TextureSlot {
    uint8_t* base = nullptr;    // first pixel of frame 0; null = slot not in use
    uint8_t* pixels = nullptr;  // first pixel of the current frame
    uint16_t rowSize = 0;       // bytes per row as loaded; log2 of it after linking
    uint16_t bits = 0;          // bits per texel
    uint16_t width = 0;
    uint16_t height = 0;
    int32_t frameStride = 0;    // distance between frames in 4-byte units
    uint16_t frame = 0;
    uint16_t frameLimit = 0;
    uint8_t* reflectancePixels = nullptr;
    uint16_t reflectanceRow = 0;
    uint16_t reflectanceBits = 0;
    uint16_t reflectanceWidth = 0;
    uint16_t reflectanceHeight = 0;
};
