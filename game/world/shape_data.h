// The collision shapes of the shape data file: entry points into the words
// of the shape arena. Within a shape, a word n >= 3 is a polygon of n points
// (x, y, z float32), 2 starts the next part, 1 ends the shape; 0 ends all.
#pragma once

#include <cstdint>

constexpr int kMaxCollisionShapes = 11;
constexpr int kMaxCollisionPolygonVertices = 19;  // the hit test keeps 20 with the closing one
constexpr uint32_t kShapeNextPart = 2;
constexpr uint32_t kShapeEnd = 1;
constexpr uint32_t kShapeDataEnd = 0;

struct CollisionShapes {
    // Shape k starts at the k-th "Object" of the file. A shape the file does
    // not define is the empty shape (a lone end word), so a test of it misses.
    const uint32_t* shapes[kMaxCollisionShapes] = {};
    int32_t count = 0;  // shapes the file defines
};
