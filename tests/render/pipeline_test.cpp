// The scene pipeline: depth rejection, screen clipping, back faces, bounding
// volumes, the object walk, record codes, the depth buffer across frames and
// the Compact records.
#include <limits>

#include "game/render/draw_scene.h"
#include "tests/render/render_fixture.h"

namespace {

constexpr uint16_t kPaint = 0x7777;
constexpr uint16_t kOther = 0x1111;

class Pipeline : public RenderTest {
protected:
    // Slot 1: every texel 1, colour 1 = kPaint; texel u = 2 of row 1 is 2,
    // colour 2 = kOther. Slot 3: texel (u, v) = u, colour i = i + 1.
    void SetUp() override {
        RenderTest::SetUp();
        uint8_t* texels = texture(1, 8, 64, 64);
        for (int i = 0; i < 64 * 64; ++i) texels[i] = 1;
        texel<uint8_t>(1, 2, 1) = 2;
        colourTable(1)[1] = kPaint;
        colourTable(1)[2] = kOther;
        texture(3, 8, 64, 64);
        for (int v = 0; v < 64; ++v)
            for (int u = 0; u < 64; ++u) texel<uint8_t>(3, u, v) = uint8_t(u);
        for (int i = 0; i < 256; ++i) colourTable(3)[i] = uint16_t(i + 1);
    }

    // A Textured8Z square with corners (x0, y0) and (x1, y1) at one depth.
    uint32_t* square(float x0, float y0, float x1, float y1, float depth, int u = 0, int v = 0) {
        return textured(code::kTextured8Z, {{x0, y0, depth, u, v}, {x0, y1, depth, u, v}, {x1, y1, depth, u, v},
                                            {x1, y0, depth, u, v}},
                        1);
    }

    void drawObjects(std::initializer_list<int> objects) {
        for (int object : objects) world.objects[object].visible = 1;
        drawScene();
    }
};

TEST_F(Pipeline, AVertexNearerThanTenOrFartherThan32700DropsTheTriangle) {
    const float depths[4] = {9, 10, 32700, 32701};
    const bool drawn[4] = {false, true, true, false};
    for (int k = 0; k < 4; ++k) {
        SetUp();
        beginObject(0);
        textured(code::kTextured8Z, {{2, 2, depths[k]}, {2, 12, 100}, {12, 12, 100}}, 1);
        endObject();
        endStream();
        drawScene();
        EXPECT_EQ(paintedCount(0) > 0, drawn[k]) << depths[k];
    }
}

TEST_F(Pipeline, ClippingAtTheLeftEdgeInterpolatesTheTexture) {
    // u runs 0..10 from x = -4 to x = 6: the clipped corner at x = 0 gets
    // u = 4, so columns 0..5 show texels 4..9.
    beginObject(0);
    textured(code::kTextured8Z, {{-4, 2, 100, 0, 0}, {-4, 6, 100, 0, 0}, {6, 6, 100, 10, 0}, {6, 2, 100, 10, 0}}, 3);
    endObject();
    endStream();
    drawScene();
    for (int x = 0; x < 6; ++x) EXPECT_EQ(pixel(x, 3), uint16_t(x + 4 + 1)) << x;
    EXPECT_EQ(pixel(6, 3), 0);
    EXPECT_EQ(paintedCount(0), 6 * 4);
}

TEST_F(Pipeline, PolygonWhollyLeftOfTheViewIsSkipped) {
    beginObject(0);
    square(-20, 2, -1, 10, 100);
    endObject();
    endStream();
    drawScene();
    EXPECT_EQ(paintedCount(0), 0);
}

TEST_F(Pipeline, RightAndBottomClipEdgesAreTheLastColumnAndRow) {
    // Clipped at x = 31 and y = 23, and those are the open column and row.
    beginObject(0);
    square(20, 15, 50, 40, 100);
    endObject();
    endStream();
    drawScene();
    EXPECT_EQ(pixel(30, 22), kPaint);
    EXPECT_EQ(pixel(31, 22), 0);
    EXPECT_EQ(pixel(30, 23), 0);
    EXPECT_EQ(paintedCount(0), 11 * 8);
}

TEST_F(Pipeline, ReversedWindingIsCulled) {
    beginObject(0);
    textured(code::kTextured8Z, {{2, 2, 100}, {12, 12, 100}, {2, 12, 100}}, 1);
    endObject();
    endStream();
    drawScene();
    EXPECT_EQ(paintedCount(0), 0);
    SetUp();
    beginObject(0);
    textured(code::kTextured8Z, {{2, 2, 100}, {2, 12, 100}, {12, 12, 100}}, 1);
    endObject();
    endStream();
    drawScene();
    EXPECT_GT(paintedCount(0), 0);
}

TEST_F(Pipeline, BoundingVolumeDecidesForTheWholeObject) {
    struct Case {
        const char* what;
        std::initializer_list<Corner> volume;
        bool drawn;
    };
    const Case cases[] = {
        {"beyond the right edge", {{40, 2, 100}, {50, 2, 100}, {40, 10, 100}, {50, 10, 200}}, false},
        {"straddling the right edge", {{20, 2, 100}, {50, 2, 100}, {20, 10, 100}}, true},
        {"all near", {{2, 2, 5}, {10, 10, 9}}, false},
        {"partly near, off screen", {{-50, 2, 5}, {-40, 10, 100}}, true},
        {"a point at 32700", {{2, 2, 100}, {10, 10, 32700}}, false},
    };
    for (const Case& c : cases) {
        SetUp();
        beginObject(0);
        boundingVolume(c.volume);
        square(2, 2, 10, 10, 100);
        endObject();
        beginObject(1);
        square(20, 12, 24, 16, 100, 2, 1);
        endObject();
        endStream();
        drawScene();
        EXPECT_EQ(pixel(5, 5) == kPaint, c.drawn) << c.what;
        EXPECT_EQ(pixel(21, 13), kOther) << c.what << ": the next object is drawn";
    }
}

TEST_F(Pipeline, DepthBufferPersistsWhenFlagBitZeroIsClear) {
    beginObject(0);
    square(2, 2, 10, 10, 50);
    endObject();
    endStream();
    drawScene();
    // The next frame draws a farther polygon in the same place.
    uint32_t* farther = cursor();
    square(2, 2, 10, 10, 300, 2, 1);
    endObject();
    endStream();
    world.objects[0].shape = farther;
    context().renderFlags = 0;
    drawScene();
    EXPECT_EQ(pixel(5, 5), kPaint) << "hidden by the previous frame's depth";
    context().renderFlags = 1;
    drawScene();
    EXPECT_EQ(pixel(5, 5), kOther) << "the cleared depth buffer lets it through";
}

TEST_F(Pipeline, ObjectWalkReadsTheLowByteOfVisible) {
    // Objects 0..4 each draw a square in their own column.
    for (int k = 0; k < 5; ++k) {
        beginObject(k);
        square(float(2 + 6 * k), 2, float(6 + 6 * k), 6, 100);
        endObject();
    }
    endStream();
    world.objects[1].visible = 0x100;  // low byte 0: hidden
    world.objects[3].visible = 0x80;   // low byte negative: the end of the table
    drawScene();
    const bool drawn[5] = {true, false, true, false, false};
    for (int k = 0; k < 5; ++k) EXPECT_EQ(pixel(3 + 6 * k, 3) == kPaint, drawn[k]) << k;
}

TEST_F(Pipeline, StreamEndWordEndsTheWalkAndObjectEndMovesOn) {
    beginObject(0);
    square(2, 2, 6, 6, 100);
    endObject();
    beginObject(1);
    square(8, 2, 12, 6, 100);
    endStream();  // 0 instead of 0x01000000
    beginObject(2);
    square(14, 2, 18, 6, 100);
    endObject();
    drawScene();
    EXPECT_EQ(pixel(3, 3), kPaint);
    EXPECT_EQ(pixel(9, 3), kPaint);
    EXPECT_EQ(pixel(15, 3), 0);
}

TEST_F(Pipeline, SkippedCodesAreSteppedOverByTheirLength) {
    beginObject(0);
    raw(0x04040434, 3, 7);
    uint32_t* hidden = square(2, 2, 6, 6, 100);
    hidden[0] = (hidden[0] & ~0xFFu) | 0x40;  // hidden by the effect code
    raw(code::kSortRfct32TZ, 3, 16);
    raw(code::kTextured8Z, 2, 9);  // two corners face nowhere: skipped, not the end
    square(8, 2, 12, 6, 100);
    endObject();
    endStream();
    drawScene();
    EXPECT_EQ(pixel(3, 3), 0);
    EXPECT_EQ(pixel(9, 3), kPaint);
}

TEST_F(Pipeline, CodesWithoutARoutineEndTheFrame) {
    // Whatever the vertex count: the dispatch on the code comes first.
    for (int n : {3, 2, 0})
        for (uint32_t polyCode :
             {0x04040404u, 0x04040408u, 0x0404040Cu, 0x04040424u, code::kTBiLinear8Z, 0x04040448u}) {
            SetUp();
            beginObject(0);
            square(2, 2, 6, 6, 100);
            textured(code::kSortTxtr32TZ, {{14, 2, 100}, {14, 6, 100}, {18, 6, 100}}, 1);
            raw(polyCode, n, 13);
            square(8, 2, 12, 6, 100);
            endObject();
            beginObject(1);
            square(20, 2, 24, 6, 100);
            endObject();
            endStream();
            drawScene();
            EXPECT_EQ(pixel(3, 3), kPaint) << std::hex << polyCode << " n " << n << ": drawn before the code";
            EXPECT_EQ(pixel(9, 3), 0) << std::hex << polyCode << " n " << n;
            EXPECT_EQ(pixel(21, 3), 0) << std::hex << polyCode << " n " << n;
            EXPECT_EQ(pixel(15, 4), 0) << std::hex << polyCode << " n " << n << ": sorted polygons are dropped too";
        }
}

TEST_F(Pipeline, SpanFillerWithoutARoutineEndsTheFrameOnlyWhenItsPolygonIsDrawn) {
    // Byte 1 = 0x60 under the depth-buffered set-up: a culled polygon never
    // reaches its filler.
    beginObject(0);
    textured(0x04046018, {{2, 2, 100}, {12, 12, 100}, {2, 12, 100}}, 1);
    square(14, 2, 18, 6, 100);
    textured(0x04046018, {{2, 2, 100}, {2, 12, 100}, {12, 12, 100}}, 1);
    square(20, 2, 24, 6, 100);
    endObject();
    endStream();
    drawScene();
    EXPECT_EQ(pixel(15, 3), kPaint);
    EXPECT_EQ(pixel(21, 3), 0);
}

TEST_F(Pipeline, BrokenRecordLengthEndsTheFrameInsteadOfLooping) {
    beginObject(0);
    square(2, 2, 6, 6, 100);
    uint32_t* broken = square(8, 2, 12, 6, 100);
    broken[1] = 4;  // length 0, four vertices
    square(14, 2, 18, 6, 100);
    endObject();
    endStream();
    drawScene();
    EXPECT_EQ(pixel(3, 3), kPaint);
    EXPECT_EQ(pixel(9, 3), 0);
    EXPECT_EQ(pixel(15, 3), 0);
}

TEST_F(Pipeline, TexelsOutsideTheHeapDropThePolygon) {
    beginObject(0);
    square(2, 2, 6, 6, 100, 0, 65535);    // v far beyond the heap
    square(8, 2, 12, 6, 100);
    textured(code::kTextured8Z, {{14, 2, 100}, {14, 6, 100}, {18, 6, 100}, {18, 2, 100}}, 489);  // unused slot
    textured(code::kTextured8Z, {{20, 2, 100}, {20, 6, 100}, {24, 6, 100}, {24, 2, 100}}, 5000);  // no slot
    endObject();
    endStream();
    drawScene();
    EXPECT_EQ(pixel(3, 3), 0);
    EXPECT_EQ(pixel(9, 3), kPaint);
    EXPECT_EQ(pixel(15, 3), 0);
    EXPECT_EQ(pixel(21, 3), 0);
}

TEST_F(Pipeline, TwoObjectsSharingAListDrawWithTheirOwnPlacement) {
    beginObject(0);
    square(2, 2, 6, 6, 100);
    endObject();
    endStream();
    world.objects[1] = world.objects[0];
    world.objects[1].position[0] = 10;  // view X + 10
    drawScene();
    EXPECT_EQ(pixel(3, 3), kPaint);
    EXPECT_EQ(pixel(13, 3), kPaint);
}

TEST_F(Pipeline, CompactRecordsDecodeSixteenBitCoordinates) {
    // An odd vertex count pads the coordinate words; the next record
    // starts right behind.
    beginObject(0);
    uint32_t* triangle = compact(code::kTextured8Zx, {{2, 2, 100}, {2, 12, 100}, {12, 12, 100}}, 1);
    EXPECT_EQ(triangle[1] >> 16, 44u);
    compact(code::kTextured8Zx, {{14, 2, 100, 2, 1}, {14, 6, 100, 2, 1}, {18, 6, 100, 2, 1}, {18, 2, 100, 2, 1}}, 1);
    endObject();
    endStream();
    drawScene();
    EXPECT_EQ(pixel(3, 9), kPaint);
    EXPECT_EQ(pixel(15, 3), kOther);
    EXPECT_EQ(depthAt(15, 3), 100);
}

TEST_F(Pipeline, CompactRecordsHaveOnlyTheNearFlag) {
    struct Case {
        float depth;
        bool drawn;
    };
    // A first vertex at -707 or less rejects at once; a near vertex drops
    // the polygon; there is no far limit up to the end of the projection
    // table, and depths past it drop the polygon.
    const Case cases[] = {{-707, false}, {9, false}, {10, true}, {32701, true}, {32767, true}, {32768, false}};
    for (const Case& c : cases) {
        SetUp();
        context().renderFlags = 0;
        fillDepth(0x7FFF);
        beginObject(0);
        compact(code::kTextured8Zx, {{2, 2, c.depth}, {2, 12, 100}, {12, 12, 100}}, 1);
        endObject();
        endStream();
        drawScene();
        EXPECT_EQ(paintedCount(0) > 0, c.drawn) << c.depth;
    }
}

TEST_F(Pipeline, NonNumbersAndHugeValuesFromTheDataDropOnlyTheirPolygon) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float huge = 1e30f;
    texture(2, 8, 256, 256);
    beginObject(0);
    textured(code::kTextured8Z, {{nan, 2, 100}, {2, 12, 100}, {12, 12, 100}}, 1);
    textured(code::kTextured8Z, {{2, nan, 100}, {2, 12, 100}, {12, 12, 100}}, 1);
    textured(code::kTextured8Z, {{2, 2, nan}, {2, 12, 100}, {12, 12, 100}}, 1);
    textured(code::kTextured8Z, {{huge, 2, 100}, {2, 12, 100}, {-huge, 12, 100}}, 1);
    compact(code::kTextured8Zx, {{2, 2, 100}, {2, 12, 100}, {12, 12, 100}}, 1);
    reflect(code::kReflect8Z, {{2, 2, 100, nan, 0, 0}, {2, 12, 100, huge, 0, 0}, {12, 12, 100, 0, -huge, 0}}, 2);
    perspective({{2, 2, 100, nan, 0}, {2, 12, 100, huge, 0}, {12, 12, 100, 0, 0}}, 2);
    perspective({{2, 2, 5, 0, 0}, {2, 12, nan, 0, 0}, {12, 12, huge, 0, 0}}, 2);
    square(20, 12, 24, 16, 100, 2, 1);
    endObject();
    // Points that are not numbers, or too far for an integer depth, count
    // as near: this volume rejects its object.
    beginObject(1);
    boundingVolume({{nan, nan, nan}, {huge, huge, huge}});
    square(2, 16, 6, 20, 100);
    endObject();
    endStream();
    drawScene();
    EXPECT_EQ(pixel(21, 13), kOther) << "the polygon after them is drawn";
    EXPECT_EQ(pixel(3, 17), 0);
}

}  // namespace
