// The model file reader: object commands, record layouts of every family,
// scale, instances, copies, links and the stream's end words.
#include <gtest/gtest.h>

#include "game/shell/world_state.h"
#include "game/world/shape_stream.h"
#include "tests/world/world_fixture.h"

namespace {

// A one-polygon model: its vertex groups written after "Polygon n".
std::string onePolygon(const std::string& polyType, int n, const std::string& vertices, const std::string& before = "") {
    // "Texture 7" is why textured records end in the word 7, and "Color" comes first so a SmoothZ
    // polygon has a colour to take.
    return "Color 0 255 0 0 Texture 7 Object 0 " + before + " PolyType " + polyType + " Polygon " +
           std::to_string(n) + " " + vertices + " ObjectEnd End";
}

}  // namespace

// "ObjectInc" as the first command selects object 1, "Object 400" is clamped to 299, and the
// second "Object 5" resets visibility to 1 and zeroes angles, position and rates but keeps "Link
// 2".
TEST_F(WorldData, ObjectCommandsSelectResetAndClamp) {
    expectLoaded(loadModel(
        "ObjectInc Visible 3\n"                  // right after the start: object 1, not 0
        "Object 400 Translate 1 2 3\n"           // clamped to 299
        "Object 5 Link 2 Rotate 1 2 3 Translate 4 5 6 RotateInc 7 8 9 Visible 0 Scale 3\n"
        "Object 5\n"                             // resets everything but the link
        "Object 6 Rotate 10 20 30 Translate 40 50 60 RotateInc 1 2 3\n"
        "End"));
    EXPECT_EQ(world.objects[1].visible, 3);
    // Slots the file never selects keep visible at -1.
    EXPECT_EQ(world.objects[0].visible, -1);
    EXPECT_EQ(world.objects[299].position[2], 3.0f);
    EXPECT_EQ(world.objects[299].basePosition[0], 1.0f);

    const SceneObject& five = world.objects[5];
    EXPECT_EQ(five.visible, 1);
    EXPECT_EQ(five.link, 2);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(five.angles[i], 0.0f);
        EXPECT_EQ(five.position[i], 0.0f);
        EXPECT_EQ(five.angleRates[i], 0.0f);
    }
    const SceneObject& six = world.objects[6];
    EXPECT_EQ(six.angles[1], 20.0f);
    EXPECT_EQ(six.basePosition[2], 60.0f);
    EXPECT_EQ(six.position[2], 60.0f);
    EXPECT_EQ(six.angleRates[0], 1.0f);
    EXPECT_EQ(six.link, -1);
    // Indices 0, 4 and 8 are the diagonal of a 3 x 3 matrix, so every selected object starts with
    // the identity.
    for (int i = 0; i < 9; ++i) EXPECT_EQ(six.matrix[i], i % 4 == 0 ? 1.0f : 0.0f);
}

// Only object 2 is defined; every other slot's shape and backup point at the shared empty list,
// which is a single end-of-object word, while object 2's list begins the stream.
TEST_F(WorldData, SlotsTheFileLeavesUndefinedGetTheEmptyList) {
    expectLoaded(loadModel("Object 2 ObjectEnd End"));
    EXPECT_EQ(world.objects[0].visible, -1);
    EXPECT_EQ(world.objects[3].visible, -1);
    EXPECT_EQ(world.objects[0].shape, &world.emptyPolygonList);
    EXPECT_EQ(world.objects[299].backupShape, &world.emptyPolygonList);
    EXPECT_EQ(world.emptyPolygonList, kEndOfObject);
    EXPECT_EQ(world.objects[2].shape, stream());
}

// A SmoothZ record is 15 words, 60 bytes: a code word, a word holding the byte length above the
// vertex count, nine coordinate reals, one shade word per vertex and the colour word.
TEST_F(WorldData, SmoothRecordWordByWord) {
    expectLoaded(loadModel("Color 9 255 128 1 Object 0 PolyType SmoothZ\n"
                           "Polygon 3 1 2 3 10  4 5 6 20  7 8 9 30\nObjectEnd End"));
    const uint32_t* w = stream();
    EXPECT_EQ(w[0], 0x04040010u);
    EXPECT_EQ(w[1], (60u << 16) | 3u);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(wordFloat(w[2 + i]), float(i + 1));
    EXPECT_EQ(w[11], 10u);
    EXPECT_EQ(w[12], 20u);
    EXPECT_EQ(w[13], 30u);
    EXPECT_EQ(w[14], 0x09FF8001u);  // "Color" a b c d, the top byte kept until linking
    // After the record come the object's end word and the stream's end word, and the cursor rests
    // just past them at word 17.
    EXPECT_EQ(w[15], kEndOfObject);
    EXPECT_EQ(w[16], kEndOfStream);
    EXPECT_EQ(world.shapeStreamCursor, w + 17);
}

// Byte lengths by family: Textured8Z is 2 + 9 coordinates + 3 uv words + 1 texture word = 15
// words, 60 bytes; Textured8Zx packs nine 16-bit halves into 5 words, giving 11 words, 44 bytes;
// Textured8PP has two uv reals per vertex, 18 words; the reflect types add nine normal reals, 21
// words; TRHLight16Z adds normals and uv words, 24; BoundingVol is 2 + 3 per vertex with no
// trailer.
TEST_F(WorldData, RecordLengthsCodesAndTrailersOfEveryFamily) {
    struct Case {
        const char* polyType;
        int n;
        const char* vertices;
        uint32_t code;
        uint32_t bytes;
        bool textureTrailer;
    };
    // TxtrSShade8Z reads a sixth number per vertex yet keeps the 60-byte layout of Textured8Z, and
    // several families share one code word.
    const Case cases[] = {
        {"SmoothZ", 4, "0 0 0 1 1 0 0 2 1 1 0 3 0 1 0 4", 0x04040010, 16 * 4 + 12, false},
        {"Textured8", 3, "0 0 0 1 2 1 0 0 3 4 1 1 0 5 6", 0x04040414, 60, true},
        {"Textured8Z", 3, "0 0 0 1 2 1 0 0 3 4 1 1 0 5 6", 0x04040418, 60, true},
        {"Textured8PZ", 3, "0 0 0 1 2 1 0 0 3 4 1 1 0 5 6", 0x04040418, 60, true},
        {"Merge8X", 3, "0 0 0 1 2 1 0 0 3 4 1 1 0 5 6", 0x04045C18, 60, true},
        {"SortMerge8X", 3, "0 0 0 1 2 1 0 0 3 4 1 1 0 5 6", 0x04045C38, 60, true},
        {"TxtrSShade8Z", 3, "0 0 0 1 2 9 1 0 0 3 4 9 1 1 0 5 6 9", 0x04040418, 60, true},
        {"Textured8Zx", 3, "0 0 0 1 2 1 0 0 3 4 1 1 0 5 6", 0x04040428, 44, true},
        {"Textured8Zx", 4, "0 0 0 1 2 1 0 0 3 4 1 1 0 5 6 0 1 0 7 8", 0x04040428, 52, true},
        {"Textured8PP", 3, "0 0 0 1 2 1 0 0 3 4 1 1 0 5 6", 0x040C041C, 72, true},
        {"Reflect32TZ", 3, "0 0 0 0 0 1 1 0 0 0 0 1 1 1 0 0 0 1", 0x040C2C20, 84, true},
        {"SortRfct32TZ", 3, "0 0 0 0 0 1 1 0 0 0 0 1 1 1 0 0 0 1", 0x040C2C3C, 84, true},
        {"TRHLight16Z", 3, "0 0 0 0 0 1 1 2 1 0 0 0 0 1 3 4 1 1 0 0 0 1 5 6", 0x04101C2C, 96, true},
        {"BoundingVol", 8, "0 0 0 1 0 0 0 1 0 1 1 0 0 0 1 1 0 1 0 1 1 1 1 1", 0x00000044, 12 * 8 + 8, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.polyType) + " n=" + std::to_string(c.n));
        expectLoaded(loadModel(onePolygon(c.polyType, c.n, c.vertices)));
        const uint32_t* w = stream();
        EXPECT_EQ(w[0], c.code);
        EXPECT_EQ(w[1], c.bytes << 16 | uint32_t(c.n));
        // The length in the second word locates what follows the record, here the object's end
        // word.
        const uint32_t* next = w + c.bytes / 4;
        EXPECT_EQ(*next, kEndOfObject);
        if (c.textureTrailer) {
            // Textured families end their record with the current texture number.
            EXPECT_EQ(next[-1], 7u);
        }
    }
}

TEST_F(WorldData, PerVertexDataLiesBehindTheCoordinates) {
    // Textured: uv words (v << 16) | u.
    expectLoaded(loadModel(onePolygon("Textured8Z", 3, "0 0 0 1 2 1 0 0 3 4 1 1 0 5 6")));
    // Vertex 0's u 1 and v 2 give (2 << 16) | 1, right behind the nine coordinates at word 11;
    // vertex 2's sits at word 13.
    EXPECT_EQ(stream()[11], 2u << 16 | 1u);
    EXPECT_EQ(stream()[13], 6u << 16 | 5u);
    // Compact: 16-bit coordinates two to a word, low half first, padded; then uv.
    expectLoaded(loadModel(onePolygon("Textured8Zx", 3, "1 2 3 1 2 4 5 6 3 4 -7 8 9 5 6")));
    const uint32_t* c = stream();
    EXPECT_EQ(c[2], 2u << 16 | 1u);
    EXPECT_EQ(c[3], 4u << 16 | 3u);
    EXPECT_EQ(c[4], 6u << 16 | 5u);
    // -7 stored as a 16-bit half is 0xFFF9, and it shares a word with the next coordinate, 8.
    EXPECT_EQ(c[5], 8u << 16 | 0xFFF9u);
    EXPECT_EQ(c[6], 9u);  // the padding half is 0
    EXPECT_EQ(c[7], 2u << 16 | 1u);
    // Perspective: u, v reals behind the coordinates.
    expectLoaded(loadModel(onePolygon("Textured8PP", 3, "0 0 0 1.5 2.5 1 0 0 3 4 1 1 0 5 6")));
    EXPECT_EQ(wordFloat(stream()[11]), 1.5f);
    EXPECT_EQ(wordFloat(stream()[12]), 2.5f);
    // Lit: normal, then its uv word, per vertex.
    expectLoaded(loadModel(onePolygon("TRHLight16Z", 3, "0 0 0 0 3 0 7 8 1 0 0 0 0 1 3 4 1 1 0 0 0 1 5 6")));
    // Vertex 0's normal (0, 3, 0) is scaled to length 125, so its y becomes 125.0 at word 12, and
    // the uv word follows the normal at word 14.
    EXPECT_EQ(wordFloat(stream()[12]), 125.0f);
    EXPECT_EQ(stream()[14], 8u << 16 | 7u);
}

// Normals follow the nine coordinates: (0, 0, 2) becomes (0, 0, 125), (3, 0, 4) of length 5
// becomes (75, 0, 100), and (-1, 0, 0) becomes (-125, 0, 0).
TEST_F(WorldData, ReflectNormalIsScaledToLength125) {
    expectLoaded(loadModel(onePolygon("Reflect8Z", 3, "0 0 0 0 0 2 1 0 0 3 0 4 1 1 0 -1 0 0")));
    const uint32_t* normals = stream() + 2 + 9;
    EXPECT_EQ(wordFloat(normals[0]), 0.0f);
    EXPECT_EQ(wordFloat(normals[1]), 0.0f);
    EXPECT_EQ(wordFloat(normals[2]), 125.0f);
    EXPECT_FLOAT_EQ(wordFloat(normals[3]), 75.0f);
    EXPECT_FLOAT_EQ(wordFloat(normals[5]), 100.0f);
    EXPECT_EQ(wordFloat(normals[6]), -125.0f);
}

TEST_F(WorldData, NormalsWhoseSquaresLeaveTheFloatRangeAreStillScaled) {
    // Squared in single precision these overflow or vanish; their lengths
    // are still those of ordinary nonzero normals.
    expectLoaded(loadModel(onePolygon("Reflect8Z", 3, "0 0 0 0 0 1e20 1 0 0 3e-30 0 4e-30 1 1 0 0 -3e19 4e19")));
    const uint32_t* normals = stream() + 2 + 9;
    EXPECT_EQ(wordFloat(normals[2]), 125.0f);
    EXPECT_FLOAT_EQ(wordFloat(normals[3]), 75.0f);
    EXPECT_FLOAT_EQ(wordFloat(normals[5]), 100.0f);
    EXPECT_FLOAT_EQ(wordFloat(normals[7]), -75.0f);
    EXPECT_FLOAT_EQ(wordFloat(normals[8]), 100.0f);
    // 1e-40 is a subnormal float; the normal still comes out as exactly 125 along x.
    expectLoaded(loadModel(onePolygon("TRHLight16Z", 3, "0 0 0 1e-40 0 0 1 2 1 0 0 0 1 0 3 4 1 1 0 0 0 1 5 6")));
    EXPECT_EQ(wordFloat(stream()[2 + 9]), 125.0f);
}

// With "Scale 2.0" the coordinates 1..9 must read 2..18 in words 2..10, while a real behind them,
// a perspective u or a normal already set to length 125, stays as it is.
TEST_F(WorldData, ScaleMultipliesCoordinatesOfEveryFamilyButTheCompactOne) {
    struct Case {
        const char* polyType;
        const char* vertices;
        int extraWordOfVertex0;  // a word of per-vertex data that must stay unscaled, or -1
        float extraValue;
    };
    const Case cases[] = {
        {"SmoothZ", "1 2 3 10 4 5 6 20 7 8 9 30", -1, 0},
        {"Textured8Z", "1 2 3 0 0 4 5 6 0 0 7 8 9 0 0", -1, 0},
        {"Textured8PP", "1 2 3 1.5 2.5 4 5 6 0 0 7 8 9 0 0", 11, 1.5f},
        {"Reflect8Z", "1 2 3 0 0 2 4 5 6 0 0 2 7 8 9 0 0 2", 13, 125.0f},
        {"TRHLight16Z", "1 2 3 0 0 2 0 0 4 5 6 0 0 2 0 0 7 8 9 0 0 2 0 0", 13, 125.0f},
        {"BoundingVol", "1 2 3 4 5 6 7 8 9", -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.polyType);
        expectLoaded(loadModel(onePolygon(c.polyType, 3, c.vertices, "Scale 2.0")));
        for (int i = 0; i < 9; ++i) EXPECT_EQ(wordFloat(stream()[2 + i]), 2.0f * float(i + 1));
        if (c.extraWordOfVertex0 >= 0) {
            EXPECT_EQ(wordFloat(stream()[c.extraWordOfVertex0]), c.extraValue);
        }
    }
    // The compact family stores x 1 and y 2 unscaled.
    expectLoaded(loadModel(onePolygon("Textured8Zx", 3, "1 2 3 0 0 4 5 6 0 0 7 8 9 0 0", "Scale 2.0")));
    EXPECT_EQ(stream()[2], 2u << 16 | 1u);
    // "Object" returns the scale to 1.0.
    expectLoaded(loadModel("Color 0 1 1 1 Scale 2.0 Object 1 PolyType SmoothZ Polygon 3 1 2 3 0 4 5 6 0 7 8 9 0 "
                           "ObjectEnd End"));
    EXPECT_EQ(wordFloat(stream()[2]), 1.0f);
}

TEST_F(WorldData, InstancesBackupsAndLinks) {
    const std::string tri = " Polygon 3 0 0 0 0 1 0 0 0 1 1 0 0 ";
    // Object 4 has one triangle in its main list and two in its backup list.
    expectLoaded(loadModel("Color 0 1 2 3 PolyType SmoothZ\n"
                           "Object 4" + tri + "ObjectEnd Backup" + tri + tri + "ObjectEnd\n"
                           "Object 5 Instance -1 Link -3\n"
                           "Object 6 InstanceBackup 4 Link 5\n"
                           "Object 7 Instance 4 Link 0\n"
                           "End"));
    const SceneObject* o = world.objects;
    EXPECT_EQ(o[4].shape, stream());
    // The backup list starts after one 15-word record and its end word, at word 16.
    EXPECT_EQ(o[4].backupShape, stream() + 15 + 1);  // one record and the list's end word
    // Negative instance and link numbers are relative to the current object: 5 - 1 selects object
    // 4, and 5 - 3 gives link 2.
    EXPECT_EQ(o[5].shape, o[4].shape);
    EXPECT_EQ(o[5].backupShape, o[4].backupShape);
    EXPECT_EQ(o[5].link, 2);
    // "InstanceBackup" makes object 4's main list object 6's backup, and a link of 5 or 0 is taken
    // as it stands.
    EXPECT_EQ(o[6].backupShape, o[4].shape);
    EXPECT_EQ(o[6].link, 5);
    EXPECT_EQ(o[7].shape, o[4].shape);
    EXPECT_EQ(o[7].link, 0);
}

// Object 3 holds a two-vertex bounding volume, 12 * 2 + 8 = 32 bytes, and a 60-byte textured
// record, 23 words in all.
TEST_F(WorldData, CopyTakesEveryRecordIncludingTheBoundingVolume) {
    expectLoaded(loadModel("Color 0 1 2 3 Texture 3\n"
                           "Object 3 PolyType BoundingVol Polygon 2 0 0 0 1 1 1\n"
                           "PolyType Textured8Z Polygon 3 0 0 0 1 2 1 0 0 3 4 1 1 0 5 6 ObjectEnd\n"
                           "Object 6 Copy 3 ObjectEnd\n"
                           "Object 8 Copy -2 PolyType SmoothZ Polygon 3 0 0 0 0 1 0 0 0 1 1 0 0 Copy 8 ObjectEnd\n"
                           "End"));
    const uint32_t* three = world.objects[3].shape;
    const uint32_t* six = world.objects[6].shape;
    const int words = (12 * 2 + 8 + 60) / 4;
    for (int i = 0; i < words; ++i) EXPECT_EQ(six[i], three[i]) << "word " << i;
    EXPECT_EQ(six[words], kEndOfObject);
    // Copying from the object being built takes the records written so far.
    const uint32_t* eight = world.objects[8].shape;
    for (int i = 0; i < words; ++i) EXPECT_EQ(eight[i], three[i]);
    EXPECT_EQ(eight[words], 0x04040010u);
    for (int i = 0; i < words + 15; ++i) EXPECT_EQ(eight[words + 15 + i], eight[i]);
    EXPECT_EQ(eight[2 * (words + 15)], kEndOfObject);
}

TEST_F(WorldData, BBoxGoesToTheUnitRecordTimesScale) {
    // Each of the eight "BBox" numbers goes to unit 37 multiplied by the current scale, so 1..8
    // become 0.5..4.
    expectLoaded(loadModel("Object 37 Scale 0.5 BBox 1 2 3 4 5 6 7 8 End"));
    for (int i = 0; i < 8; ++i) EXPECT_EQ(world.units[37].bboxCorners[i], 0.5f * float(i + 1));
}

TEST_F(WorldData, UnknownTokensAreSkippedAndMalformedNumbersKeepThePreviousValue) {
    // "Hello" and "whatever" are unknown words and are skipped without error.
    expectLoaded(loadModel("Hello Object 4 Translate 1 2 3 whatever Translate 5 x 7 End"));
    // "Translate 5 x 7": y and z fail on "x" and keep 2 and 3; "x" and "7" are then skipped.
    EXPECT_EQ(world.objects[4].position[0], 5.0f);
    EXPECT_EQ(world.objects[4].position[1], 2.0f);
    EXPECT_EQ(world.objects[4].position[2], 3.0f);
}

TEST_F(WorldData, MalformedTextureNumbersKeepTheCurrentOne) {
    // Before any number was set there is no current one, and nothing to refuse.
    expectLoaded(loadModel("# the texture above\nTexture word Reflectance x End"));
    // "Texture word" after "Texture 4" fails and keeps 4 for the polygon.
    expectLoaded(loadModel("Texture 4 Texture word PolyType Textured8Z Object 0 "
                           "Polygon 3 0 0 0 0 0 1 0 0 1 0 1 1 0 1 1 ObjectEnd End"));
    EXPECT_EQ(stream()[60 / 4 - 1], 4u);  // the trailer of the 60-byte record
}

TEST_F(WorldData, UnknownPolyTypeNameKeepsTheCurrentOne) {
    // "Nonsense" is not a polygon type, so the polygon still gets the SmoothZ code.
    expectLoaded(loadModel("Color 0 1 1 1 PolyType SmoothZ PolyType Nonsense Object 0 "
                           "Polygon 3 0 0 0 0 1 0 0 0 1 1 0 0 ObjectEnd End"));
    EXPECT_EQ(stream()[0], 0x04040010u);
}

// The map file is a 128-byte header and 64 x 2 texels of 8 bits; the first "TextureMap" writes a
// stream end word behind object 0's list at word 16, the second writes none, and later lists
// follow that word.
TEST_F(WorldData, FirstTextureMapEndsTheStreamOnce) {
    write("map", withHeader(128, std::string(64 * 2, '\1')));
    expectLoaded(loadModel("Color 0 1 1 1 PolyType SmoothZ Object 0 Polygon 3 0 0 0 0 1 0 0 0 1 1 0 0 ObjectEnd\n"
                           "TextureMap map 1 8 64 2 TextureMap map 2 8 64 2 Object 1 ObjectEnd End"));
    const uint32_t* w = stream();
    EXPECT_EQ(w[15], kEndOfObject);
    EXPECT_EQ(w[16], kEndOfStream);  // written by the first map
    EXPECT_EQ(w[17], kEndOfObject);  // object 1's list, behind the end word
    EXPECT_EQ(w[18], kEndOfStream);  // "End"
    EXPECT_EQ(world.shapeStreamCursor, w + 19);
    EXPECT_EQ(world.objects[1].shape, w + 17);
}
