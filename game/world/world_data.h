// The world data loaders, run once at start-up (and loadLevel at every level).
#pragma once

#include <cstdint>

#include "game/world/load_error.h"

constexpr const char* kShapeDataFile = "ShapeData2";
constexpr const char* kModelFile = "Tidewall.3D";
constexpr const char* kHeightMapFile = "HMap1501x751C.hmap";

LoadError loadShapeData(const char* path);
LoadError loadModelFile(const char* path);
// Rewrites the polygon records' trailers into texture and colour-ramp references.
LoadError linkShapeStream(uint32_t* start, int slotCount);
LoadError loadHeightMap(const char* path);
// Loads "Level_0%d" / "Level_%d" for the given level number.
LoadError loadLevel(int levelNumber);
