// The scene drawing pipeline: the per-frame steps, the object walk and the
// dispatch of each polygon record on its set-up code.
#include "game/render/draw_scene.h"

#include "game/platform/display.h"
#include "game/render/deferred_backdrop.h"
#include "game/render/depth_sort.h"
#include "game/render/polygon_codes.h"
#include "game/render/polygon_records.h"
#include "game/render/span_rows.h"
#include "game/shell/world_state.h"

static_assert(2 * kVertexWorkCapacity * sizeof(VertexWork) <= size_t(kVertexWorkBytes),
              "two vertex buffers fit the vertex work area");

namespace {

enum class ObjectResult { kNextObject, kEndWalk, kEndScene };

void clearDepthBuffer(const RenderContext& rc) {
    const int pitch = rc.framePitch / 2;
    for (int y = 0; y < rc.viewHeightInt; ++y) {
        int16_t* row = rc.depthBuffer + y * pitch;
        for (int x = 0; x < rc.viewWidthInt; ++x) row[x] = kClearDepth;
    }
}

RecordResult drawRecord(const RenderContext& rc, const ViewTransform& t, const uint32_t* record, uint8_t setUp,
                        int n) {
    if (setUp == kSetUpBoundingVolume) return testBoundingVolume(rc, t, record, n);
    // A polygon needs three corners to face anywhere; a code without a
    // routine (no payload size) ends the frame whatever its vertex count.
    if (n < 3) return expectedRecordBytes(setUp, n) ? RecordResult::kNext : RecordResult::kEndScene;
    switch (setUp) {
        case kSetUpSmoothZ: return drawSmoothRecord(rc, t, record, n);
        case kSetUpTextured: return drawTexturedRecord(rc, t, record, n);
        case kSetUpTexturedZ: return drawTexturedZRecord(rc, t, record, n);
        case kSetUpPerspective: return drawPerspectiveRecord(rc, t, record, n);
        case kSetUpReflect: return drawReflectRecord(rc, t, record, n);
        case kSetUpCompact: return drawCompactRecord(rc, t, record, n);
        case kSetUpLightMap: return drawLightMapRecord(rc, t, record, n);
        case kSetUpSorted: deferSortedPolygon(rc, t, record, n); return RecordResult::kNext;
        default: return RecordResult::kEndScene;
    }
}

// Draws one object's polygon list. Records must lie in the work area, whose
// end bounds the walk.
ObjectResult drawObject(const RenderContext& rc, const SceneObject& object) {
    const uintptr_t areaStart = reinterpret_cast<uintptr_t>(rc.vertexWork);
    const uintptr_t shape = reinterpret_cast<uintptr_t>(object.shape);
    if (!object.shape || shape < areaStart || shape >= areaStart + kWorkAreaBytes || shape % 4 != 0)
        return ObjectResult::kNextObject;
    const uint32_t* record = object.shape;
    const uint32_t* areaEnd = record + (areaStart + kWorkAreaBytes - shape) / 4;
    ViewTransform t;
    for (int i = 0; i < 9; ++i) t.m[i] = object.matrix[i];
    for (int i = 0; i < 3; ++i) t.p[i] = object.position[i];

    for (;;) {
        const uint32_t code = record[0];
        const uint8_t setUp = setUpCode(code);
        if (setUp == kSetUpEnd) return (code >> 24) & 1 ? ObjectResult::kNextObject : ObjectResult::kEndWalk;
        if (areaEnd - record < 2) return ObjectResult::kEndScene;
        const uint32_t header = record[1];
        const uint32_t bytes = recordBytes(header);
        const int n = vertexCount(header);
        // A length that cannot step to a next record, or that is too short
        // for the record's payload, ends the frame's drawing like an unknown
        // code: nothing behind it can be trusted.
        if (bytes < 8 || bytes % 4 != 0 || uint32_t(areaEnd - record) <= bytes / 4 ||
            bytes < expectedRecordBytes(setUp, n))
            return ObjectResult::kEndScene;
        if (setUp != kSetUpSkipped34 && setUp != kSetUpSkipped3C && setUp != kSetUpHidden) {
            const RecordResult result = drawRecord(rc, t, record, setUp, n);
            if (result == RecordResult::kSkipObject) return ObjectResult::kNextObject;
            if (result == RecordResult::kEndScene) return ObjectResult::kEndScene;
        }
        record += bytes / 4;
    }
}

}  // namespace

void drawScene() {
    const RenderContext& rc = world.renderContext;
    if (!rc.objectTable || !rc.frameBuffer || !rc.depthBuffer || !rc.vertexWork || !rc.projectionTable)
        return;
    if (rc.viewWidthInt <= 0 || rc.viewHeightInt <= 0 || rc.viewWidthInt > kSpanRows ||
        rc.viewHeightInt > kSpanRows || rc.framePitch < 2 * rc.viewWidthInt)
        return;

    if (rc.renderFlags & 1) clearDepthBuffer(rc);
    beginBackdrop(rc.renderFlags & 1);
    beginSortedPolygons(rc);

    // The table ends at the first entry whose visible byte is negative;
    // entries whose visible byte is 0 are hidden.
    const SceneObject* end = rc.objectTable + kObjectCount;
    for (const SceneObject* object = rc.objectTable; object < end; ++object) {
        const int8_t visible = int8_t(object->visible & 0xFF);
        if (visible < 0) break;
        if (visible == 0) continue;
        const ObjectResult result = drawObject(rc, *object);
        if (result == ObjectResult::kEndScene) {
            drawKeptBackdrop(rc);
            return;
        }
        if (result == ObjectResult::kEndWalk) break;
    }
    drawKeptBackdrop(rc);
    drawSortedPolygons(rc);
}
