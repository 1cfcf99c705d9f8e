// The deferred, bucket-sorted translucent polygons, and the perspective-
// correct Textured8PP path with its near clipping and projection.
#include "game/platform/display.h"
#include "game/render/depth_sort.h"
#include "game/render/draw_scene.h"
#include "tests/render/render_fixture.h"

namespace {

constexpr uint16_t kOpaque = 0x7777;
constexpr uint16_t kColourA = 0x1234;
constexpr uint16_t kColourB = 0x4321;

class Sorted : public RenderTest {
protected:
    // Slot 1: 8-bit, every texel 1 -> kOpaque. Slot 2: 32-bit texels at
    // factor 0 (they write their colour): u = 0 kColourA, u = 1 kColourB.
    void SetUp() override {
        RenderTest::SetUp();
        uint8_t* texels = texture(1, 8, 64, 64);
        for (int i = 0; i < 64 * 64; ++i) texels[i] = 1;
        colourTable(1)[1] = kOpaque;
        texture(2, 32, 64, 64);
        texel<uint32_t>(2, 0, 0) = uint32_t(kColourA) << 16;
        texel<uint32_t>(2, 1, 0) = uint32_t(kColourB) << 16;
    }

    void opaque(float depth) {
        textured(code::kTextured8Z, {{2, 2, depth}, {2, 10, depth}, {10, 10, depth}, {10, 2, depth}}, 1);
    }
    void translucent(float depth, int u, uint32_t polyCode = code::kSortTxtr32TZ) {
        textured(polyCode, {{2, 2, depth, u}, {2, 10, depth, u}, {10, 10, depth, u}, {10, 2, depth, u}}, 2);
    }
};

TEST_F(Sorted, BucketOfTheLargestDepth) {
    EXPECT_EQ(sortBucket(100), 8166);
    EXPECT_EQ(sortBucket(103), 8166);
    EXPECT_EQ(sortBucket(104), 8165);
    EXPECT_EQ(sortBucket(32000), 191);
    EXPECT_EQ(sortBucket(10), 8189);
}

TEST_F(Sorted, SortedPolygonsAreDrawnAfterEveryObject) {
    beginObject(0);
    translucent(100, 0);
    endObject();
    beginObject(1);
    opaque(200);  // drawn later in the walk, but before the sorted list
    endObject();
    endStream();
    drawScene();
    EXPECT_EQ(pixel(5, 5), kColourA);
    EXPECT_EQ(depthAt(5, 5), 200) << "sorted polygons write no depth";
}

TEST_F(Sorted, TranslucentBehindOpaqueIsHiddenButNotByAnotherTranslucent) {
    beginObject(0);
    opaque(50);
    translucent(100, 0);
    endObject();
    endStream();
    drawScene();
    EXPECT_EQ(pixel(5, 5), kOpaque);

    SetUp();
    beginObject(0);
    translucent(100, 0);  // nearer, listed first
    translucent(1000, 1);
    endObject();
    endStream();
    drawScene();
    EXPECT_EQ(pixel(5, 5), kColourA) << "far to near: the nearer one is drawn last";
}

TEST_F(Sorted, OneBucketKeepsTheOrderOfTheStream) {
    // Largest depths 101 and 100 share bucket 8166.
    beginObject(0);
    translucent(101, 0);
    translucent(100, 1);
    endObject();
    endStream();
    drawScene();
    EXPECT_EQ(pixel(5, 5), kColourB);

    SetUp();
    beginObject(0);
    translucent(100, 1);
    translucent(101, 0);
    endObject();
    endStream();
    drawScene();
    EXPECT_EQ(pixel(5, 5), kColourA);
}

TEST_F(Sorted, SortedPolygonsOutsideTenTo32000AreDropped) {
    const float depths[4] = {9, 10, 32000, 32001};
    const bool drawn[4] = {false, true, true, false};
    for (int k = 0; k < 4; ++k) {
        SetUp();
        beginObject(0);
        textured(code::kSortTxtr32TZ, {{2, 2, depths[k]}, {2, 10, 100}, {10, 10, 100}}, 2);
        endObject();
        endStream();
        drawScene();
        EXPECT_EQ(pixel(3, 8) == kColourA, drawn[k]) << depths[k];
    }
}

TEST_F(Sorted, SortedPolygonsUseTheSpanFillerOfByteOne) {
    fillFrame(0xFFFF);
    texture(3, 8, 64, 64);  // darken factor 0 everywhere: black
    beginObject(0);
    textured(code::kSortDarken8X, {{2, 2, 100}, {2, 10, 100}, {10, 10, 100}, {10, 2, 100}}, 3);
    endObject();
    endStream();
    drawScene();
    EXPECT_EQ(pixel(5, 5), 0);
    EXPECT_EQ(pixel(12, 5), 0xFFFF);
}

TEST_F(Sorted, BucketsAreEmptyAgainInTheNextFrame) {
    beginObject(0);
    translucent(100, 0);
    endObject();
    endStream();
    drawScene();
    world.objects[0].visible = 0;
    fillFrame(0);
    drawScene();
    EXPECT_EQ(paintedCount(0), 0);
}

class Perspective : public RenderTest {
protected:
    // Slot 1: 256 x 256 8-bit texels whose value is the row v; colour
    // table entry i = i + 1.
    void SetUp() override {
        RenderTest::SetUp();
        texture(1, 8, 256, 256);
        for (int v = 0; v < 256; ++v)
            for (int u = 0; u < 256; ++u) texel<uint8_t>(1, u, v) = uint8_t(v);
        for (int i = 0; i < 256; ++i) colourTable(1)[i] = uint16_t(i + 1);
    }
};

TEST_F(Perspective, NearVertexCutsThePolygonAtTheNearDepth) {
    // With a projection table of 1.0 the cut shows in the screen shape: the
    // corner at depth 5 is replaced by points 1.58 along its edges.
    beginObject(0);
    perspective({{0, 0, 5, 0, 0}, {0, 10, 100, 0, 10}, {10, 10, 100, 10, 10}, {10, 0, 100, 10, 0}}, 1);
    endObject();
    endStream();
    drawScene();
    EXPECT_EQ(pixel(0, 0), 0);
    EXPECT_EQ(pixel(0, 1), 0);
    EXPECT_NE(pixel(2, 0), 0);
    EXPECT_NE(pixel(0, 2), 0);
    EXPECT_NE(pixel(5, 5), 0);
}

TEST_F(Perspective, WithoutFlagsEveryVertexIsKept) {
    // Depth 15 is above the near limit of 10, so nothing is cut at 20.
    beginObject(0);
    perspective({{0, 0, 15, 0, 0}, {0, 10, 100, 0, 10}, {10, 10, 100, 10, 10}, {10, 0, 100, 10, 0}}, 1);
    endObject();
    endStream();
    drawScene();
    EXPECT_NE(pixel(0, 0), 0);
}

TEST_F(Perspective, AllNearOrAllFarIsSkipped) {
    for (float depth : {5.0f, 40000.0f}) {
        SetUp();
        beginObject(0);
        perspective({{0, 0, depth, 0, 0}, {0, 10, depth, 0, 10}, {10, 10, depth, 10, 10}}, 1);
        endObject();
        endStream();
        drawScene();
        EXPECT_EQ(paintedCount(0), 0) << depth;
    }
}

TEST_F(Perspective, NoDepthTestAndTheCurrentFramesColourTable) {
    context().renderFlags = 0;
    fillDepth(-1);
    reinterpret_cast<uint16_t*>(world.textures[1].pixels - 512)[3] = 0x3333;
    beginObject(0);
    perspective({{0, 0, 100, 5, 3}, {0, 10, 100, 5, 3}, {10, 10, 100, 5, 3}}, 1);
    endObject();
    endStream();
    drawScene();
    EXPECT_EQ(pixel(1, 8), 0x3333);
    EXPECT_EQ(depthAt(1, 8), -1);
}

TEST_F(Perspective, RowsNarrowerThan256BytesAreAddressedAs256) {
    uint8_t* texels = texture(2, 8, 64, 64);
    colourTable(2)[7] = 0x0707;
    colourTable(2)[9] = 0x0909;
    texels[64] = 7;   // (0, 1) of the 64-byte rows
    texels[256] = 9;  // (0, 1) of 256-byte rows
    beginObject(0);
    perspective({{0, 0, 100, 0.25f, 1.25f}, {0, 10, 100, 0.25f, 1.25f}, {10, 10, 100, 0.25f, 1.25f}}, 2);
    endObject();
    endStream();
    drawScene();
    EXPECT_EQ(pixel(1, 8), 0x0909);
}

TEST_F(Perspective, FloorRowsFollowDepthNotScreenPosition) {
    // A floor 10 units below the eye from depth 200 (v = 0) to depth 50
    // (v = 64), focal length 100, centre (32, 8). Row y lies at depth
    // 1000 / (y - 8), where v = 64 (200 - depth) / 150. Corners made by the
    // screen clip are rounded to whole rows, which moves the values of a
    // row by up to about a texel; an affine fill would be off by up to 10.
    setView(64, 48);
    context().centreX = 32;
    context().centreY = 8;
    buildProjectionTable(100.0);
    beginObject(0);
    perspective({{-20, 10, 200, 0, 0}, {-20, 10, 50, 0, 64}, {20, 10, 50, 64, 64}, {20, 10, 200, 64, 0}}, 1);
    endObject();
    endStream();
    drawScene();
    for (int y = 14; y < 28; ++y) {
        const double depth = 1000.0 / (y - 8);
        const double v = 64.0 * (200.0 - depth) / 150.0;
        const int shown = pixel(32, y) - 1;
        EXPECT_NEAR(shown, v, 1.5) << y;
    }
}

TEST_F(Perspective, DepthBeyondTheProjectionTableIsProjectedAsItsLastEntry) {
    // Focal length 100, centre (16, 20). A corner at depth 40000 is far and
    // kept; its projection index is held at 32767, so Y = -3276.7 lands on
    // row 10 (it would be row 11.8 at its true depth).
    context().centreX = 16;
    context().centreY = 20;
    buildProjectionTable(100.0);
    beginObject(0);
    perspective({{0, -3276.7f, 40000, 0, 0}, {-10, 0, 100, 0, 0}, {10, 0, 100, 0, 0}}, 1);
    endObject();
    endStream();
    drawScene();
    EXPECT_EQ(pixel(16, 10), 0);
    EXPECT_NE(pixel(16, 11), 0);
    for (int x = 0; x < kWidth; ++x) EXPECT_EQ(pixel(x, 9), 0) << x;
}


// Perspective polygons drawn first (the backdrop) are drawn last where the
// depth buffer is still clear; the frame must come out as if drawn in order.
TEST_F(Perspective, TheBackdropLooksDrawnFirstUnderEveryKindOfFill) {
    struct Case {
        const char* what;
        uint32_t polyCode;
        int slot, u;
        uint16_t centre;  // the pixel in the middle of the square
        int16_t depth;    // and its depth
    };
    // Slot 2: u < 32 texel 1 (0x7777), u >= 32 texel 0 (transparent for the
    // keyed filler). Slot 3: texel 0, which darkens to black.
    const Case cases[] = {
        {"opaque", code::kTextured8Z, 2, 5, 0x7777, 200},
        {"keyed hole", code::kTextured8CZ, 2, 40, 4, 0x7FFF},
        {"darken reads the backdrop", code::kDarken8X, 3, 0, 0, 0x7FFF},
        {"no depth test", code::kTextured8, 2, 5, 0x7777, 0x7FFF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        uint8_t* opaque = texture(2, 8, 64, 64);
        for (int v = 0; v < 64; ++v)
            for (int u = 0; u < 64; ++u) opaque[v * 64 + u] = u < 32 ? 1 : 0;
        colourTable(2)[1] = 0x7777;
        texture(3, 8, 64, 64);
        fillDepth(0x7FFF);
        beginObject(0);  // the whole view: texel row 3, colour 4
        perspective({{0, 0, 100, 5, 3}, {0, 24, 100, 5, 3}, {32, 24, 100, 5, 3}, {32, 0, 100, 5, 3}}, 1);
        endObject();
        beginObject(1);
        const int u = c.u;
        textured(c.polyCode, {{8, 4, 200, u}, {8, 16, 200, u}, {20, 16, 200, u}, {20, 4, 200, u}}, uint32_t(c.slot));
        endObject();
        endStream();
        drawScene();
        EXPECT_EQ(pixel(14, 10), c.centre);
        EXPECT_EQ(depthAt(14, 10), c.depth);
        EXPECT_EQ(pixel(2, 20), 4);
        EXPECT_EQ(depthAt(2, 20), 0x7FFF);
    }
}

TEST_F(Perspective, APerspectivePolygonAfterAnOpaqueOneIsDrawnOverIt) {
    uint8_t* opaque = texture(2, 8, 64, 64);
    for (int i = 0; i < 64 * 64; ++i) opaque[i] = 1;
    colourTable(2)[1] = 0x7777;
    fillDepth(0x7FFF);
    beginObject(0);
    perspective({{0, 0, 100, 5, 3}, {0, 24, 100, 5, 3}, {32, 24, 100, 5, 3}, {32, 0, 100, 5, 3}}, 1);
    endObject();
    beginObject(1);
    textured(code::kTextured8Z, {{8, 4, 50}, {8, 16, 50}, {20, 16, 50}, {20, 4, 50}}, 2);
    endObject();
    beginObject(2);  // no depth test: over the nearer opaque square
    perspective({{10, 6, 100, 5, 7}, {10, 10, 100, 5, 7}, {14, 10, 100, 5, 7}, {14, 6, 100, 5, 7}}, 1);
    endObject();
    endStream();
    drawScene();
    EXPECT_EQ(pixel(12, 8), 8);
    EXPECT_EQ(pixel(18, 14), 0x7777);
    EXPECT_EQ(pixel(2, 20), 4);
}

}  // namespace
