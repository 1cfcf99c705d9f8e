// The display: memory blocks, view sizes, the projection table, fill colours,
// view clears and the presentation of the frame on the screen surface.
#pragma once

#include <cstdint>

constexpr int kFrameBufferBytes = 614400;
constexpr int kDepthBufferBytes = 614400;
constexpr int kWorkAreaBytes = 2097152;
constexpr int kSortAreaBytes = 262144;
constexpr int kDeferredBufferBytes = 262144;
constexpr int kHeightMapBlockBytes = 1572864;
// Offsets inside the work area.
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
void applyViewSize(int size);
void buildProjectionTable(double focalLength);
void setRenderContext(const struct RenderContext& context);
void setClearColour(int red, int green, int blue);
void setBoxColour(int red, int green, int blue);
void clearView();
void clearViewUpperHalf();
void presentFrame(int x, int y);
void presentFrameAnd(int x, int y, uint32_t mask);
void presentFrameOr(int x, int y, uint32_t mask);
