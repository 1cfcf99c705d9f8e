// SceneObject: one drawable entry of the object table, addressed by object number.
#pragma once

#include <cstdint>

constexpr int kObjectCount = 300;

struct SceneObject {
    int32_t visible = -1;  // -1 free (ends the table), 0 hidden, >0 drawn
    uint32_t* shape = nullptr;        // first PolygonRecord of the polygon list
    uint32_t* backupShape = nullptr;  // the other look, exchanged by swapShapes
    int32_t link = -1;                // parent object number, -1 for none
    float matrix[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};  // row-major orientation
    float position[3] = {};
    float angles[3] = {};        // degrees about x, y, z
    float basePosition[3] = {};  // home position from the model file
    float angleRates[3] = {};    // degrees per frame about x, y, z
};
