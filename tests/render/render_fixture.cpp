// The renderer test fixture: a small view in the display's buffers, polygon
// records written into the shape arena, textures in the texture heap.
#include "tests/render/render_fixture.h"

#include <bit>
#include <cstring>
#include <string>

#include "game/pixel/pixel_format.h"
#include "game/platform/display.h"
#include "game/platform/host/host.h"
#include "game/shell/world_state.h"

namespace {

// Sets up a small test view over the display's frame and depth buffers, and builds polygon streams
// and textures by hand for the renderer's tests. SetUp clears the scene objects, texture slots,
// shape arena, colour ramps and texture heap, then resets two cursors. cursor_ moves through the
// shape stream as record builders append words. heapCursor_ moves through the texture heap as
// textures and reflectance maps are placed. Host and display start-up runs once, guarded by a
// static flag that is set only after initDisplay succeeds. beginObject points an object's shape at
// the current cursor, so it must come before that object's records.
void initialiseOnce() {
    static bool done = false;
    if (done) return;
    char error[128];
    HostConfig config;
    config.rgb555 = kRgb555;
    hostInit(config, error, sizeof error);
    ASSERT_TRUE(initDisplay());
    done = true;
}

}  // namespace

void RenderTest::SetUp() {
    initialiseOnce();
    for (SceneObject& object : world.objects) object = SceneObject{};
    for (TextureSlot& slot : world.textures) slot = TextureSlot{};
    // Zeroing the arena, the 64 ramps of 1040 bytes and the heap means any colour table entry or
    // texel a test leaves unset reads as 0.
    std::memset(world.workArea + kShapeArenaOffset, 0, kShapeArenaBytes);
    std::memset(world.workArea + kColourRampOffset, 0, 64 * 1040);
    std::memset(world.textureHeap, 0, 1 << 20);
    // Tests call SetUp again between cases, so the stream restarts here and writes over the
    // previous one.
    cursor_ = world.shapeStreamStart;
    heapCursor_ = world.textureHeap;
    setView(kWidth, kHeight);
}

RenderContext& RenderTest::context() { return world.renderContext; }

void RenderTest::setView(int width, int height) {
    applyViewSize(0);
    RenderContext& rc = world.renderContext;
    rc.viewWidth = float(width);
    rc.viewWidthInt = width;
    rc.viewHeight = float(height);
    rc.viewHeightInt = height;
    // The frame holds 16-bit pixels, so a row takes 2 × width bytes: 64 for the default width of
    // 32.
    rc.framePitch = 2 * width;
    rc.auxPitch = 4 * width;
    rc.centreX = 0;
    rc.centreY = 0;
    rc.renderFlags = 1;
    buildProjectionTable(0.0);
    // Buffers are cleared only after the projection table is built, so resizing always leaves a
    // blank frame and depth buffer.
    std::memset(world.frameBuffer, 0, kFrameBufferBytes);
    std::memset(world.depthBuffer, 0, kDepthBufferBytes);
}

uint16_t RenderTest::pixel(int x, int y) const {
    // Indexes the frame row-major by viewWidthInt with no bounds check, so x and y must lie inside
    // the view.
    return world.frameBuffer[y * world.renderContext.viewWidthInt + x];
}

int16_t RenderTest::depthAt(int x, int y) const {
    return world.depthBuffer[y * world.renderContext.viewWidthInt + x];
}

void RenderTest::fillFrame(uint16_t colour) {
    const RenderContext& rc = world.renderContext;
    for (int i = 0; i < rc.viewWidthInt * rc.viewHeightInt; ++i) world.frameBuffer[i] = colour;
}

void RenderTest::fillDepth(int16_t depth) {
    const RenderContext& rc = world.renderContext;
    for (int i = 0; i < rc.viewWidthInt * rc.viewHeightInt; ++i) world.depthBuffer[i] = depth;
}

std::string RenderTest::picture(uint16_t background) const {
    const RenderContext& rc = world.renderContext;
    std::string text;
    for (int y = 0; y < rc.viewHeightInt; ++y) {
        // For a 3-wide row where only the middle pixel is painted, this builds ".#.\n".
        for (int x = 0; x < rc.viewWidthInt; ++x) text += pixel(x, y) == background ? '.' : '#';
        text += '\n';
    }
    return text;
}

int RenderTest::paintedCount(uint16_t background) const {
    const RenderContext& rc = world.renderContext;
    int count = 0;
    for (int i = 0; i < rc.viewWidthInt * rc.viewHeightInt; ++i) count += world.frameBuffer[i] != background;
    return count;
}

void RenderTest::beginObject(int object) {
    SceneObject& o = world.objects[object];
    o = SceneObject{};
    o.visible = 1;
    o.shape = cursor_;
}

void RenderTest::endObject() { word(0x01000000); }
void RenderTest::endStream() { word(0); }
// Stores the float's bit pattern unchanged as one stream word.
void RenderTest::real(float value) { word(std::bit_cast<uint32_t>(value)); }

// Screen (x, y, depth) as a model point under the identity transform.
#define TIDEWALL_POINT(c) \
    real((c).x);          \
    real(-(c).y);         \
    real(-(c).depth)

uint32_t* RenderTest::textured(uint32_t polyCode, std::initializer_list<Corner> corners, uint32_t slot) {
    uint32_t* start = cursor_;
    const uint32_t n = uint32_t(corners.size());
    word(polyCode);
    // The high half holds the record's size in bytes and the low half holds the corner count. Each
    // corner takes 12 bytes of position and one uv word, and the code, header and slot words add
    // 12. Four corners give 76.
    word(((16 * n + 12) << 16) | n);
    for (const Corner& c : corners) { TIDEWALL_POINT(c); }
    // u goes in the low 16 bits and v in the high 16 bits.
    for (const Corner& c : corners) word((uint32_t(c.v) << 16) | uint32_t(c.u));
    word(slot);
    return start;
}

uint32_t* RenderTest::smooth(std::initializer_list<Corner> corners, uint32_t rampOffset) {
    uint32_t* start = cursor_;
    const uint32_t n = uint32_t(corners.size());
    word(code::kSmoothZ);
    word(((16 * n + 12) << 16) | n);
    for (const Corner& c : corners) { TIDEWALL_POINT(c); }
    for (const Corner& c : corners) word(uint32_t(c.u));
    word(rampOffset);
    return start;
}

uint32_t* RenderTest::compact(uint32_t polyCode, std::initializer_list<Corner> corners, uint32_t slot) {
    uint32_t* start = cursor_;
    const uint32_t n = uint32_t(corners.size());
    word(polyCode);
    // Each corner takes three 16-bit coordinates and one uv word, which is 10 bytes. An odd count
    // needs one padding half-word. Three corners give 9 halves padded to 5 words: 8 + 20 + 12 + 4
    // = 44 = 10·3 + 14.
    word(((10 * n + (n % 2 ? 14 : 12)) << 16) | n);
    std::vector<int16_t> halves;
    for (const Corner& c : corners) {
        halves.push_back(int16_t(c.x));
        halves.push_back(int16_t(-c.y));
        halves.push_back(int16_t(-c.depth));
    }
    // Pads to a whole word so the pairing loop below never reads past the end.
    if (halves.size() % 2) halves.push_back(0);
    for (size_t i = 0; i < halves.size(); i += 2)
        word(uint32_t(uint16_t(halves[i])) | (uint32_t(uint16_t(halves[i + 1])) << 16));
    for (const Corner& c : corners) word((uint32_t(c.v) << 16) | uint32_t(c.u));
    word(slot);
    return start;
}

uint32_t* RenderTest::perspective(std::initializer_list<PerspectiveCorner> corners, uint32_t slot) {
    uint32_t* start = cursor_;
    const uint32_t n = uint32_t(corners.size());
    word(code::kTextured8PP);
    // Each corner takes 12 bytes of position plus 8 bytes of float u and v.
    word(((20 * n + 12) << 16) | n);
    for (const PerspectiveCorner& c : corners) { TIDEWALL_POINT(c); }
    for (const PerspectiveCorner& c : corners) {
        real(c.u);
        real(c.v);
    }
    word(slot);
    return start;
}

uint32_t* RenderTest::reflect(uint32_t polyCode, std::initializer_list<NormalCorner> corners, uint32_t slot) {
    uint32_t* start = cursor_;
    const uint32_t n = uint32_t(corners.size());
    word(polyCode);
    // Only position and normal are written, 24 bytes per corner; the corners' u and v are not
    // stored.
    word(((24 * n + 12) << 16) | n);
    for (const NormalCorner& c : corners) { TIDEWALL_POINT(c); }
    for (const NormalCorner& c : corners) {
        real(c.nx);
        real(c.ny);
        real(c.nz);
    }
    word(slot);
    return start;
}

uint32_t* RenderTest::lightMap(std::initializer_list<NormalCorner> corners, uint32_t slot) {
    uint32_t* start = cursor_;
    const uint32_t n = uint32_t(corners.size());
    word(code::kTRHLight16Z);
    // Each corner's normal is followed by its packed uv word, 16 bytes per corner after the 12
    // bytes of position.
    word(((28 * n + 12) << 16) | n);
    for (const NormalCorner& c : corners) { TIDEWALL_POINT(c); }
    for (const NormalCorner& c : corners) {
        real(c.nx);
        real(c.ny);
        real(c.nz);
        word((uint32_t(c.v) << 16) | uint32_t(c.u));
    }
    word(slot);
    return start;
}

uint32_t* RenderTest::boundingVolume(std::initializer_list<Corner> corners) {
    uint32_t* start = cursor_;
    const uint32_t n = uint32_t(corners.size());
    word(code::kBoundingVol);
    // There is no slot word, so the fixed part is only the 8 bytes of code and header.
    word(((12 * n + 8) << 16) | n);
    for (const Corner& c : corners) { TIDEWALL_POINT(c); }
    return start;
}

uint32_t* RenderTest::raw(uint32_t polyCode, int vertexCount, int payloadWords) {
    uint32_t* start = cursor_;
    word(polyCode);
    // The size counts only the words written here; vertexCount is stored as given, without
    // checking it against the payload.
    word((uint32_t(8 + 4 * payloadWords) << 16) | uint32_t(vertexCount));
    for (int i = 0; i < payloadWords; ++i) word(0);
    return start;
}

#undef TIDEWALL_POINT

uint8_t* RenderTest::texture(int slot, int bits, int width, int height) {
    // The 2048-byte gap ahead of the texels holds the 512-byte colour table and the 256 eight-byte
    // merge pairs.
    heapCursor_ += 2048;
    TextureSlot& s = world.textures[slot];
    s.base = s.pixels = heapCursor_;
    s.bits = uint16_t(bits);
    s.width = uint16_t(width);
    s.height = uint16_t(height);
    const int rowBytes = width * bits / 8;
    // Gives log2 of the row size in bytes: 64 bytes gives bit_width 7, minus 1 is 6, so texel uses
    // v << 6. Other row sizes round down, which is why the row size must be a power of two.
    s.rowSize = uint16_t(std::bit_width(unsigned(rowBytes)) - 1);
    heapCursor_ += rowBytes * height;
    return s.base;
}

uint16_t* RenderTest::colourTable(int slot) {
    // Reads from base rather than pixels, so it always gives the first frame's table.
    return reinterpret_cast<uint16_t*>(world.textures[slot].base - 512);
}

uint32_t* RenderTest::mergePairs(int slot) {
    return reinterpret_cast<uint32_t*>(world.textures[slot].base - 2048);
}

uint8_t* RenderTest::reflectanceMap(int slot, int width, int height) {
    TextureSlot& s = world.textures[slot];
    // Placed straight after the last allocation with no gap. The map is one byte per texel, so it
    // takes width × height bytes.
    s.reflectancePixels = heapCursor_;
    s.reflectanceBits = 8;
    s.reflectanceWidth = uint16_t(width);
    s.reflectanceHeight = uint16_t(height);
    heapCursor_ += width * height;
    return s.reflectancePixels;
}

uint32_t RenderTest::ramp(int k, uint16_t* values[]) {
    // Ramps are 1040 bytes apart and their values start 16 bytes in. For k = 3 the offset is 3136,
    // which a SmoothZ record carries as its trailer.
    const uint32_t offset = uint32_t(k * 1040 + 16);
    *values = reinterpret_cast<uint16_t*>(world.renderContext.colourRamps + offset);
    return offset;
}
