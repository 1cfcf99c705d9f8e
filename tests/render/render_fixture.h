// A small render target and hand-built polygon streams and textures for the
// renderer's tests. Vertices are given in screen terms: with an identity
// object matrix, a zero position, the view centre at (0, 0) and a projection
// table of 1.0, a vertex (x, y, depth) lands at screen (x, y).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "game/render/render_context.h"
#include "game/shell/world_state.h"
#include "game/world/texture_slot.h"

struct Corner {
    float x, y, depth;
    int u = 0, v = 0;  // texel coordinates, or the shade of SmoothZ
};

struct PerspectiveCorner {
    float x, y, depth;
    float u, v;
};

// A corner of a Reflect or TRHLight record: position, normal, and uv.
struct NormalCorner {
    float x, y, depth;
    float nx, ny, nz;
    int u = 0, v = 0;
};

// polyCode values as stored in the stream.
namespace code {
constexpr uint32_t kSmoothZ = 0x04040010;
constexpr uint32_t kTextured8 = 0x04040414;
constexpr uint32_t kTextured16 = 0x04040814;
constexpr uint32_t kTextured8Z = 0x04040418;
constexpr uint32_t kTextured16Z = 0x04040818;
constexpr uint32_t kTextured8CZ = 0x04041418;
constexpr uint32_t kTextured32TZ = 0x04042C18;
constexpr uint32_t kDarken8X = 0x04043C18;
constexpr uint32_t kLighten8X = 0x04044C18;
constexpr uint32_t kMerge8X = 0x04045C18;
constexpr uint32_t kTextured8Zx = 0x04040428;
constexpr uint32_t kTBiLinear8Z = 0x04046030;
constexpr uint32_t kTextured8PP = 0x040C041C;
constexpr uint32_t kReflect8Z = 0x040C0420;
constexpr uint32_t kReflect16Z = 0x040C0820;
constexpr uint32_t kReflect32TZ = 0x040C2C20;
constexpr uint32_t kTRHLight16Z = 0x04101C2C;
constexpr uint32_t kSortTxtr32TZ = 0x04042C38;
constexpr uint32_t kSortDarken8X = 0x04043C38;
constexpr uint32_t kSortLighten8 = 0x04044C38;
constexpr uint32_t kSortMerge8X = 0x04045C38;
constexpr uint32_t kSortRfct32TZ = 0x040C2C3C;
constexpr uint32_t kBoundingVol = 0x00000044;
}  // namespace code

class RenderTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 32;
    static constexpr int kHeight = 24;

    void SetUp() override;

    // ---- the view -----------------------------------------------------------
    RenderContext& context();
    // Width and height of the view; the frame and depth buffers are cleared,
    // the projection table is 1.0 and the view centre (0, 0).
    void setView(int width, int height);
    uint16_t pixel(int x, int y) const;
    int16_t depthAt(int x, int y) const;
    void fillFrame(uint16_t colour);
    void fillDepth(int16_t depth);
    // The rows of the frame as text: '.' for `background`, '#' otherwise.
    std::string picture(uint16_t background) const;
    // How many pixels differ from `background`.
    int paintedCount(uint16_t background) const;

    // ---- polygon stream ---------------------------------------------------------
    // Starts a polygon list for object `object` (visible 1, identity matrix,
    // zero position) at the stream's cursor.
    void beginObject(int object);
    void endObject();       // the word 0x01000000
    void endStream();       // the word 0
    uint32_t* cursor() const { return cursor_; }
    void word(uint32_t value) { *cursor_++ = value; }
    void real(float value);
    // Records; each returns the record's first word.
    uint32_t* textured(uint32_t polyCode, std::initializer_list<Corner> corners, uint32_t slot);
    uint32_t* smooth(std::initializer_list<Corner> corners, uint32_t rampOffset);
    uint32_t* compact(uint32_t polyCode, std::initializer_list<Corner> corners, uint32_t slot);
    uint32_t* perspective(std::initializer_list<PerspectiveCorner> corners, uint32_t slot);
    uint32_t* reflect(uint32_t polyCode, std::initializer_list<NormalCorner> corners, uint32_t slot);
    uint32_t* lightMap(std::initializer_list<NormalCorner> corners, uint32_t slot);
    uint32_t* boundingVolume(std::initializer_list<Corner> corners);
    // A record of any code with `payloadWords` zero words (skipped records).
    uint32_t* raw(uint32_t polyCode, int vertexCount, int payloadWords);

    // ---- textures -------------------------------------------------------------------
    // A texture in the heap with 2048 spare bytes in front of it (for a colour
    // table or merge pairs); its row size in bytes must be a power of two.
    uint8_t* texture(int slot, int bits, int width, int height);
    // The 256-entry colour table in front of the slot's first frame.
    uint16_t* colourTable(int slot);
    // The 256 (multiplier, colour) pairs in front of the slot's first frame.
    uint32_t* mergePairs(int slot);
    uint8_t* reflectanceMap(int slot, int width, int height);
    // A colour ramp's values; returns the trailer offset for a SmoothZ record.
    uint32_t ramp(int k, uint16_t* values[]);

    // Texel (u, v) of slot's current frame.
    template <typename T>
    T& texel(int slot, int u, int v);

private:
    uint32_t* cursor_ = nullptr;
    uint8_t* heapCursor_ = nullptr;
};

template <typename T>
T& RenderTest::texel(int slot, int u, int v) {
    const TextureSlot& s = world.textures[slot];
    return *reinterpret_cast<T*>(s.pixels + (v << s.rowSize) + u * int(sizeof(T)));
}

