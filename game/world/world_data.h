// The world data loaders: the shape data, the model file with its textures,
// the linking pass and the height map run once at start-up; loadLevel at
// start-up and at every level change. Each returns a refusal naming the
// file, the line and the problem, or success.
#pragma once

#include <cstdint>

#include "game/world/load_error.h"

constexpr const char* kShapeDataFile = "ShapeData2";
constexpr const char* kModelFile = "Tidewall.3D";
constexpr const char* kHeightMapFile = "HMap1501x751C.hmap";

// Collision shapes to the front of the shape arena; the cursor stays behind them.
LoadError loadShapeData(const char* path);
// Object table, polygon stream from the cursor on, texture table and heap.
LoadError loadModelFile(const char* path);
// Rewrites the trailers of the records from `start` (the model file's part
// of the stream) into texture and colour-ramp references, and the row sizes
// of the slots in use into their logarithms.
LoadError linkShapeStream(uint32_t* start, int slotCount);
LoadError loadHeightMap(const char* path);
// "Level_0%d" up to 9, "Level_%d" up to 60, then 51 + n mod 10.
void levelFileName(int levelNumber, char (&name)[32]);
LoadError loadLevel(int levelNumber);
