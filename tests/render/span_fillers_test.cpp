// The span fillers pixel by pixel, in the build's pixel layout: palettized,
// keyed, 32-bit translucent, darken, lighten, merge, colour ramps, the
// textured routines without depth buffer, environment and light maps.
#include <algorithm>
#include <string>

#include "game/pixel/pixel_format.h"
#include "game/render/draw_scene.h"
#include "tests/render/render_fixture.h"

namespace {

// Channel fields of the build's layout: shift and width of red, green, blue.
struct Field {
    int shift, bits;
};
constexpr Field kFields[3] = {{kRgb555 ? 10 : 11, 5}, {5, kRgb555 ? 5 : 6}, {0, 5}};

int channel(uint16_t pixel, int c) { return (pixel >> kFields[c].shift) & ((1 << kFields[c].bits) - 1); }

uint16_t fromChannels(int red, int green, int blue) {
    return uint16_t((red << kFields[0].shift) | (green << kFields[1].shift) | (blue << kFields[2].shift));
}

// Each channel scaled by factor / 32, rounded down.
uint16_t scaled(uint16_t pixel, int factor) {
    return fromChannels(channel(pixel, 0) * factor / 32, channel(pixel, 1) * factor / 32,
                        channel(pixel, 2) * factor / 32);
}

const uint16_t kWhite = kRgb555 ? 0x7FFF : 0xFFFF;
const uint16_t kBackground = kRgb555 ? 0x6587 : 0xCB27;  // (200, 100, 56)

class SpanFillers : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        fillFrame(kBackground);
    }

    // An 8 x 8 square at (4, 4), depth 100, all corners at texel (u, v).
    void square(uint32_t polyCode, int slot, int u = 0, int v = 0, float depth = 100) {
        textured(polyCode, {{4, 4, depth, u, v}, {4, 12, depth, u, v}, {12, 12, depth, u, v}, {12, 4, depth, u, v}},
                 uint32_t(slot));
    }

    void drawOne(uint32_t polyCode, int slot, int u = 0, int v = 0) {
        beginObject(0);
        square(polyCode, slot, u, v);
        endObject();
        endStream();
        drawScene();
    }

    // An 8-bit texture in slot 1 whose texels 0..255 are u + 16 v.
    void byteTexture() {
        texture(1, 8, 64, 64);
        for (int v = 0; v < 16; ++v)
            for (int u = 0; u < 16; ++u) texel<uint8_t>(1, u, v) = uint8_t(u + 16 * v);
    }
};

TEST_F(SpanFillers, PaletteWritesTheColourTableEntryAndTheDepth) {
    byteTexture();
    colourTable(1)[37] = 0x1234;
    drawOne(code::kTextured8Z, 1, 5, 2);
    EXPECT_EQ(pixel(4, 4), 0x1234);
    EXPECT_EQ(pixel(11, 11), 0x1234);
    EXPECT_EQ(depthAt(8, 8), 100);
    EXPECT_EQ(pixel(12, 8), kBackground);
}

TEST_F(SpanFillers, KeyedColourZeroLeavesPixelAndDepthAlone) {
    byteTexture();
    // Texel u of row 0 is u; entries of even u are 0, so alternate columns
    // stay as they were.
    for (int i = 0; i < 256; ++i) colourTable(1)[i] = i % 2 ? uint16_t(0x0841 * i) : 0;
    context().renderFlags = 0;
    fillDepth(1000);
    beginObject(0);
    textured(code::kTextured8CZ, {{0, 0, 100, 0, 0}, {0, 2, 100, 0, 0}, {8, 2, 100, 8, 0}, {8, 0, 100, 8, 0}}, 1);
    endObject();
    endStream();
    drawScene();
    for (int x = 0; x < 8; ++x) {
        EXPECT_EQ(pixel(x, 0), x % 2 ? uint16_t(0x0841 * x) : kBackground) << x;
        EXPECT_EQ(depthAt(x, 0), x % 2 ? 100 : 1000) << x;
    }
}

TEST_F(SpanFillers, TranslucentTexelAtFactorsZeroAndThirtyTwo) {
    texture(1, 32, 64, 64);
    const uint32_t colour = 0x1234;
    texel<uint32_t>(1, 0, 0) = 32;                   // factor 32, colour 0: unchanged
    texel<uint32_t>(1, 1, 0) = (colour << 16) | 0;   // factor 0: the colour
    texel<uint32_t>(1, 2, 0) = (colour << 16) | 16;  // half the frame plus the colour
    // Each field of the frame pixel, in the build's layout, is halved.
    const int redShift = kRgb555 ? 10 : 11;
    const int greenMask = kRgb555 ? 31 : 63;
    const uint16_t half = uint16_t(((((kBackground >> redShift) & 31) * 16 / 32) << redShift) |
                                   ((((kBackground >> 5) & greenMask) * 16 / 32) << 5) |
                                   ((kBackground & 31) * 16 / 32));
    const uint16_t expected[3] = {kBackground, uint16_t(colour), uint16_t(half + colour)};
    for (int u = 0; u < 3; ++u) {
        fillFrame(kBackground);
        drawOne(code::kTextured32TZ, 1, u, 0);
        EXPECT_EQ(pixel(6, 6), expected[u]) << u;
        EXPECT_EQ(depthAt(6, 6), 0x7FFF) << "translucent texels write no depth";
    }
}

TEST_F(SpanFillers, DarkenAtItsExtremesAndHalfway) {
    texture(1, 8, 64, 64);
    const int factors[3] = {32, 0, 16};
    for (int u = 0; u < 3; ++u) texel<uint8_t>(1, u, 0) = uint8_t(factors[u]);
    for (int u = 0; u < 3; ++u) {
        fillFrame(kBackground);
        drawOne(code::kDarken8X, 1, u, 0);
        const uint16_t expected[3] = {kBackground, 0, scaled(kBackground, 16)};
        EXPECT_EQ(pixel(6, 6), expected[u]) << u;
        EXPECT_EQ(depthAt(6, 6), 0x7FFF);
    }
}

TEST_F(SpanFillers, LightenAtItsExtremesAndHalfway) {
    texture(1, 8, 64, 64);
    const int factors[3] = {32, 0, 16};
    for (int u = 0; u < 3; ++u) texel<uint8_t>(1, u, 0) = uint8_t(factors[u]);
    for (int u = 0; u < 3; ++u) {
        fillFrame(kBackground);
        drawOne(code::kLighten8X, 1, u, 0);
        // Each channel moves towards full by (32 - t) / 32 of the way.
        const uint16_t halfway = fromChannels(31 - (31 - channel(kBackground, 0)) * 16 / 32,
                                              (kRgb555 ? 31 : 63) - ((kRgb555 ? 31 : 63) - channel(kBackground, 1)) * 16 / 32,
                                              31 - (31 - channel(kBackground, 2)) * 16 / 32);
        const uint16_t expected[3] = {kBackground, kWhite, halfway};
        EXPECT_EQ(pixel(6, 6), expected[u]) << u;
        EXPECT_EQ(depthAt(6, 6), 0x7FFF);
    }
}

TEST_F(SpanFillers, MergeAtItsExtremes) {
    texture(1, 8, 64, 64);
    for (int u = 0; u < 3; ++u) texel<uint8_t>(1, u, 0) = uint8_t(10 + u);
    uint32_t* pairs = mergePairs(1);
    // (32, 0): the frame, which in the 16-bit layout loses green's lowest bit.
    pairs[20] = 32;
    pairs[21] = 0;
    // (0, c): the colour c, given in spread form.
    pairs[22] = 0;
    pairs[23] = kRgb555 ? ((9u << 21) | (17u << 10) | 3u) : ((41u << 21) | (17u << 11) | 3u);
    // (16, 0): half the frame.
    pairs[24] = 16;
    pairs[25] = 0;
    ASSERT_EQ(channel(kBackground, 1) % 2, kRgb555 ? 0 : 1);
    const uint16_t kept = kRgb555 ? kBackground : uint16_t(kBackground & ~0x0020);
    const uint16_t colour = kRgb555 ? fromChannels(17, 9, 3) : fromChannels(17, 41, 3);
    const uint16_t expected[3] = {kept, colour, scaled(kept, 16)};
    for (int u = 0; u < 3; ++u) {
        fillFrame(kBackground);
        drawOne(code::kMerge8X, 1, u, 0);
        EXPECT_EQ(pixel(6, 6), expected[u]) << u;
        EXPECT_EQ(depthAt(6, 6), 0x7FFF);
    }
}

TEST_F(SpanFillers, TranslucentFillersAreHiddenByNearerDepth) {
    texture(1, 8, 64, 64);
    context().renderFlags = 0;
    for (uint32_t polyCode : {code::kDarken8X, code::kLighten8X, code::kTextured32TZ, code::kMerge8X}) {
        fillFrame(kBackground);
        fillDepth(50);
        drawOne(polyCode, 1);
        EXPECT_EQ(paintedCount(kBackground), 0) << std::hex << polyCode;
    }
}

TEST_F(SpanFillers, SmoothShadeSelectsRampValues) {
    uint16_t* values;
    const uint32_t offset = ramp(3, &values);
    for (int i = 0; i < 256; ++i) values[i] = uint16_t(1000 + i);
    // Shade 0 on the left, 80 on the right over 8 pixels: the shade step is
    // 80 x ReciprocalTable[8] = 10 << 16, so pixel x takes ramp value 10 x.
    beginObject(0);
    smooth({{0, 0, 100, 0}, {0, 2, 100, 0}, {8, 2, 100, 80}, {8, 0, 100, 80}}, offset);
    endObject();
    endStream();
    drawScene();
    for (int x = 0; x < 8; ++x) EXPECT_EQ(pixel(x, 1), uint16_t(1000 + 10 * x)) << x;
    EXPECT_EQ(depthAt(3, 1), 100);
}

TEST_F(SpanFillers, SmoothAndLightMapLeaveAPixelAtTheStoredDepthAlone) {
    // The depth test is "less than": at the stored depth neither the pixel
    // nor the depth changes; one nearer, both are written.
    uint16_t* values;
    const uint32_t offset = ramp(3, &values);
    for (int i = 0; i < 256; ++i) values[i] = 0x1357;
    texture(1, 16, 64, 64);
    texel<uint16_t>(1, 2, 3) = 0x2468;
    uint8_t* light = reflectanceMap(1, 256, 256);
    std::fill(light, light + 256 * 256, uint8_t(127));
    context().renderFlags = 0;  // keep the stored depths: no clear before the scene
    for (const bool lit : {false, true}) {
        for (const int depth : {100, 99}) {
            SCOPED_TRACE(std::string(lit ? "light map" : "smooth") + " at depth " + std::to_string(depth));
            fillFrame(kBackground);
            fillDepth(100);
            beginObject(0);
            const float z = float(depth);
            if (lit)
                lightMap({{0, 0, z, 0, 0, 125, 2, 3}, {0, 8, z, 0, 0, 125, 2, 3}, {8, 8, z, 0, 0, 125, 2, 3}}, 1);
            else
                smooth({{0, 0, z, 0}, {0, 8, z, 0}, {8, 8, z, 0}, {8, 0, z, 0}}, offset);
            endObject();
            endStream();
            drawScene();
            EXPECT_EQ(pixel(1, 6), depth == 100 ? kBackground : lit ? 0x2468 : 0x1357);
            EXPECT_EQ(depthAt(1, 6), depth);
            EXPECT_EQ(paintedCount(kBackground) == 0, depth == 100);
        }
    }
}

TEST_F(SpanFillers, SmoothWithATrailerThatIsNoRampDrawsNothing) {
    beginObject(0);
    smooth({{0, 0, 100, 0}, {0, 8, 100, 0}, {8, 8, 100, 0}, {8, 0, 100, 0}}, 3);
    endObject();
    endStream();
    drawScene();
    EXPECT_EQ(paintedCount(kBackground), 0);
}

TEST_F(SpanFillers, TexturedWithoutDepthUsesTheCurrentFramesColourTable) {
    // Two frames of 64 x 16 texels, each with its own colour table in front.
    uint8_t* base = texture(1, 8, 64, 16);
    TextureSlot& slot = world.textures[1];
    uint8_t* second = base + 64 * 16 + 512;
    slot.frameStride = (64 * 16 + 512) / 4;
    slot.frame = 1;
    slot.pixels = second;
    second[0] = 9;
    reinterpret_cast<uint16_t*>(second - 512)[9] = 0x2222;
    colourTable(1)[9] = 0x1111;
    context().renderFlags = 0;
    for (uint32_t polyCode : {code::kTextured8, code::kTextured16, code::kTextured8Z}) {
        fillFrame(kBackground);
        fillDepth(1000);
        drawOne(polyCode, 1);
        // Textured8 and Textured16 write over without a depth write; the
        // depth-buffered routine takes the table of the first frame.
        const bool depthBuffered = polyCode == code::kTextured8Z;
        EXPECT_EQ(pixel(6, 6), depthBuffered ? 0x1111 : 0x2222) << std::hex << polyCode;
        EXPECT_EQ(depthAt(6, 6), depthBuffered ? 100 : 1000) << std::hex << polyCode;
    }
}

TEST_F(SpanFillers, TexturedWithoutDepthIgnoresTheDepthBuffer) {
    byteTexture();
    uint16_t* table = reinterpret_cast<uint16_t*>(world.textures[1].pixels - 512);
    table[0] = 0x3333;
    context().renderFlags = 0;
    fillDepth(-100);
    drawOne(code::kTextured8, 1);
    EXPECT_EQ(pixel(6, 6), 0x3333);
    EXPECT_EQ(depthAt(6, 6), -100);
}

TEST_F(SpanFillers, SixteenBitDepthBufferedCodesDrawNothing) {
    texture(1, 16, 64, 64);
    for (uint32_t polyCode : {code::kTextured16Z, code::kReflect16Z}) {
        fillFrame(kBackground);
        beginObject(0);
        if (polyCode == code::kReflect16Z)
            reflect(polyCode, {{4, 4, 100, 0, 0, 125}, {4, 12, 100, 0, 0, 125}, {12, 12, 100, 0, 0, 125}}, 1);
        else
            square(polyCode, 1);
        endObject();
        endStream();
        drawScene();
        EXPECT_EQ(paintedCount(kBackground), 0) << std::hex << polyCode;
        EXPECT_EQ(depthAt(6, 6), 0x7FFF);
    }
}

TEST_F(SpanFillers, ReflectReadsTheEnvironmentMapAtTheNormalsCoordinates) {
    texture(1, 8, 256, 256);
    // u = round(m0 nx + m1 ny + m2 nz) + 128, v = round(-(m3 nx + m4 ny +
    // m5 nz)) + 128 with the identity: (125, 0, 0) -> (253, 128),
    // (0, 125, 0) -> (128, 3).
    texel<uint8_t>(1, 253, 128) = 7;
    texel<uint8_t>(1, 128, 3) = 8;
    colourTable(1)[7] = 0x0707;
    colourTable(1)[8] = 0x0808;
    beginObject(0);
    reflect(code::kReflect8Z, {{0, 0, 100, 125, 0, 0}, {0, 8, 100, 125, 0, 0}, {8, 8, 100, 125, 0, 0}}, 1);
    reflect(code::kReflect8Z, {{10, 0, 100, 0, 125, 0}, {10, 8, 100, 0, 125, 0}, {18, 8, 100, 0, 125, 0}}, 1);
    endObject();
    endStream();
    drawScene();
    EXPECT_EQ(pixel(1, 6), 0x0707);
    EXPECT_EQ(pixel(11, 6), 0x0808);
}

TEST_F(SpanFillers, ReflectTranslucentUsesTheThirtyTwoBitFiller) {
    texture(1, 32, 256, 256);
    texel<uint32_t>(1, 128, 128) = 0x12340000;  // factor 0: the colour
    beginObject(0);
    reflect(code::kReflect32TZ, {{0, 0, 100, 0, 0, 125}, {0, 8, 100, 0, 0, 125}, {8, 8, 100, 0, 0, 125}}, 1);
    endObject();
    endStream();
    drawScene();
    EXPECT_EQ(pixel(1, 6), 0x1234);
    EXPECT_EQ(depthAt(1, 6), 0x7FFF);
}

TEST_F(SpanFillers, LightMapDarkensBelowOneTwentyEightAndWhitensAbove) {
    texture(1, 16, 64, 64);
    const uint16_t c = kRgb555 ? 0x5199 : 0xA319;  // (160, 96, 200)
    texel<uint16_t>(1, 2, 3) = c;
    uint8_t* light = reflectanceMap(1, 256, 256);
    const int values[4] = {127, 0, 63, 255};
    for (int k = 0; k < 4; ++k) {
        light[128 * 256 + 128] = uint8_t(values[k]);
        fillFrame(kBackground);
        beginObject(0);
        lightMap({{0, 0, 100, 0, 0, 125, 2, 3}, {0, 8, 100, 0, 0, 125, 2, 3}, {8, 8, 100, 0, 0, 125, 2, 3}}, 1);
        endObject();
        endStream();
        drawScene();
        const int d = 31;  // (255 - 128) >> 2
        const uint16_t whitened =
            fromChannels((channel(c, 0) * (32 - d) + 31 * d) / 32,
                         (channel(c, 1) * (32 - d) + (kRgb555 ? 31 : 63) * d) / 32,
                         (channel(c, 2) * (32 - d) + 31 * d) / 32);
        const uint16_t expected[4] = {c, 0, scaled(c, 16), whitened};
        EXPECT_EQ(pixel(1, 6), expected[k]) << values[k];
        EXPECT_EQ(depthAt(1, 6), 100);
    }
}


TEST_F(SpanFillers, WideSpansTestEveryPixelOnItsOwn) {
    // One row 27 pixels wide (groups of eight and a rest) over a depth
    // buffer whose columns are nearer or farther than the polygon in runs of
    // 1 to 5 pixels; texel u = 0..26 across it with colour u x 3 + 1, except
    // u % 7 == 3, whose colour 0 is a hole for the keyed filler.
    for (const uint32_t polyCode : {code::kTextured8Z, code::kTextured8CZ}) {
        SCOPED_TRACE(polyCode);
        SetUp();
        texture(1, 8, 64, 64);
        for (int u = 0; u < 64; ++u) texel<uint8_t>(1, u, 0) = uint8_t(u);
        for (int i = 0; i < 256; ++i) colourTable(1)[i] = i % 7 == 3 ? 0 : uint16_t(i * 3 + 1);
        bool nearerAt[kWidth];
        bool nearer = false;
        for (int x = 0, run = 0; x < kWidth; ++x, --run) {
            if (run == 0) nearer = !nearer, run = 1 + x % 5;
            nearerAt[x] = nearer;
        }
        context().renderFlags = 0;  // the frame keeps this depth buffer
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                world.depthBuffer[y * context().viewWidthInt + x] = int16_t(nearerAt[x] ? 50 : 300);
        beginObject(0);
        textured(polyCode, {{2, 3, 100, 0, 0}, {2, 4, 100, 0, 0}, {29, 4, 100, 27, 0}, {29, 3, 100, 27, 0}}, 1);
        endObject();
        endStream();
        drawScene();
        const bool keyed = polyCode == code::kTextured8CZ;
        for (int x = 2; x < 29; ++x) {
            const int u = x - 2;
            const uint16_t colour = u % 7 == 3 ? 0 : uint16_t(u * 3 + 1);
            const bool written = !nearerAt[x] && !(keyed && colour == 0);
            EXPECT_EQ(pixel(x, 3), written ? colour : kBackground) << x;
            EXPECT_EQ(depthAt(x, 3), written ? 100 : nearerAt[x] ? 50 : 300) << x;
        }
    }
}

}  // namespace
