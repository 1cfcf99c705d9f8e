// Textures and colour tables: the conversions of both pixel layouts (this
// file is built once per layout), the heap layout the fill routines rely on,
// slot commands, and the linking pass's ramps, references and row sizes.
#include <gtest/gtest.h>

#include <cstring>

#include "game/pixel/pixel_format.h"
#include "game/shell/world_state.h"
#include "game/world/colour_conversions.h"
#include "game/world/colour_ramp.h"
#include "game/world/linked_trailer.h"
#include "game/world/texture_heap.h"
#include "tests/world/world_fixture.h"

namespace {

std::string palette(uint8_t r, uint8_t g, uint8_t b) {
    std::string p;
    for (int i = 0; i < 256; ++i) p += {char(r), char(g), char(b)};
    return p;
}

uint16_t heap16(const uint8_t* at) {
    uint16_t v;
    std::memcpy(&v, at, 2);
    return v;
}

uint32_t heap32(const uint8_t* at) {
    uint32_t v;
    std::memcpy(&v, at, 4);
    return v;
}

}  // namespace

TEST(ColourConversions, ColourTablesInThisLayout) {
    EXPECT_EQ(clutPixel(255, 255, 255), kRgb555 ? 0x7FFF : 0xFFFF);
    EXPECT_EQ(clutPixel(0, 0, 0), 0);
    EXPECT_EQ(clutPixel(255, 0, 0), kRgb555 ? 0x7C00 : 0xF800);
    EXPECT_EQ(clutPixel(0, 255, 0), kRgb555 ? 0x03E0 : 0x07E0);
    // Merge pairs: black leaves the frame pixel as it is, white replaces it.
    EXPECT_EQ(clutGenAlphaMultiplier(0, 0, 0), 32u);
    EXPECT_EQ(clutGenAlphaColour(0, 0, 0), 0u);
    EXPECT_EQ(clutGenAlphaMultiplier(255, 255, 255), 1u);
    EXPECT_EQ(clutGenAlphaColour(255, 255, 255), kRgb555 ? 0x03E07C1Fu : 0x07E0F81Fu);
    // Both builds: the same words.
    EXPECT_EQ(clutExpandWord(255, 255, 255), 0x07E0F81Fu);
    EXPECT_EQ(clutExpand555Word(255, 255, 255), (31u << 20) | 0x7C1Fu);
}

TEST(ColourConversions, GradedAlphaFactors) {
    // k = 32 - max(top five bits): <= 17 becomes 1, 18..32 spread to 2..32, 26 -> 20.
    struct Case {
        int grey;
        uint32_t factor;
    };
    const Case cases[] = {{255, 1}, {120, 1}, {112, 2}, {104, 4}, {56, 16}, {48, 20}, {40, 22}, {0, 32}};
    for (const Case& c : cases) EXPECT_EQ(clutGenAlpha2Word(c.grey, c.grey, c.grey) >> 24, c.factor) << c.grey;
    EXPECT_EQ(clutGenAlpha2Word(255, 0, 0) & 0xFFFFFF, 0x7C00u);
}

TEST(ColourConversions, ShadedLevelsAndTexels) {
    EXPECT_EQ(clutShadedEntry(255, 255, 255, 32), 0x7FFF);
    EXPECT_EQ(clutShadedEntry(255, 255, 255, 1), 0);
    EXPECT_EQ(clutShadedEntry(128, 0, 0, 16), 8 << 10);
    EXPECT_EQ(intensityFactor(255), 32);
    EXPECT_EQ(intensityFactor(0), 0);
    EXPECT_EQ(intensityFactor(7), 1);
    // A 16-bit texel is stored high byte first: white 0x7FFF lies as 7F FF,
    // which reads as the little-endian word 0xFF7F. The 5-6-5 form moves blue's
    // top bit into green's lowest, as the conversion is given.
    const uint16_t whiteInMemory = 0xFF7F;
    EXPECT_EQ(texel16(whiteInMemory), kRgb555 ? 0x7FFF : 0xFFFF);
    const uint16_t blueInMemory = 0x1F00;  // 0x001F
    EXPECT_EQ(texel16(blueInMemory), kRgb555 ? 0x001F : 0x003F);
    const uint16_t redInMemory = 0x007C;  // 0x7C00
    EXPECT_EQ(texel16(redInMemory), kRgb555 ? 0x7C00 : 0xF800);
    // 32-bit texels: a = 0 is fully transparent, a = 255 opaque, the colour
    // premultiplied and packed in the build's layout.
    EXPECT_EQ(texel32Alpha(0, 255, 255, 255), 32u);
    EXPECT_EQ(texel32Alpha(255, 255, 255, 255), (kRgb555 ? 0x7FFFu : 0xFFFFu) << 16);
    EXPECT_EQ(texel32Alpha(127, 255, 0, 0), (((255u * 128) >> 11) << (kRgb555 ? 10 : 11)) << 16 | 16u);
    EXPECT_EQ(texel32Alpha(255, 0, 255, 0), (kRgb555 ? 0x03E0u : 0x07E0u) << 16);
}

TEST(ColourConversions, RampRunsFromBlackToTheFullColour) {
    uint16_t values[256];
    buildColourRamp(0xFFFFFF, values);
    EXPECT_EQ(values[0], 0);
    EXPECT_EQ(values[255], kRgb555 ? 0x7FFF : 0xFFFF);
    buildColourRamp(0x800000, values);
    // Red 128: step (128 << 16) / 255; value 128 has the integer part 64.
    EXPECT_EQ(values[128], kRgb555 ? (64 >> 3) << 10 : (64 >> 3) << 11);
    EXPECT_EQ(values[255], kRgb555 ? (128 >> 3) << 10 : (128 >> 3) << 11);
}

TEST_F(WorldData, ColourTableLiesRightInFrontOfItsMap) {
    write("pal", palette(255, 255, 255));
    write("alpha", palette(0, 0, 0));
    write("slot0", std::string(64 * 2, '\5'));             // slot 0: no header
    write("map", withHeader(128, std::string(64 * 2, '\6')));
    write("rgb", withHeader(12, std::string(64 * 2, '\7')));
    expectLoaded(loadModel("Clut pal TextureMap slot0 0 8 64 2\n"
                           "ClutGenAlpha alpha TextureMap map 3 8 64 2\n"
                           "TextureMapRGB rgb 4 8 64 2 End"));
    const TextureSlot& s0 = world.textures[0];
    EXPECT_EQ(s0.base, world.textureHeap + 512);
    EXPECT_EQ(s0.pixels, s0.base);
    EXPECT_EQ(heap16(s0.base - 2), kRgb555 ? 0x7FFF : 0xFFFF);
    EXPECT_EQ(heap16(s0.base - 512), kRgb555 ? 0x7FFF : 0xFFFF);
    EXPECT_EQ(s0.base[0], 5);
    EXPECT_EQ(s0.rowSize, 64);
    EXPECT_EQ(s0.bits, 8);
    EXPECT_EQ(s0.width, 64);
    EXPECT_EQ(s0.height, 2);
    const TextureSlot& s3 = world.textures[3];
    EXPECT_EQ(s3.base, s0.base + 128 + 2048);
    EXPECT_EQ(heap32(s3.base - 2048), 32u);  // multiplier of entry 0
    EXPECT_EQ(heap32(s3.base - 2044), 0u);   // its colour
    EXPECT_EQ(s3.base[0], 6);
    EXPECT_EQ(world.textures[4].base[0], 7);
    EXPECT_EQ(world.textureHeapCursor, world.textures[4].base + 128);
}

TEST_F(WorldData, FirstMapFindsABlackTableInFrontOfTheHeap) {
    // A palettized map loaded before any colour table: the bytes its merge
    // routine reads in front of it are zero, and the map starts the heap.
    write("map", withHeader(128, std::string(64 * 2, '\6')));
    std::memset(world.textureHeap - kTextureHeapLookBack, 0x55, kTextureHeapLookBack);
    expectLoaded(loadModel("TextureMap map 3 8 64 2 End"));
    EXPECT_EQ(world.textures[3].base, world.textureHeap);
    for (int i = 1; i <= kTextureHeapLookBack; ++i) ASSERT_EQ(world.textureHeap[-i], 0) << i;
}

TEST_F(WorldData, DataMayFillTheWholeHeap) {
    // Slot 0 has no header: one map of exactly the heap's size, then nothing more.
    const int width = 2048, height = kTextureHeapBytes / width;
    write("whole", std::string(size_t(kTextureHeapBytes), '\3'));
    write("tiny", std::string(64, '\3'));
    expectLoaded(loadModel("TextureMap whole 0 8 " + std::to_string(width) + " " + std::to_string(height) + " End"));
    EXPECT_EQ(world.textures[0].base, world.textureHeap);
    EXPECT_EQ(world.textureHeapCursor, world.textureHeap + kTextureHeapBytes);
    EXPECT_TRUE(refusedWith(loadModel("TextureMap whole 0 8 " + std::to_string(width) + " " +
                                      std::to_string(height) + "\nTextureMap tiny 0 8 64 1 End"),
                            "Tidewall.3D:2: \"TextureMap\" tiny: 64 bytes do not fit in the texture heap (0 of "
                            "12582912 bytes left)"));
}

TEST_F(WorldData, ColourTableSizesAndShadedLevels) {
    // Neighbouring entries differ: red, blue, red, blue...
    std::string redBlue;
    for (int i = 0; i < 128; ++i) redBlue += {char(255), char(0), char(0), char(0), char(0), char(255)};
    write("pal", redBlue);
    struct Case {
        const char* keyword;
        long bytes;
    };
    const Case cases[] = {{"Clut", 512},        {"ClutGenAlpha", 2048},  {"ClutGenAlpha2", 1024},
                          {"ClutExpand", 1024}, {"ClutExpand555", 1024}, {"ClutShaded", 16384}};
    for (const Case& c : cases) {
        expectLoaded(loadModel(std::string(c.keyword) + " pal End"));
        EXPECT_EQ(world.textureHeapCursor - world.textureHeap, c.bytes) << c.keyword;
    }
    // Shaded: level k at (k - 1) x 512 bytes, two entries a word, the first in the high half.
    const uint8_t* shaded = world.textureHeap;
    EXPECT_EQ(heap32(shaded), 0u);
    EXPECT_EQ(heap32(shaded + 31 * 512), 0x7C00001Fu);
    EXPECT_EQ(heap32(shaded + 31 * 512 + 508), 0x7C00001Fu);
    EXPECT_EQ(heap32(shaded + 15 * 512 + 4), 0x3C00000Fu);
}

TEST_F(WorldData, FixCommandsConvertFrameZeroInPlace) {
    std::string texels8 = {char(255), char(0), char(7)};
    texels8.resize(64, char(255));
    write("i8", withHeader(128, texels8));
    std::string texels16 = {char(0x7C), char(0x00)};
    texels16.resize(128, 0);
    write("c16", withHeader(128, texels16));
    std::string texels32 = {char(0), char(255), char(255), char(255), char(255), char(255), char(255), char(255)};
    texels32.resize(256, 0);
    write("a32", withHeader(128, texels32));
    expectLoaded(loadModel("TextureMap i8 1 8 64 1 FixTMap8\n"
                           "TextureMap c16 2 16 64 1 FixTMap16\n"
                           "TextureMap a32 3 32 64 1 FixTMap32A\n"
                           "ReflectanceMap i8 4 8 64 1 FixRMap8 End"));
    EXPECT_EQ(world.textures[1].base[0], 32);
    EXPECT_EQ(world.textures[1].base[1], 0);
    EXPECT_EQ(world.textures[1].base[2], 1);
    EXPECT_EQ(heap16(world.textures[2].base), kRgb555 ? 0x7C00 : 0xF800);
    EXPECT_EQ(world.textures[2].rowSize, 128);
    EXPECT_EQ(heap32(world.textures[3].base), 32u);
    EXPECT_EQ(heap32(world.textures[3].base + 4), (kRgb555 ? 0x7FFFu : 0xFFFFu) << 16);
    EXPECT_EQ(world.textures[3].rowSize, 256);
    const TextureSlot& s4 = world.textures[4];
    EXPECT_EQ(s4.reflectancePixels[0], 32);
    EXPECT_EQ(s4.reflectanceBits, 8);
    EXPECT_EQ(s4.reflectanceWidth, 64);
    EXPECT_EQ(s4.reflectanceHeight, 1);
    EXPECT_EQ(s4.base, nullptr);
}

TEST_F(WorldData, AnimatedAndInstanceSlots) {
    write("map", withHeader(128, std::string(64 * 4, '\1')));
    expectLoaded(loadModel("TextureMap map 6 8 64 4 Animated 6 32 3\n"
                           "InstanceTxtr 7 6\n"
                           "ReflectanceMap map 6 8 64 4 InstanceRfct 8 6 End"));
    const TextureSlot& s6 = world.textures[6];
    EXPECT_EQ(s6.frameStride, 32);
    EXPECT_EQ(s6.frame, 0);
    EXPECT_EQ(s6.frameLimit, 3);
    const TextureSlot& s7 = world.textures[7];
    EXPECT_EQ(s7.base, s6.base);
    EXPECT_EQ(s7.pixels, s6.pixels);
    EXPECT_EQ(s7.frameStride, 32);
    EXPECT_EQ(s7.frameLimit, 3);
    EXPECT_EQ(s7.width, 64);
    EXPECT_EQ(s7.reflectancePixels, nullptr);
    const TextureSlot& s8 = world.textures[8];
    EXPECT_EQ(s8.base, nullptr);
    EXPECT_EQ(s8.reflectancePixels, s6.reflectancePixels);
    EXPECT_EQ(s8.reflectanceHeight, 4);
}

TEST_F(WorldData, LinkingSharesRampsAndReferencesTextures) {
    write("map8", withHeader(128, std::string(256 * 2, '\1')));
    write("map32", withHeader(128, std::string(256 * 4 * 2, '\1')));
    const std::string tri = " Polygon 3 0 0 0 0 1 0 0 0 1 1 0 0 ";
    expectLoaded(loadAndLink("Object 0 PolyType SmoothZ Color 1 255 255 255" + tri + "Color 2 255 255 255" + tri +
                             "Color 0 0 0 255" + tri +
                             "Texture 9 PolyType Textured8Z Polygon 3 0 0 0 0 0 1 0 0 256 0 1 1 0 256 2\n"
                             "ObjectEnd TextureMap map8 9 8 256 2 TextureMap map32 10 32 256 2 End"));
    EXPECT_EQ(world.colourRampCount, 2);
    const uint32_t* w = stream();
    EXPECT_EQ(w[14], uint32_t(kColourRampValuesOffset));  // ramp 0
    EXPECT_EQ(w[29], uint32_t(kColourRampValuesOffset));  // same key: ramp 0 again
    EXPECT_EQ(w[44], uint32_t(kColourRampStride + kColourRampValuesOffset));
    EXPECT_EQ(linkedRampValues(w[14])[255], kRgb555 ? 0x7FFF : 0xFFFF);
    EXPECT_EQ(linkedRampValues(w[44])[255], 0x001F);
    EXPECT_EQ(w[59], 9u);  // the slot number is the reference
    EXPECT_EQ(&linkedTexture(w[59]), &world.textures[9]);
    EXPECT_EQ(world.textures[9].rowSize, 8);
    EXPECT_EQ(world.textures[10].rowSize, 10);
}
