// The TextureHeap cursor.
#include "game/world/texture_heap.h"

#include <cstring>

void resetTextureHeap() {
    // Zeroes the 2048 bytes before the heap that a first map reads as its table.
    std::memset(world.textureHeap - kTextureHeapLookBack, 0, kTextureHeapLookBack);
    world.textureHeapCursor = world.textureHeap;
}

void alignTextureHeap() {
    const int64_t offset = world.textureHeapCursor - world.textureHeap;
    const int64_t aligned = (offset + 3) & ~int64_t(3);
    // Offset 5 becomes 8; never past the heap's end.
    world.textureHeapCursor = world.textureHeap + (aligned < kTextureHeapBytes ? aligned : kTextureHeapBytes);
}
