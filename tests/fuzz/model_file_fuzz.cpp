// Fuzz target: the model file, then the linking pass. After a successful
// load every object's lists must be walkable record by record inside the
// written stream, with references the renderer can follow.
#include <cstdlib>

#include "game/shell/world_state.h"
#include "game/world/colour_ramp.h"
#include "game/world/linked_trailer.h"
#include "game/world/shape_arena.h"
#include "game/world/shape_stream.h"
#include "game/world/world_data.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

void checkList(const uint32_t* p) {
    if (p == &world.emptyPolygonList) return;
    const uint32_t* limit = world.shapeStreamCursor;
    while (true) {
        if (p < world.shapeStreamStart || p >= limit) std::abort();
        if (!isRecordStart(*p)) return;
        const uint32_t length = recordLengthBytes(p);
        if (length < 8 || length % 4 != 0 || p + length / 4 > limit) std::abort();
        const uint32_t trailer = p[length / 4 - 1];
        if (isSmoothCode(p[0]) && trailer > uint32_t((kColourRampCount - 1) * kColourRampStride + kColourRampValuesOffset))
            std::abort();
        if (readsTexels(p[0]) && (trailer >= uint32_t(kTextureSlotCount) || !world.textures[trailer].base))
            std::abort();
        p += length / 4;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    prepareFuzzFolder();
    writeFuzzInput(kModelFile, data, size);
    world.shapeStreamCursor = shapeArenaBegin();
    if (!loadModelFile(kModelFile).ok()) return 0;
    if (!linkShapeStream(world.shapeStreamStart, kTextureSlotCount).ok()) return 0;
    for (const SceneObject& o : world.objects) {
        if (!o.shape || !o.backupShape) std::abort();
        checkList(o.shape);
        checkList(o.backupShape);
    }
    return 0;
}
