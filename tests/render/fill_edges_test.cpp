// Edges and spans of the fill routines: the open bottom row and right column,
// horizontal polygons, texel stepping, the depth test and its middle-row step.
#include "game/render/draw_scene.h"
#include "tests/render/render_fixture.h"

namespace {

class FillEdges : public RenderTest {
protected:
    // Slot 1: a 64 x 64 8-bit texture whose texel (u, v) is u + 64 v mod 256
    // and whose colour table maps index i to colour i + 1.
    void SetUp() override {
        RenderTest::SetUp();
        texture(1, 8, 64, 64);
        for (int v = 0; v < 64; ++v)
            for (int u = 0; u < 64; ++u) texel<uint8_t>(1, u, v) = uint8_t(u + 64 * v);
        for (int i = 0; i < 256; ++i) colourTable(1)[i] = uint16_t(i + 1);
    }
};

TEST_F(FillEdges, RectangleLeavesItsBottomRowAndRightColumnOpen) {
    beginObject(0);
    textured(code::kTextured8Z, {{2, 2, 100}, {2, 5, 100}, {6, 5, 100}, {6, 2, 100}}, 1);
    endObject();
    endStream();
    drawScene();
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            EXPECT_EQ(pixel(x, y) != 0, x >= 2 && x <= 5 && y >= 2 && y <= 4) << x << "," << y;
}

TEST_F(FillEdges, PolygonThreeRowsHighFillsTwoRows) {
    beginObject(0);
    textured(code::kTextured8Z, {{4, 10, 100}, {2, 12, 100}, {12, 12, 100}, {10, 10, 100}}, 1);
    endObject();
    endStream();
    drawScene();
    int rows = 0;
    for (int y = 0; y < kHeight; ++y) {
        bool any = false;
        for (int x = 0; x < kWidth; ++x) any |= pixel(x, y) != 0;
        rows += any;
        if (any) {
            EXPECT_TRUE(y == 10 || y == 11) << y;
        }
    }
    EXPECT_EQ(rows, 2);
}

TEST_F(FillEdges, PolygonWithOnlyHorizontalEdgesDrawsNothing) {
    beginObject(0);
    // Front-facing by the reals, but every corner rounds onto row 8.
    textured(code::kTextured8Z, {{2, 8.2f, 100}, {3, 8.4f, 100}, {12, 8.3f, 100}}, 1);
    endObject();
    endStream();
    drawScene();
    EXPECT_EQ(paintedCount(0), 0);
}

TEST_F(FillEdges, TriangleRowsFollowTheSixteenSixteenEdgeSteps) {
    // Left edge straight down x = 0, right edge from (0, 0) to (10, 10):
    // x right of row k is (0x8000 + k x 10 x ReciprocalTable[10]) >> 16 = k.
    beginObject(0);
    textured(code::kTextured8Z, {{0, 0, 100}, {0, 10, 100}, {10, 10, 100}}, 1);
    endObject();
    endStream();
    drawScene();
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) EXPECT_EQ(pixel(x, y) != 0, y < 10 && x < y) << x << "," << y;
    EXPECT_EQ(paintedCount(0), 45);
}

TEST_F(FillEdges, TexelsStepAcrossTheSpanFromTheLeftValuePlusOneHalf) {
    // u runs 0..8 over 8 pixels and v 0..4 over 4 rows: pixel (2 + i, 3 + j)
    // shows texel (i, j), so colour i + 64 j + 1.
    beginObject(0);
    textured(code::kTextured8Z,
             {{2, 3, 100, 0, 0}, {2, 7, 100, 0, 4}, {10, 7, 100, 8, 4}, {10, 3, 100, 8, 0}}, 1);
    endObject();
    endStream();
    drawScene();
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 8; ++i) EXPECT_EQ(pixel(2 + i, 3 + j), uint16_t(i + 64 * j + 1)) << i << "," << j;
}

TEST_F(FillEdges, HalfTexelPerPixelRepeatsEachTexelTwice) {
    beginObject(0);
    textured(code::kTextured8Z,
             {{0, 0, 100, 0, 0}, {0, 2, 100, 0, 0}, {8, 2, 100, 4, 0}, {8, 0, 100, 4, 0}}, 1);
    endObject();
    endStream();
    drawScene();
    // u = 0x8000 + x x 4 x ReciprocalTable[8] = 0x8000 + x x 0x8000.
    const uint16_t expected[8] = {1, 2, 2, 3, 3, 4, 4, 5};
    for (int x = 0; x < 8; ++x) EXPECT_EQ(pixel(x, 0), expected[x]) << x;
}

TEST_F(FillEdges, DepthIsTestedSignedAndWrittenByTheOpaqueRoutine) {
    context().renderFlags = 0;
    fillDepth(200);
    // A strip whose depth runs 100..300 over 8 pixels: the middle-row step
    // is 200 x ReciprocalTable[8] = 200 x 8192, so pixel x has depth
    // (0x8000 + 100 x 65536 + x x 1638400) >> 16 = 100 + 25 x.
    beginObject(0);
    textured(code::kTextured8Z, {{0, 0, 100}, {0, 2, 100}, {8, 2, 300}, {8, 0, 300}}, 1);
    endObject();
    endStream();
    drawScene();
    for (int x = 0; x < 8; ++x) {
        const int depth = 100 + 25 * x;
        const bool drawn = depth < 200;
        EXPECT_EQ(pixel(x, 0) != 0, drawn) << x;
        EXPECT_EQ(depthAt(x, 0), drawn ? depth : 200) << x;
    }
}

TEST_F(FillEdges, NegativeStoredDepthHidesEverything) {
    context().renderFlags = 0;
    fillDepth(-5);
    beginObject(0);
    textured(code::kTextured8Z, {{0, 0, 100}, {0, 8, 100}, {8, 8, 100}, {8, 0, 100}}, 1);
    endObject();
    endStream();
    drawScene();
    EXPECT_EQ(paintedCount(0), 0);
}

TEST_F(FillEdges, NearerPolygonWinsWhicheverIsDrawnFirst) {
    for (int order = 0; order < 2; ++order) {
        SetUp();
        const float depths[2] = {order ? 50.0f : 300.0f, order ? 300.0f : 50.0f};
        const int uvs[2] = {order ? 1 : 2, order ? 2 : 1};
        beginObject(0);
        for (int k = 0; k < 2; ++k)
            textured(code::kTextured8Z,
                     {{0, 0, depths[k], uvs[k], 0}, {0, 8, depths[k], uvs[k], 0}, {8, 8, depths[k], uvs[k], 0},
                      {8, 0, depths[k], uvs[k], 0}},
                     1);
        endObject();
        endStream();
        drawScene();
        // The polygon at depth 50 shows its texel u = 1.
        EXPECT_EQ(pixel(3, 3), uint16_t(2)) << order;
        EXPECT_EQ(depthAt(3, 3), 50) << order;
    }
}

}  // namespace
