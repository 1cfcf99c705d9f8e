// The TextureHeap: texels and colour tables, filled front to back through
// world.textureHeapCursor in model-file order; nothing is ever freed.
#pragma once

#include <cstdint>

#include "game/platform/display.h"
#include "game/shell/world_state.h"

// A palettized map loaded before any colour table finds a black table in
// front of it: the merge routine looks this many bytes back, into the zeroed
// guard band that lies in front of the heap, so the data has all of the heap.
constexpr int kTextureHeapLookBack = 2048;
static_assert(kTextureHeapGuardBytes >= kTextureHeapLookBack);

// Zeroes the bytes in front of the heap that a first map may read as its
// table, and puts the cursor at the heap's start.
void resetTextureHeap();
// Rounds the cursor up to a multiple of 4 bytes, so that 16- and 32-bit
// texels and tables are read aligned; items of a multiple of 4 bytes (every
// colour table, and the maps whose tables must lie right in front of them)
// stay contiguous.
void alignTextureHeap();

inline int64_t textureHeapRoom() { return world.textureHeap + kTextureHeapBytes - world.textureHeapCursor; }
