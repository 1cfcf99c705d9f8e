// The ShapeStream: polygon lists of every object as 32-bit little-endian
// words. A PolygonRecord is its polyCode, a header (length in bytes << 16 |
// vertex count), the payload of its layout family and a trailer (texture
// number, or colour for SmoothZ; bounding volumes have none). A list ends
// with kEndOfObject; the model file's part of the stream ends with kEndOfStream.
#pragma once

#include <cstdint>

constexpr uint32_t kEndOfObject = 0x01000000;
constexpr uint32_t kEndOfStream = 0;
// The renderer reads 8 bits of the vertex count.
constexpr int kMaxPolygonVertices = 255;

// Layout families of the records' payloads.
enum class PolyFamily : uint8_t {
    Smooth,          // n (x, y, z); n shade words
    Textured,        // n (x, y, z); n uv words
    TexturedShade,   // TxtrSShade8Z: read as Textured with a discarded shade, stored as Textured8Z
    Compact,         // Textured8Zx: n (x, y, z) as int16 pairs, padded; n uv words
    Perspective,     // Textured8PP: n (x, y, z); n (u, v) reals
    Reflective,      // n (x, y, z); n normals of length 125
    Lit,             // TRHLight16Z: n (x, y, z); n (normal, uv word)
    BoundingVolume,  // n (x, y, z); no trailer
};

struct PolyType {
    const char* name;
    uint32_t code;
    PolyFamily family;
};

constexpr int kPolyTypeCount = 25;
extern const PolyType kPolyTypes[kPolyTypeCount];

// The PolyType of a model-file name; nullptr for an unknown name.
const PolyType* findPolyType(const char* name);

// Words of the coordinate block and of a whole record with n vertices.
int coordinateWords(PolyFamily family, int n);
int recordWords(PolyFamily family, int n);

constexpr uint32_t polyLowByte(uint32_t code) { return code & 0xFF; }
constexpr uint32_t recordLengthBytes(const uint32_t* record) { return record[1] >> 16; }
constexpr uint32_t recordVertexCount(const uint32_t* record) { return record[1] & 0xFF; }
// Word 0 and kEndOfObject are the only words with low byte 0; every other
// word where a record may start is a polyCode.
constexpr bool isRecordStart(uint32_t word) { return polyLowByte(word) != 0; }
// SmoothZ: its trailer becomes a colour-ramp reference when linked.
constexpr bool isSmoothCode(uint32_t code) { return (code & 0xFFFF) == 0x0010; }
// Records whose fill routine reads texels of the slot their trailer names.
// The flat and perspective set-ups (0x14, 0x1C) and the light-map routine
// (0x2C) always do; the depth-buffered set-ups (0x18, 0x20, 0x28, 0x38) do
// when byte 1 names a span filler that reads (0x08 sets up and draws
// nothing, unknown fillers end the frame). Records skipped by their length
// (0x34, 0x3C) and set-ups without a routine never read.
constexpr bool readsTexels(uint32_t code) {
    switch (polyLowByte(code)) {
        case 0x14:
        case 0x1C:
        case 0x2C: return true;
        case 0x18:
        case 0x20:
        case 0x28:
        case 0x38: {
            const uint32_t filler = (code >> 8) & 0xFF;
            return filler == 0x04 || filler == 0x14 || filler == 0x2C || filler == 0x3C || filler == 0x4C ||
                   filler == 0x5C;
        }
        default: return false;
    }
}
