// The display operations: fill patterns, view clears, rectangle fills and
// blends, sprites, the three presentations and the view sizes.
#include <cstring>

#include "game/pixel/pixel_format.h"
#include "game/platform/display.h"
#include "game/platform/host/host.h"
#include "game/shell/world_state.h"
#include "tests/render/render_fixture.h"

namespace {

class Display : public RenderTest {
protected:
    // View size 0 is applied before the frame buffer and screen are zeroed, so every test starts
    // at size 0 with both targets black.
    void SetUp() override {
        RenderTest::SetUp();
        applyViewSize(0);
        std::memset(world.frameBuffer, 0, kFrameBufferBytes);
        fillScreen(0);
    }

    uint16_t* screen() {
        int pitch = 0;
        uint16_t* s = hostLockScreen(&pitch);
        hostUnlockScreen();
        // A pitch of exactly two bytes per pixel lets screenAt index the screen as y x
        // kScreenWidth + x.
        EXPECT_EQ(pitch, kScreenWidth * 2);
        return s;
    }
    uint16_t screenAt(int x, int y) { return screen()[y * kScreenWidth + x]; }
    void fillScreen(uint16_t colour) {
        uint16_t* s = screen();
        for (int i = 0; i < kScreenWidth * kScreenHeight; ++i) s[i] = colour;
    }
    uint16_t frameAt(int x, int y) const {
        const RenderContext& rc = world.renderContext;
        // framePitch is in bytes and changes with the view size (2 x width), so it is halved to
        // index 16-bit pixels.
        return world.frameBuffer[y * (rc.framePitch / 2) + x];
    }
    uint16_t& frame(int x, int y) {
        const RenderContext& rc = world.renderContext;
        return world.frameBuffer[y * (rc.framePitch / 2) + x];
    }
    // Fills the view of the frame buffer with a pattern of its coordinates.
    void patternFrame() {
        const RenderContext& rc = world.renderContext;
        // 1 + x + 7y is never 0, so every view pixel differs from an untouched black screen pixel.
        // For example (399, 299) holds 2493.
        for (int y = 0; y < rc.viewHeightInt; ++y)
            for (int x = 0; x < rc.viewWidthInt; ++x) frame(x, y) = uint16_t(1 + x + 7 * y);
    }
};

TEST_F(Display, ColourPatternsHoldThePackedColourFourTimes) {
    setClearColour(255, 255, 255);
    setBoxColour(62, 128, 222);
    const uint64_t white = kRgb555 ? 0x7FFF : 0xFFFF;
    // Multiplying by 0x0001000100010001 copies the 16-bit colour into all four lanes of the 64-bit
    // pattern.
    EXPECT_EQ(world.clearColour, white * 0x0001000100010001ull);
    const uint64_t box = packColour(62, 128, 222);
    EXPECT_EQ(world.boxColour, box * 0x0001000100010001ull);
    // In RGB565, (62, 128, 222) gives 56 << 8 | 128 << 3 | 27 = 0x3C1B. In RGB555, green keeps 5
    // bits instead: 56 << 7 | 128 << 2 | 27 = 0x1E1B.
    EXPECT_EQ(box, kRgb555 ? ((56u << 7) | (128u << 2) | (216u >> 3)) : ((56u << 8) | (128u << 3) | (222u >> 3)));
}

TEST_F(Display, ClearViewAndUpperHalfCoverTheViewOnly) {
    applyViewSize(2);  // 400 x 300, pitch 800 bytes
    std::memset(world.frameBuffer, 0xAB, kFrameBufferBytes);
    setClearColour(255, 0, 0);
    const uint16_t red = packColour(255, 0, 0);
    // At 400 x 300 the upper half is rows 0 to 149, so row 150 keeps the 0xABAB fill.
    clearViewUpperHalf();
    EXPECT_EQ(frameAt(0, 0), red);
    EXPECT_EQ(frameAt(399, 149), red);
    EXPECT_EQ(frameAt(0, 150), 0xABAB);
    clearView();
    EXPECT_EQ(frameAt(399, 299), red);
    // At a pitch of 400 pixels, index 300 x 400 is the first pixel after the view's rows.
    EXPECT_EQ(world.frameBuffer[300 * 400], 0xABAB) << "rows below the view are left alone";
}

TEST_F(Display, RectangleFillsRoundXDownToEvenAndWriteWholePairs) {
    setBoxColour(0, 255, 0);
    const uint16_t green = packColour(0, 255, 0);
    // x = 3 rounds down to 2, and a width of 5 covers only whole pairs, so pixels 2 to 5 are
    // filled and pixel 6 is left alone.
    fillFrameRect(3, 2, 5, 2);  // pixels 2..5 of rows 2 and 3
    for (int x = 0; x < 8; ++x)
        for (int y = 1; y < 5; ++y) EXPECT_EQ(frameAt(x, y), x >= 2 && x <= 5 && y >= 2 && y <= 3 ? green : 0) << x << "," << y;

    fillScreenRect(9, 10, 3, 1);  // pixels 8 and 9 of row 10
    EXPECT_EQ(screenAt(7, 10), 0);
    EXPECT_EQ(screenAt(8, 10), green);
    EXPECT_EQ(screenAt(9, 10), green);
    EXPECT_EQ(screenAt(10, 10), 0);
}

TEST_F(Display, RectanglesAreCutAtTheEdgesOfTheirTarget) {
    setBoxColour(255, 255, 255);
    const uint16_t white = packColour(255, 255, 255);
    // The fill is cut at column 639 and row 479; clipping the width keeps it from wrapping onto
    // the start of row 471.
    fillScreenRect(630, 470, 255, 40);
    EXPECT_EQ(screenAt(639, 479), white);
    EXPECT_EQ(screenAt(0, 471), 0) << "no wrap into the next row";
    applyViewSize(1);
    std::memset(world.frameBuffer, 0, kFrameBufferBytes);
    // View size 1 is 512 x 400, so the fill is cut at (511, 399) and nothing reaches row 400.
    fillFrameRect(500, 390, 255, 40);
    EXPECT_EQ(frameAt(511, 399), white);
    EXPECT_EQ(frameAt(0, 391), 0);
    EXPECT_EQ(world.frameBuffer[400 * 512], 0) << "nothing below the view";
}

// The mask clears each channel's lowest bit before the shift, so halving one channel cannot spill
// into the next. White in RGB565 gives (0xFFFF & 0xF7DE) >> 1 = 0x7BEF; in RGB555 it gives 0x3DEF.
// 0x0001 halves to 0.
TEST_F(Display, BlendHalvesFrameAndBoxWithTheLayoutsMask) {
    // Pairs of two pixels: channel low bits are dropped so that neither a
    // channel nor the lower pixel carries into the next.
    const uint16_t white = kRgb555 ? 0x7FFF : 0xFFFF;
    frame(0, 0) = white;
    frame(1, 0) = 0x0001;
    frame(2, 0) = packColour(200, 100, 50);
    frame(3, 0) = 0;
    setBoxColour(0, 0, 0);
    // A black box makes each result half the frame pixel.
    blendFrameRect(0, 0, 4, 1);
    const uint16_t mask = kRgb555 ? 0x7BDE : 0xF7DE;
    EXPECT_EQ(frameAt(0, 0), uint16_t((white & mask) >> 1));
    EXPECT_EQ(frameAt(1, 0), 0);
    EXPECT_EQ(frameAt(2, 0), uint16_t((packColour(200, 100, 50) & mask) >> 1));
    setBoxColour(255, 255, 255);
    // Pixel 3 is 0, so with a white box the result is half of white.
    blendFrameRect(2, 0, 2, 1);
    EXPECT_EQ(frameAt(3, 0), uint16_t((white & mask) >> 1));
    EXPECT_EQ(frameAt(3, 0), kRgb555 ? 0x3DEF : 0x7BEF);
}

TEST_F(Display, SpritesSkipZeroPixelsAndLandAtAnyX) {
    // A 3 x 2 image: row 0 = 5, 0, 6; row 1 = 0, 7, 0.
    TextureSlot& image = world.textures[480];
    uint8_t* pixels = texture(480, 16, 4, 2);  // 4 texels wide storage...
    image.width = 3;                            // ...but rows are packed 3 wide
    const uint16_t values[6] = {5, 0, 6, 0, 7, 0};
    std::memcpy(pixels, values, sizeof values);
    frame(11, 20) = 0x2222;
    frame(13, 21) = 0x3333;
    // The last argument picks the target: 0 for the frame buffer and 1 for the screen. Zero texels
    // leave the target as it was, so (13, 21) keeps 0x3333, while the 0x2222 at (11, 20) is
    // replaced by 5.
    drawSprite(11, 20, image, 0);
    EXPECT_EQ(frameAt(11, 20), 5);
    EXPECT_EQ(frameAt(12, 20), 0);
    EXPECT_EQ(frameAt(13, 20), 6);
    EXPECT_EQ(frameAt(11, 21), 0);
    EXPECT_EQ(frameAt(12, 21), 7);
    EXPECT_EQ(frameAt(13, 21), 0x3333);

    // At (638, 479) only the first two pixels of row 0 fit. The second is a 0 texel, so the screen
    // keeps its 0.
    drawSprite(638, 479, image, 1);  // on the screen, cut at its edges
    EXPECT_EQ(screenAt(638, 479), 5);
    EXPECT_EQ(screenAt(639, 479), 0);
    // At (-2, -1) the screen's (0, 0) meets texel (2, 1), which is 0 and skipped; at (-1, -1) it
    // meets texel (1, 1), which is 7.
    drawSprite(-2, -1, image, 1);
    EXPECT_EQ(screenAt(0, 0), 0);
    drawSprite(-1, -1, image, 1);
    EXPECT_EQ(screenAt(0, 0), 7);
}

// An image whose base lies outside the texture heap, or whose 64 x 64 rows would run past the
// heap's end from 16 bytes before it, is expected to draw nothing.
TEST_F(Display, SpriteOutsideTheHeapIsNotDrawn) {
    TextureSlot image;
    static uint16_t elsewhere[4] = {1, 1, 1, 1};
    image.base = reinterpret_cast<uint8_t*>(elsewhere);
    image.width = 2;
    image.height = 2;
    drawSprite(0, 0, image, 0);
    EXPECT_EQ(frameAt(0, 0), 0);
    TextureSlot huge = world.textures[0];
    huge.base = world.textureHeap + kTextureHeapBytes - 16;
    huge.width = 64;
    huge.height = 64;
    drawSprite(0, 0, huge, 0);
    EXPECT_EQ(frameAt(0, 0), 0);
}

TEST_F(Display, PresentationRoundsXDownToAMultipleOfFour) {
    applyViewSize(2);
    patternFrame();
    // x = 122 rounds down to 120, so the 400 x 300 view covers columns 120 to 519 and rows 90 to
    // 389.
    presentFrame(122, 90);
    EXPECT_EQ(screenAt(120, 90), frameAt(0, 0));
    EXPECT_EQ(screenAt(121, 90), frameAt(1, 0));
    EXPECT_EQ(screenAt(519, 389), frameAt(399, 299));
    EXPECT_EQ(screenAt(520, 389), 0);
    EXPECT_EQ(screenAt(119, 90), 0);
    EXPECT_EQ(screenAt(120, 89), 0);
    EXPECT_EQ(screenAt(120, 390), 0);
}

TEST_F(Display, PresentationIsCutAtTheScreensEdges) {
    applyViewSize(2);
    patternFrame();
    // 300 is already a multiple of four; only 340 columns and 230 rows fit, so frame (339, 229)
    // lands on the corner.
    presentFrame(300, 250);
    EXPECT_EQ(screenAt(639, 479), frameAt(339, 229));
    EXPECT_EQ(screenAt(300, 479), frameAt(0, 229));
    // With mask 0 the OR presentation is a plain copy, and at (-8, -4) the screen's (0, 0) shows
    // frame (8, 4).
    presentFrameOr(-8, -4, 0);
    EXPECT_EQ(screenAt(0, 0), frameAt(8, 4));
}

TEST_F(Display, RedOnlyAndWhiteFlashPresentations) {
    const uint16_t colour = packColour(200, 100, 50);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) frame(x, y) = colour;
    presentFrameAnd(0, 0, kRedOnlyMask);
    EXPECT_EQ(screenAt(5, 5), packColour(200, 0, 0));
    // The red-only mask holds the red bits of both pixels of a 32-bit pair.
    EXPECT_EQ(kRedOnlyMask, kRgb555 ? 0x7C007C00u : 0xF800F800u);
    presentFrameOr(0, 0, kWhiteFlashMask);
    // The white flash is expected to OR each pixel with 0xFFF0.
    EXPECT_EQ(screenAt(6, 5), uint16_t(colour | 0xFFF0));
    presentFrame(0, 0);
    EXPECT_EQ(screenAt(7, 5), colour);
}

TEST_F(Display, SmallerViewsLeaveTheBorderAlone) {
    for (int size = 1; size <= 2; ++size) {
        fillScreen(0x5555);
        applyViewSize(size);
        const ViewSize& v = kViewSizeTable[size];
        EXPECT_EQ(world.viewOffsetX, v.offsetX);
        EXPECT_EQ(world.viewOffsetY, v.offsetY);
        EXPECT_EQ(world.renderContext.framePitch, 2 * v.width);
        // The frame pitch is 2 bytes per view pixel and the aux pitch is 4.
        EXPECT_EQ(world.renderContext.auxPitch, 4 * v.width);
        setClearColour(0, 0, 255);
        clearView();
        presentFrame(world.viewOffsetX, world.viewOffsetY);
        int inside = 0, border = 0;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x) {
                const bool inView = x >= v.offsetX && x < v.offsetX + v.width && y >= v.offsetY &&
                                    y < v.offsetY + v.height;
                (inView ? inside : border) += screenAt(x, y) == (inView ? packColour(0, 0, 255) : 0x5555);
            }
        EXPECT_EQ(inside, v.width * v.height) << size;
        EXPECT_EQ(border, 640 * 480 - v.width * v.height) << size;
    }
}

TEST_F(Display, ChangingTheViewSizeErasesTheOldViewOnScreen) {
    // The shell's sequence: black clear, present at the old place, the new
    // size, the new sky colour.
    applyViewSize(1);
    setClearColour(255, 255, 255);
    clearView();
    presentFrame(world.viewOffsetX, world.viewOffsetY);
    setClearColour(0, 0, 0);
    clearView();
    presentFrame(world.viewOffsetX, world.viewOffsetY);
    applyViewSize(2);
    setClearColour(62, 128, 222);
    // Every seventh pixel is black. The black present erased the old view, while the new size and
    // sky colour put nothing on the screen.
    for (int y = 0; y < 480; y += 7)
        for (int x = 0; x < 640; x += 7) ASSERT_EQ(screenAt(x, y), 0) << x << "," << y;
    EXPECT_EQ(world.clearColour & 0xFFFF, packColour(62, 128, 222));
}

TEST_F(Display, ProjectionTableHoldsFocalLengthOverDepth) {
    const float* table = world.renderContext.projectionTable;
    buildProjectionTable(640.0);
    // table[z] holds focal / z, except that z = 0 holds 1; a focal length of 0 makes every entry
    // 1.
    EXPECT_EQ(table[0], 1.0f);
    EXPECT_EQ(table[1], 640.0f);
    EXPECT_EQ(table[300], 640.0f / 300.0f);
    EXPECT_EQ(table[32767], 640.0f / 32767.0f);
    buildProjectionTable(0.0);
    for (int z = 0; z < 32768; ++z) ASSERT_EQ(table[z], 1.0f) << z;
    applyViewSize(1);
    // Applying size 1 rebuilds the table: 256 at z = 2 means a focal length of 512.
    EXPECT_EQ(table[2], 256.0f);
    // Size 7 is rejected, so the 512 width from size 1 stays.
    applyViewSize(7);  // not a size: nothing changes
    EXPECT_EQ(world.renderContext.viewWidthInt, 512);
}

}  // namespace
