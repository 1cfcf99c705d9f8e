// The display: memory blocks, view sizes, the projection table, fill colours,
// view clears, rectangle fills and blends, sprites and the presentation of
// the frame on the screen surface.
#pragma once

#include <cstdint>

struct RenderContext;
struct TextureSlot;

constexpr int kFrameBufferBytes = 614400;
constexpr int kDepthBufferBytes = 614400;
constexpr int kWorkAreaBytes = 2097152;
constexpr int kSortAreaBytes = 262144;
constexpr int kDeferredBufferBytes = 262144;
constexpr int kHeightMapBlockBytes = 1572864;
// Zeroed bytes in front of and behind the TextureHeap.
constexpr int kTextureHeapGuardBytes = 65536;
// Offsets inside the work area.
constexpr int kVertexWorkBytes = 32768;
constexpr int kProjectionTableOffset = 32768;
constexpr int kColourRampOffset = 163904;
constexpr int kShapeArenaOffset = 430208;
constexpr int kShapeArenaBytes = 1666944;

struct ViewSize {
    int width, height;
    int offsetX, offsetY;
    int framePitch, auxPitch;
    int centreX, centreY;
    double focalLength;
};
extern const ViewSize kViewSizeTable[3];

// Allocates every block, takes the screen's address and pitch, installs the
// 640 x 480 view. Returns false when the memory cannot be had.
bool initDisplay();
// Installs view size 0, 1 or 2; any other index is ignored.
void applyViewSize(int size);
void buildProjectionTable(double focalLength);
void setRenderContext(const RenderContext& context);
void setClearColour(int red, int green, int blue);
void setBoxColour(int red, int green, int blue);
void clearView();
void clearViewUpperHalf();

// Rectangles: x is rounded down to an even pixel and width/2 pixel pairs are
// written on each of `height` rows. Parts outside the target (the screen, or
// the view in the frame buffer) are left out.
void fillScreenRect(int x, int y, int width, int height);
void fillFrameRect(int x, int y, int width, int height);
// 50% blend of the box colour into the frame buffer.
void blendFrameRect(int x, int y, int width, int height);
// Copies the image's frame 0 (width x height pixels, rows packed) with its
// top-left corner at (x, y), skipping pixels equal to 0. Target 0 is the
// frame buffer, any other value the screen.
void drawSprite(int x, int y, const TextureSlot& image, int target);

// Copies the view from the frame buffer to the screen at (x, y), x rounded
// down to a multiple of 4; the And and Or forms pass every pixel pair
// through the mask.
void presentFrame(int x, int y);
void presentFrameAnd(int x, int y, uint32_t mask);
void presentFrameOr(int x, int y, uint32_t mask);
