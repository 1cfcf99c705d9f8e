// Codes of the polygon records: the low byte of a record's polyCode selects
// the set-up routine, byte 1 the span filler of the shared depth-buffered set-up.
#pragma once

#include <cstdint>

constexpr uint32_t kObjectEndWord = 0x01000000;

enum SetUpCode : uint8_t {
    kSetUpEnd = 0x00,             // end of an object's list (0x01000000) or of the stream (0)
    kSetUpSmoothZ = 0x10,         // SmoothZ
    kSetUpTextured = 0x14,        // Textured8, Textured16
    kSetUpTexturedZ = 0x18,       // the Textured8Z family
    kSetUpPerspective = 0x1C,     // Textured8PP
    kSetUpReflect = 0x20,         // Reflect8Z, Reflect16Z, Reflect32TZ
    kSetUpCompact = 0x28,         // Textured8Zx
    kSetUpLightMap = 0x2C,        // TRHLight16Z
    kSetUpSkipped34 = 0x34,       // skipped by length
    kSetUpSorted = 0x38,          // the Sort variants
    kSetUpSkipped3C = 0x3C,       // SortRfct32TZ, skipped by length
    kSetUpHidden = 0x40,          // a record hidden by the effect code
    kSetUpBoundingVolume = 0x44,  // BoundingVol
};

enum SpanFillerCode : uint8_t {
    kFillPalette = 0x04,        // colourTable[texel], depth written
    kFillNothing = 0x08,        // set up, draws nothing
    kFillPaletteKeyed = 0x14,   // colour 0 transparent
    kFillTranslucent32 = 0x2C,  // 32-bit texel: factor and premultiplied colour
    kFillDarken = 0x3C,
    kFillLighten = 0x4C,
    kFillMerge = 0x5C,
};

constexpr uint8_t setUpCode(uint32_t polyCode) { return uint8_t(polyCode & 0xFF); }
constexpr uint8_t spanFillerCode(uint32_t polyCode) { return uint8_t((polyCode >> 8) & 0xFF); }
// Header word: length of the whole record in bytes above, vertex count below
// (only its low 8 bits are read).
constexpr uint32_t recordBytes(uint32_t header) { return header >> 16; }
constexpr int vertexCount(uint32_t header) { return int(header & 0xFF); }
