// Fuzz target: the shape data file. After a successful load every shape
// must end inside the written words, with polygons of 3 to 19 points.
#include <cstdlib>

#include "game/shell/world_state.h"
#include "game/world/shape_arena.h"
#include "game/world/world_data.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    prepareFuzzFolder();
    writeFuzzInput(kShapeDataFile, data, size);
    if (!loadShapeData(kShapeDataFile).ok()) return 0;
    for (const uint32_t* shape : world.collisionShapes.shapes) {
        // The walk of the hit test: 2 next part, 1 end, n > 2 a polygon. Only
        // the empty shape of an undefined entry lies outside the arena.
        for (const uint32_t* p = shape;;) {
            if (p < shapeArenaBegin() || p >= world.shapeStreamCursor) {
                if (p == shape && *p == kShapeEnd) break;
                std::abort();
            }
            if (*p == kShapeEnd) break;
            if (*p == kShapeNextPart) ++p;
            else if (*p >= 3 && *p <= uint32_t(kMaxCollisionPolygonVertices)) p += 1 + 3 * *p;
            else std::abort();
        }
    }
    return 0;
}
