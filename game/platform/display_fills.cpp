// Rectangle fills and 50% blends with the box colour, and transparent sprites,
// on the screen surface or in the frame buffer.
#include <cstring>

#include "game/pixel/pixel_format.h"
#include "game/platform/display.h"
#include "game/platform/host/host.h"
#include "game/shell/world_state.h"

namespace {

// A 16-bit pixel surface with its row pitch in bytes and its size in pixels.
struct Surface {
    uint8_t* base;
    int pitch;
    int width, height;
};

Surface frameSurface() {
    const RenderContext& rc = world.renderContext;
    return {reinterpret_cast<uint8_t*>(rc.frameBuffer), rc.framePitch, rc.viewWidthInt, rc.viewHeightInt};
}

// Runs `op` on each row of the rectangle's pixel pairs that lies on the
// surface: x is rounded down to an even pixel, width/2 pairs per row.
template <typename RowOp>
void forEachPairRow(const Surface& s, int x, int y, int width, int height, RowOp op) {
    if (!s.base) return;
    int left = x & ~1;
    int right = left + (width / 2) * 2;
    int top = y, bottom = y + height;
    if (left < 0) left = 0;
    if (right > s.width) right = s.width;
    if (top < 0) top = 0;
    if (bottom > s.height) bottom = s.height;
    const int pairs = (right - left) / 2;
    if (pairs <= 0) return;
    for (int row = top; row < bottom; ++row) op(s.base + row * s.pitch + left * 2, pairs);
}

void fillPairs(uint8_t* row, int pairs) {
    const uint32_t colour = uint32_t(world.boxColour);
    for (int i = 0; i < pairs; ++i) std::memcpy(row + 4 * i, &colour, 4);
}

}  // namespace

void fillFrameRect(int x, int y, int width, int height) {
    forEachPairRow(frameSurface(), x, y, width, height, fillPairs);
}

void fillScreenRect(int x, int y, int width, int height) {
    int pitch = 0;
    uint16_t* screen = hostLockScreen(&pitch);
    if (!screen) return;
    forEachPairRow({reinterpret_cast<uint8_t*>(screen), pitch, kScreenWidth, kScreenHeight}, x, y, width,
                   height, fillPairs);
    hostUnlockScreen();
}

void blendFrameRect(int x, int y, int width, int height) {
    // Halving each pair with the low bit of every channel cleared keeps the
    // channels from carrying into each other.
    const uint32_t half = (uint32_t(world.boxColour) & kBlendMask) >> 1;
    forEachPairRow(frameSurface(), x, y, width, height, [half](uint8_t* row, int pairs) {
        for (int i = 0; i < pairs; ++i) {
            uint32_t pair;
            std::memcpy(&pair, row + 4 * i, 4);
            pair = ((pair & kBlendMask) >> 1) + half;
            std::memcpy(row + 4 * i, &pair, 4);
        }
    });
}

void drawSprite(int x, int y, const TextureSlot& image, int target) {
    const int width = image.width, height = image.height;
    if (!image.base || width == 0 || height == 0) return;
    // The image must lie inside the texture heap it was loaded into.
    if (world.textureHeap) {
        const uint8_t* heapEnd = world.textureHeap + kTextureHeapBytes;
        if (image.base < world.textureHeap || image.base > heapEnd ||
            size_t(heapEnd - image.base) < size_t(width) * size_t(height) * 2)
            return;
    }
    Surface s;
    uint16_t* screen = nullptr;
    if (target == 0) {
        s = frameSurface();
    } else {
        int pitch = 0;
        screen = hostLockScreen(&pitch);
        if (!screen) return;
        s = {reinterpret_cast<uint8_t*>(screen), pitch, kScreenWidth, kScreenHeight};
    }
    if (s.base) {
        const int firstColumn = x < 0 ? -x : 0;
        const int lastColumn = x + width > s.width ? s.width - x : width;
        const int firstRow = y < 0 ? -y : 0;
        const int lastRow = y + height > s.height ? s.height - y : height;
        for (int row = firstRow; row < lastRow; ++row) {
            const uint8_t* src = image.base + size_t(row) * width * 2;
            uint16_t* dst = reinterpret_cast<uint16_t*>(s.base + (y + row) * s.pitch);
            for (int column = firstColumn; column < lastColumn; ++column) {
                uint16_t pixel;
                std::memcpy(&pixel, src + column * 2, 2);
                if (pixel != 0) dst[x + column] = pixel;
            }
        }
    }
    if (screen) hostUnlockScreen();
}
