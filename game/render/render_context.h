// RenderContext: the description of the render target and the view that
// drawScene and the display operations work from.
#pragma once

#include <cstdint>

struct SceneObject;

constexpr int kProjectionTableSize = 32768;

struct RenderContext {
    SceneObject* objectTable = nullptr;
    uint16_t* screenBase = nullptr;
    int32_t screenPitch = 0;
    uint16_t* frameBuffer = nullptr;
    int32_t framePitch = 0;  // bytes per row of the frame and depth buffers
    int16_t* depthBuffer = nullptr;
    int32_t auxPitch = 0;
    uint8_t* vertexWork = nullptr;
    float* projectionTable = nullptr;
    uint8_t* colourRamps = nullptr;
    uint8_t* sortArea = nullptr;
    uint8_t* deferredBuffer = nullptr;
    uint8_t* heightMap = nullptr;
    float nearDepth = 0;
    int32_t nearDepthInt = 0;
    float farDepth = 0;
    float viewWidth = 0;
    int32_t viewWidthInt = 0;
    float viewHeight = 0;
    int32_t viewHeightInt = 0;
    float centreX = 0;
    float centreY = 0;
    int32_t renderFlags = 0;
};
