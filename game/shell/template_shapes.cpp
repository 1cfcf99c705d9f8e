// Hiding the records of the effect template objects at start-up.
#include <cstdint>

#include "game/platform/display.h"
#include "game/shell/level_setup.h"
#include "game/shell/world_state.h"

namespace {

constexpr int kTemplateObjects[] = {35, 36, 139, 144, 145, 146, 147, 148, 149,
                                    155, 156, 199, 200, 201, 202, 218};

constexpr uint8_t kBoundingVolumeCode = 0x44;
constexpr uint8_t kHiddenCode = 0x40;

// Walks one polygon list record by record until the end word (code byte 0).
// Every record but the bounding volume keeps its code byte in its sixth byte
// and gets the code that draws nothing. The walk stays inside the shape
// arena: a length that would leave it, or that is not a whole number of
// words, ends the walk.
void hideRecords(uint32_t* record) {
    const uint8_t* arenaEnd = world.workArea + kShapeArenaOffset + kShapeArenaBytes;
    while (reinterpret_cast<const uint8_t*>(record + 2) <= arenaEnd) {
        uint8_t* bytes = reinterpret_cast<uint8_t*>(record);
        const uint8_t code = bytes[0];
        if (code == 0) return;
        if (code != kBoundingVolumeCode) {
            bytes[5] = code;
            bytes[0] = kHiddenCode;
        }
        const uint32_t length = record[1] >> 16;
        if (length < 8 || length % 4 != 0) return;
        if (uint32_t(arenaEnd - bytes) < length) return;
        record += length / 4;
    }
}

}  // namespace

void hideTemplateShapes() {
    const uint8_t* arenaStart = world.workArea + kShapeArenaOffset;
    const uint8_t* arenaEnd = arenaStart + kShapeArenaBytes;
    for (int n : kTemplateObjects) {
        const SceneObject& object = world.objects[n];
        const uint8_t* shape = reinterpret_cast<const uint8_t*>(object.shape);
        if (object.visible < 0 || !shape || shape < arenaStart || shape >= arenaEnd) continue;
        hideRecords(object.shape);
    }
}
