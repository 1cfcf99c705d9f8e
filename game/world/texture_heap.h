// The TextureHeap: texels and colour tables, filled front to back through
// world.textureHeapCursor in model-file order; nothing is ever freed.
#pragma once

#include <cstdint>

#include "game/shell/world_state.h"

// The heap's first bytes stay zero: a palettized map loaded before any
// colour table then finds a black table in front of it (the merge routine
// looks 2048 bytes back) instead of reading in front of the heap.
constexpr int kTextureHeapLead = 2048;

// Zeroes the lead and puts the cursor behind it.
void resetTextureHeap();
// Rounds the cursor up to a multiple of 4 bytes, so that 16- and 32-bit
// texels and tables are read aligned; items of a multiple of 4 bytes (every
// colour table, and the maps whose tables must lie right in front of them)
// stay contiguous.
void alignTextureHeap();

inline int64_t textureHeapRoom() { return world.textureHeap + kTextureHeapBytes - world.textureHeapCursor; }
