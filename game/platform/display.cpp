// Display memory, view sizes, projection table, view clears and presentation.
#include "game/platform/display.h"

#include <cstdlib>
#include <cstring>

#include "game/pixel/pixel_format.h"
#include "game/shell/world_state.h"

// Entries 1 and 2 are centred on the 640 x 480 screen by their offsets, for example (640 - 512) /
// 2 = 64 and (480 - 400) / 2 = 40. framePitch is two bytes per pixel (640 × 2 = 1280), auxPitch is
// twice that, and focalLength equals the width.
const ViewSize kViewSizeTable[3] = {
    {640, 480, 0, 0, 1280, 2560, 320, 300, 640.0},
    {512, 400, 64, 40, 1024, 2048, 256, 250, 512.0},
    {400, 300, 120, 90, 800, 1600, 200, 186, 400.0},
};

namespace {

// Repeats the packed 16-bit colour four times, so one 64-bit store writes four pixels.
uint64_t pattern(int red, int green, int blue) {
    const uint64_t p = packColour(red, green, blue);
    return p | (p << 16) | (p << 32) | (p << 48);
}

// Each step stores two 64-bit words, which is 8 pixels, so 640 pixels take 80 steps. Every width
// in the table divides by 8. Rows start at the top of the frame buffer, so a partial count clears
// only the upper rows.
void fillViewRows(int rows) {
    const RenderContext& rc = world.renderContext;
    const uint64_t fill = world.clearColour;
    uint8_t* row = reinterpret_cast<uint8_t*>(rc.frameBuffer);
    const int steps = rc.viewWidthInt / 8;
    world.renderStats.pixelsDrawn += uint64_t(rows) * uint64_t(steps) * 8;
    for (int y = 0; y < rows; ++y, row += rc.framePitch) {
        uint64_t* p = reinterpret_cast<uint64_t*>(row);
        for (int i = 0; i < steps; ++i) { p[2 * i] = fill; p[2 * i + 1] = fill; }
    }
}

// Copies the view to the screen at (x, y), x rounded down to 4 pixels (8
// bytes), each pixel pair passed through `op`. Rows and columns that would
// land outside the screen are left out.
template <typename Op>
void present(int x, int y, Op op) {
    int pitch = 0;
    uint16_t* screen = hostLockScreen(&pitch);
    if (!screen) return;
    const RenderContext& rc = world.renderContext;
    // Rounds the byte offset down to a multiple of 8. x = 13 gives 26 & ~7 = 24, so the view
    // starts at pixel 12. x = -3 gives -8, so left is -4.
    const int left = ((x * 2) & ~7) / 2;
    // Clipping trims the view to the screen on each side. A view that starts off the left or top
    // edge skips its first columns or rows.
    int firstColumn = 0, lastColumn = rc.viewWidthInt;  // view columns copied
    if (left < 0) firstColumn = -left;
    if (left + lastColumn > kScreenWidth) lastColumn = kScreenWidth - left;
    int firstRow = 0, lastRow = rc.viewHeightInt;
    if (y < 0) firstRow = -y;
    if (y + lastRow > kScreenHeight) lastRow = kScreenHeight - y;
    // An odd number of remaining columns drops the last column.
    const int pairs = (lastColumn - firstColumn) / 2;
    // The screen is unlocked on this early exit too, so every successful lock is matched by an
    // unlock.
    if (pairs <= 0 || firstRow >= lastRow) {
        hostUnlockScreen();
        return;
    }
    uint8_t* dst = reinterpret_cast<uint8_t*>(screen) + (y + firstRow) * pitch + (left + firstColumn) * 2;
    const uint8_t* src = reinterpret_cast<const uint8_t*>(rc.frameBuffer) + firstRow * rc.framePitch + firstColumn * 2;
    for (int row = firstRow; row < lastRow; ++row, dst += pitch, src += rc.framePitch) op(dst, src, pairs);
    hostUnlockScreen();
}

// Pixel pairs are read and written through memcpy so that the copy makes no
// assumption about the alignment of the host's surface.
template <typename PairOp>
auto pairwise(PairOp pairOp) {
    // Turns a function on one pixel pair into a row operation for present.
    return [pairOp](uint8_t* dst, const uint8_t* src, int pairs) {
        for (int i = 0; i < pairs; ++i) {
            uint32_t pair;
            std::memcpy(&pair, src + 4 * i, 4);
            pair = pairOp(pair);
            std::memcpy(dst + 4 * i, &pair, 4);
        }
    };
}

}  // namespace

bool initDisplay() {
    world.frameBuffer = static_cast<uint16_t*>(hostAllocateBlock(kFrameBufferBytes));
    world.depthBuffer = static_cast<int16_t*>(hostAllocateBlock(kDepthBufferBytes));
    world.workArea = static_cast<uint8_t*>(hostAllocateBlock(kWorkAreaBytes));
    world.sortArea = static_cast<uint8_t*>(hostAllocateBlock(kSortAreaBytes));
    world.deferredBuffer = static_cast<uint8_t*>(hostAllocateBlock(kDeferredBufferBytes));
    world.heightMap = static_cast<uint8_t*>(hostAllocateBlock(kHeightMapBlockBytes));
    // The texture heap sits between two zeroed guard bands, so that the few
    // texels a fill routine's rounding can reach past a texture at either
    // end of the heap are still memory of the heap's own block.
    uint8_t* heapBlock = static_cast<uint8_t*>(hostAllocateBlock(kTextureHeapBytes + 2 * kTextureHeapGuardBytes));
    // Points past the front guard band, so the heap is kTextureHeapGuardBytes into its block.
    world.textureHeap = heapBlock ? heapBlock + kTextureHeapGuardBytes : nullptr;
    if (!world.frameBuffer || !world.depthBuffer || !world.workArea || !world.sortArea ||
        !world.deferredBuffer || !world.heightMap || !world.textureHeap)
        return false;

    RenderContext& rc = world.renderContext;
    int pitch = 0;
    // The screen is locked only to read its address and pitch, then released at once.
    rc.screenBase = hostLockScreen(&pitch);
    rc.screenPitch = pitch;
    hostUnlockScreen();
    rc.objectTable = world.objects;
    rc.frameBuffer = world.frameBuffer;
    rc.depthBuffer = world.depthBuffer;
    rc.vertexWork = world.workArea;
    // The projection table begins right after the kVertexWorkBytes of vertex work.
    rc.projectionTable = reinterpret_cast<float*>(world.workArea + kProjectionTableOffset);
    rc.colourRamps = world.workArea + kColourRampOffset;
    rc.sortArea = world.sortArea;
    rc.deferredBuffer = world.deferredBuffer;
    rc.heightMap = world.heightMap;
    rc.nearDepth = 20.0f;
    rc.nearDepthInt = 20;
    rc.farDepth = 32700.0f;
    rc.renderFlags = 1;
    world.shapeStreamStart = reinterpret_cast<uint32_t*>(world.workArea + kShapeArenaOffset);
    world.shapeStreamCursor = world.shapeStreamStart;
    world.textureHeapCursor = world.textureHeap;
    // Must come after projectionTable is set, because buildProjectionTable writes through
    // world.renderContext.projectionTable.
    applyViewSize(0);
    return true;
}

void applyViewSize(int size) {
    if (size < 0 || size > 2) return;
    const ViewSize& v = kViewSizeTable[size];
    world.viewOffsetX = v.offsetX;
    world.viewOffsetY = v.offsetY;
    // Works on a copy and installs it at the end. The table pointer in the copy is unchanged, so
    // building the table first is fine.
    RenderContext rc = world.renderContext;
    rc.framePitch = v.framePitch;
    rc.auxPitch = v.auxPitch;
    rc.viewWidth = float(v.width);
    rc.viewWidthInt = v.width;
    rc.viewHeight = float(v.height);
    rc.viewHeightInt = v.height;
    rc.centreX = float(v.centreX);
    rc.centreY = float(v.centreY);
    buildProjectionTable(v.focalLength);
    setRenderContext(rc);
}

// table[z] is focalLength / z. With 640, depth 20 gives 32. Entry 0 is fixed at 1 to avoid a
// division by zero, and a zero focal length gives 1 everywhere.
void buildProjectionTable(double focalLength) {
    float* table = world.renderContext.projectionTable;
    table[0] = 1.0f;
    const float f = float(focalLength);
    for (int z = 1; z < kProjectionTableSize; ++z) table[z] = f == 0.0f ? 1.0f : f / float(z);
}

void setRenderContext(const RenderContext& context) { world.renderContext = context; }

// Clear colour is a 64-bit four-pixel pattern. The fill routines read boxColour through only its
// low 32 bits, which is one pixel pair.
void setClearColour(int red, int green, int blue) { world.clearColour = pattern(red, green, blue); }
void setBoxColour(int red, int green, int blue) { world.boxColour = pattern(red, green, blue); }

void clearView() { fillViewRows(world.renderContext.viewHeightInt); }
void clearViewUpperHalf() { fillViewRows(world.renderContext.viewHeightInt / 2); }

void presentFrame(int x, int y) {
    // Each row is copied as a block of pairs × 4 bytes.
    present(x, y, [](uint8_t* dst, const uint8_t* src, int pairs) { std::memcpy(dst, src, size_t(pairs) * 4); });
}
// Masks such as kRedOnlyMask keep channel bits. The Or form with kWhiteFlashMask drives pixels
// toward white.
void presentFrameAnd(int x, int y, uint32_t mask) {
    present(x, y, pairwise([mask](uint32_t pair) { return pair & mask; }));
}
void presentFrameOr(int x, int y, uint32_t mask) {
    present(x, y, pairwise([mask](uint32_t pair) { return pair | mask; }));
}
