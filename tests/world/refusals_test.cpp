// Bad input: every loader refuses what would make the game read or write out
// of bounds, with one line naming the file, the line and the problem.
#include <gtest/gtest.h>

#include "game/shell/world_state.h"
#include "game/world/world_data.h"
#include "tests/world/world_fixture.h"

namespace {

// Which loader a case goes through; ModelAndLink also runs the linking pass over the loaded
// stream.
enum class Loader { Model, ModelAndLink, Shapes, Level, HeightMap };

struct Refusal {
    const char* label;
    Loader loader;
    std::string text;
    const char* expected;  // part of the message, with the file and line where there is one
};

std::string repeat(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

// kTri is a SmoothZ triangle, four numbers per vertex with the shade last; kTexturedTri has five,
// with u and v last.
const std::string kTri = " Polygon 3 0 0 0 0 1 0 0 0 1 1 0 0 ";
const std::string kTexturedTri = " Polygon 3 0 0 0 0 0 1 0 0 1 0 1 1 0 1 1 ";

// A 255-vertex Reflect8Z record takes 2 + 765 coordinates + 765 normals + 1 texture word = 1533
// words, 6132 bytes; each "Copy 1" of the object being built doubles its records, so twelve copies
// would need 4096 such records, far past the 1666944-byte arena.
std::string bigReflectPolygon() {
    std::string p = "PolyType Reflect8Z Texture 1 Polygon 255";
    for (int i = 0; i < 255; ++i) p += " 1 2 3 0 0 1";
    return p;
}

}  // namespace

TEST_F(WorldData, EachBadInputIsRefusedWithFileLineAndReason) {
    // "pal" holds the 768 bytes a colour table needs and "shortpal" 700; the map files are a
    // 128-byte header plus width x height bytes at 8 bits per texel, and "small" holds 228 bytes.
    write("pal", std::string(768, '\x10'));
    write("shortpal", std::string(700, '\x10'));
    write("map64", std::string(128 + 64 * 64, '\1'));
    write("map96", std::string(128 + 96 * 2, '\1'));
    write("env", std::string(128 + 256 * 256, '\1'));
    write("small", std::string(128 + 100, '\1'));

    // Each expected text is matched as part of the message, so a case may check the file and line
    // or only the reason.
    const Refusal cases[] = {
        // Model file: structure and numbers.
        {"no End", Loader::Model, "Object 1\nVisible 1\n", "Tidewall.3D:2: the file ends without \"End\""},
        {"object below 0", Loader::Model, "Object -1 End", "Tidewall.3D:1: \"Object\" -1 is below 0"},
        {"instance beyond the table", Loader::Model, "Object 2 Instance 300 End", "\"Instance\" 300 is outside 0..299"},
        {"relative link below 0", Loader::Model, "Object 2 Link -5 End", "gives object -3, outside 0..299"},
        {"instance of an undefined object", Loader::Model, "Object 2 Instance 9 End", "object 9 has no polygon list yet"},
        {"copy of an undefined object", Loader::Model, "Object 2 Copy 1 End", "object 1 has no polygon list yet"},
        {"instance backup relative", Loader::Model, "Object 2 InstanceBackup -1 End", "\"InstanceBackup\" -1 is outside 0..299"},
        {"texture 490", Loader::Model, "\n\nTexture 490 End", "Tidewall.3D:3: \"Texture\" 490 is outside 0..489"},
        {"texture -1", Loader::Model, "Texture -1 End", "\"Texture\" -1 is outside 0..489"},
        {"texture number too long for an integer", Loader::Model, "Texture " + std::string(70, '9') + " End", "the integer 99999999999999999999... is out of range"},
        {"reflectance 500", Loader::Model, "Reflectance 500 End", "\"Reflectance\" 500 is outside 0..489"},
        {"texture map slot 490", Loader::Model, "TextureMap map64 490 8 64 64 End", "texture slot 490 is outside 0..489"},
        {"animated slot -2", Loader::Model, "Animated -2 4 4 End", "texture slot -2 is outside 0..489"},
        {"instance slot 999", Loader::Model, "InstanceTxtr 1 999 End", "texture slot 999 is outside 0..489"},
        {"vertex count 0", Loader::Model, "Color 0 1 1 1 PolyType SmoothZ Polygon 0 End", "vertex count 0 is outside 1..255"},
        {"vertex count 256", Loader::Model, "Color 0 1 1 1 PolyType SmoothZ Polygon 256 End", "vertex count 256 is outside 1..255"},
        {"Textured8Zx with 5", Loader::Model, "Texture 1 PolyType Textured8Zx Polygon 5 End", "a Textured8Zx polygon has 3 or 4 vertices, not 5"},
        {"Textured8Zx with 2", Loader::Model, "Texture 1 PolyType Textured8Zx Polygon 2 End", "3 or 4 vertices, not 2"},
        {"polygon before PolyType", Loader::Model, "Object 1" + kTri + "End", "\"Polygon\" before any \"PolyType\""},
        {"SmoothZ before Color", Loader::Model, "PolyType SmoothZ" + kTri + "End", "a SmoothZ polygon before any \"Color\""},
        {"textured before Texture", Loader::Model, "PolyType Textured8Z" + kTexturedTri + "End", "a Textured8Z polygon before any texture number"},
        {"Fix before Texture", Loader::Model, "FixTMap8 End", "\"FixTMap8\" before any texture number was set"},
        {"FixR before Reflectance", Loader::Model, "Texture 3 FixRMap16 End", "\"FixRMap16\" before any reflectance number was set"},
        {"Fix of an empty slot", Loader::Model, "Texture 3 FixTMap32A End", "\"FixTMap32A\": texture 3 has no map"},
        {"Fix wider than the map", Loader::Model, "TextureMap map64 1 8 64 64 FixTMap16 End", "\"FixTMap16\": texture 1 has 8 bits per texel; the conversion needs 16"},
        {"shade 256", Loader::Model, "Color 0 1 1 1 PolyType SmoothZ Polygon 3 0 0 0 256 End", "shade 256 is outside 0..255"},
        {"negative texel", Loader::Model, "Texture 1 PolyType Textured8Z Polygon 3 0 0 0 -1 0 End", "texel coordinates (-1, 0) are outside 0..65535"},
        {"zero normal", Loader::Model, "Texture 1 PolyType Reflect8Z Polygon 3 0 0 0 0 0 0 End", "the normal (0, 0, 0) has no usable length"},
        {"real too large", Loader::Model, "Object 1 Translate 1e39 0 0 End", "Tidewall.3D:1: the number 1e39 is too large for a real"},
        {"integer too large", Loader::Model, "Object 99999999999 End", "the integer 99999999999 is out of range"},
        {"scaled coordinate too large", Loader::Model, "Color 0 1 1 1 PolyType SmoothZ Scale 1e30 Polygon 3 1e30 0 0 0 End", "is too large"},
        {"geometry behind the first map", Loader::Model, "Color 0 1 1 1 PolyType SmoothZ TextureMap map64 1 8 64 64" + kTri + "End", "after the first texture map"},
        {"copy behind the first map", Loader::Model, "Object 1 ObjectEnd TextureMap map64 1 8 64 64 Object 2 Copy 1 End", "\"Copy\" after the first texture map"},
        {"file name too long", Loader::Model, "Clut " + std::string(70, 'a') + " End", "is longer than 63 characters"},
        {"missing texture file", Loader::Model, "\nTextureMap nothing 1 8 64 64 End", "Tidewall.3D:2: \"TextureMap\" nothing: cannot open the file"},
        {"folder as texture file", Loader::Model, "TextureMap . 1 8 64 64 End", "\"TextureMap\" .: cannot open the file (not a regular file)"},
        {"texture file too short", Loader::Model, "TextureMap small 1 8 64 64 End", "\"TextureMap\" small: the file holds 228 bytes, 4224 needed"},
        {"slot 0 without header, still short", Loader::Model, "TextureMap small 0 8 16 16 End", "holds 228 bytes, 256 needed"},
        {"colour table too short", Loader::Model, "Clut shortpal End", "\"Clut\" shortpal: the file holds 700 bytes, 768 needed"},
        {"unknown bits", Loader::Model, "TextureMap map64 1 12 64 64 End", "12 bits per texel"},
        {"reflectance bits", Loader::Model, "ReflectanceMap map64 1 4 64 64 End", "4 bits per texel; the loader takes 8, 16 or 32"},
        {"negative size", Loader::Model, "TextureMap map64 1 8 -64 64 End", "size -64 x 64 is outside 0..65535"},
        {"texture heap full", Loader::Model, repeat("ClutShaded pal\n", 800) + "End", "do not fit in the texture heap"},
        {"shape arena full", Loader::Model, "Object 1 " + bigReflectPolygon() + repeat(" Copy 1", 12) + " End", "the shape arena (1666944 bytes, shared with the shape data) is full"},
        // The linking pass: colour ramps and the textures polygons use.
        {"65 colours", Loader::ModelAndLink, [] {
             std::string t = "PolyType SmoothZ Object 0";
             for (int i = 0; i < 65; ++i) t += " Color 0 " + std::to_string(i) + " 1 1" + kTri;
             // Sixty-five distinct colours; the 65th, "Color 0 64 1 1", is named by its four bytes
             // packed as in the colour word: 0x00400101, printed 400101.
             return t + "ObjectEnd End";
         }(), "Tidewall.3D: more than 64 SmoothZ colours (the next is 400101)"},
        {"used slot without a map", Loader::ModelAndLink, "Texture 5 PolyType Textured8Z Object 0" + kTexturedTri + "ObjectEnd End", "Tidewall.3D: texture 5 is used by a polygon but has no map"},
        {"unsupported row size", Loader::ModelAndLink, "Texture 5 PolyType Textured8Z Object 0" + kTexturedTri + "ObjectEnd TextureMap map96 5 8 96 2 End", "texture 5, used by a polygon, has rows of 96 bytes"},
        {"row of 2048 bytes", Loader::ModelAndLink, "Texture 5 PolyType Textured32TZ Object 0" + kTexturedTri + "ObjectEnd TextureMap env 5 32 512 32 End", "has rows of 2048 bytes"},
        {"texel outside the map", Loader::ModelAndLink, "Texture 5 PolyType Textured8Z Object 0 Polygon 3 0 0 0 0 0 1 0 0 65 0 1 1 0 0 1 ObjectEnd TextureMap map64 5 8 64 64 End", "a polygon with texture 5 uses texel (65, 0) outside its 64 x 64 map"},
        {"perspective texel outside", Loader::ModelAndLink, "Texture 5 PolyType Textured8PP Object 0 Polygon 3 0 0 0 0 0 1 0 0 1 64.5 1 1 0 0 1 ObjectEnd TextureMap map64 5 8 64 64 End", "uses texel (1, 64.5)"},
        {"environment map too small", Loader::ModelAndLink, "Texture 5 PolyType Reflect8Z Object 0 Polygon 3 0 0 0 0 0 1 1 0 0 0 0 1 0 1 0 0 0 1 ObjectEnd TextureMap map64 5 8 64 64 End", "texture 5 is 64 x 64; an environment map needs 254 x 254"},
        {"light map missing", Loader::ModelAndLink, "Texture 5 PolyType TRHLight16Z Object 0 Polygon 3 0 0 0 0 0 1 0 0 1 0 0 0 0 1 0 0 0 1 0 0 0 1 0 0 ObjectEnd TextureMap map64 5 16 32 64 End", "has no light map of 254 rows of 256 texels"},
        // Shape data.
        {"shape data without End", Loader::Shapes, "Object\nPart\n", "ShapeData2:2: the file ends without \"End\""},
        {"12 shapes", Loader::Shapes, repeat("Object Part ObjectEnd\n", 12) + "End", "ShapeData2:12: more than 11 collision shapes"},
        {"polygon of 2 points", Loader::Shapes, "Object Part P 2 0 0 0 1 1 1 ObjectEnd End", "a collision polygon has 2 points; it needs 3 to 19"},
        {"polygon of 20 points", Loader::Shapes, "Object Part P 20 ObjectEnd End", "a collision polygon has 20 points"},
        {"shape left open", Loader::Shapes, "Object Part ObjectEnd Object Part P 3 0 0 0 1 0 0 0 1 0 End", "collision shape 1 has no \"ObjectEnd\""},
        {"shape arena full for shapes", Loader::Shapes, "Object Part" + repeat(" P 19" + repeat(" 1 2 3", 19), 7500) + " ObjectEnd End", "the shape arena (1666944 bytes, shared with the model file) is full"},
        // Level files.
        {"level without End", Loader::Level, "Object Tank\nVisible 1\n", "Level_03:2: the file ends without \"End\""},
        {"unknown kind first", Loader::Level, "Time 30\nObject Tanks Visible 1 End", "Level_03:2: \"Object\": unknown unit kind \"Tanks\""},
        {"past object 299", Loader::Level, "Object C130" + repeat(" ObjectInc", 93) + " Visible 1 End", "\"Visible\" addresses object 300, outside 0..299"},
        // Height map.
        {"height map too short", Loader::HeightMap, std::string(128 + 1501 * 751 - 1, '\0'), "HMap1501x751C.hmap: the file holds 1127378 bytes; a height map needs 1127379"},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.label);
        LoadError e;
        switch (c.loader) {
            case Loader::Model: e = loadModel(c.text); break;
            // The model must load first, so the refusal comes from the linking pass over every
            // texture slot.
            case Loader::ModelAndLink:
                e = loadModel(c.text);
                ASSERT_TRUE(e.ok()) << e.message;
                e = linkShapeStream(world.shapeStreamStart, kTextureSlotCount);
                break;
            case Loader::Shapes: e = loadShapes(c.text); break;
            case Loader::Level: e = loadLevelText(3, c.text); break;
            case Loader::HeightMap:
                write(kHeightMapFile, c.text);
                e = loadHeightMap(kHeightMapFile);
                break;
        }
        EXPECT_TRUE(refusedWith(e, c.expected));
        // The whole message must fit on one line.
        EXPECT_EQ(std::string(e.message).find('\n'), std::string::npos);
    }
}

// Texels of 900 and texture 5 with no map would be refused for a type whose fill reads them; these
// four link anyway, and the Textured8Z record below is refused.
TEST_F(WorldData, LinkingChecksOnlyWhatAFillRoutineReads) {
    // Texture 5 has no map and the texels lie far outside any map: the types
    // that draw nothing, are skipped by their length or end the frame still
    // link, and so does one record of each such type after a good one.
    const std::string farTri = " Polygon 3 0 0 0 900 900 1 0 0 900 900 1 1 0 900 900 ";
    const std::string normalTri = " Polygon 3 0 0 0 0 0 1 1 0 0 0 0 1 0 1 0 0 0 1 ";
    const struct {
        const char* polyType;
        const std::string& vertices;
    } cases[] = {{"Textured16Z", farTri}, {"TBiLinear8Z", farTri}, {"Reflect16Z", normalTri}, {"SortRfct32TZ", normalTri}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.polyType);
        expectLoaded(loadModel(std::string("Texture 5 PolyType ") + c.polyType + " Object 0" + c.vertices + "ObjectEnd End"));
        const LoadError e = linkShapeStream(world.shapeStreamStart, kTextureSlotCount);
        EXPECT_TRUE(e.ok()) << e.message;
    }
    // The same record as Textured8Z reads its texels and is refused.
    expectLoaded(loadModel("Texture 5 PolyType Textured8Z Object 0" + farTri + "ObjectEnd End"));
    EXPECT_TRUE(refusedWith(linkShapeStream(world.shapeStreamStart, kTextureSlotCount),
                            "Tidewall.3D: texture 5 is used by a polygon but has no map"));
}

// The fixture wrote none of these files, so every loader fails at opening and names the file it
// tried.
TEST_F(WorldData, MissingFilesAreRefused) {
    EXPECT_TRUE(refusedWith(loadModelFile("Tidewall.3D"), "Tidewall.3D: cannot open the file (No such file or directory)"));
    EXPECT_TRUE(refusedWith(loadShapeData("ShapeData2"), "ShapeData2: cannot open the file"));
    EXPECT_TRUE(refusedWith(loadHeightMap(kHeightMapFile), "HMap1501x751C.hmap: cannot open the file"));
    EXPECT_TRUE(refusedWith(loadLevel(12), "Level_12: cannot open the file"));
}

// "Fly" is skipped, "Object 999" is clamped to 299 and made visible, object 10 takes link 10 - 10
// = 0 and instance 10 - 5 = 5, and Textured8Zx x 70000 wraps to its low 16 bits, 4464.
TEST_F(WorldData, WhatLooksBadButIsDefinedStillLoads) {
    // Unknown keywords and kinds after a slot command, "Object" above 299,
    // relative numbers that stay in the table, a texture slot no polygon uses
    // with an odd row size, and Textured8Zx coordinates that wrap to 16 bits.
    write("map64", std::string(128 + 64 * 64, '\1'));
    write("map96", std::string(128 + 96 * 2, '\1'));
    expectLoaded(loadAndLink("Fly Object 999 Object 5 ObjectEnd Object 10 Link -10 Instance -5 "
                             "Texture 3 PolyType Textured8Zx Object 11 Polygon 3 70000 0 0 0 0 0 0 0 0 0 0 0 0 0 0 "
                             "ObjectEnd TextureMap map64 3 8 64 64 TextureMap map96 4 8 96 2 End"));
    EXPECT_EQ(world.objects[299].visible, 1);
    EXPECT_EQ(world.objects[10].link, 0);
    EXPECT_EQ(world.objects[10].shape, world.objects[5].shape);
    EXPECT_EQ(world.objects[11].shape[2], 70000u & 0xFFFF);
    // log2 of 96 is about 6.58, stored as 6; texture 4 is used by no polygon, so linking does not
    // refuse its row size.
    EXPECT_EQ(world.textures[4].rowSize, 6);  // log2 of 96 rounds down
    // "Destroyer" after a known kind is not refused; the slot stays at Tank's 37, so its "Visible
    // 0" replaces the 1, and "Foo" is skipped.
    expectLoaded(loadLevelText(4, "Object Tank Visible 1 Object Destroyer Visible 0 Foo End"));
    EXPECT_EQ(world.objects[37].visible, 0);
}
