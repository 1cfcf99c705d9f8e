// The drawing paths of the polygon records, one per set-up code: each reads
// its record's payload, transforms and rejects the vertices, and hands a
// surviving polygon through projection, clipping and culling to its fill
// routine.
#pragma once

#include <cstdint>

#include "game/render/render_context.h"
#include "game/render/vertex_work.h"

enum class RecordResult {
    kNext,        // go on with the next record
    kSkipObject,  // a bounding volume rejected the whole object
    kEndScene,    // no routine for the record: the frame's drawing ends
};

// The record's payload size in bytes for its set-up code and vertex count,
// or 0 for codes that are skipped by their length.
uint32_t expectedRecordBytes(uint8_t setUp, int n);

RecordResult drawSmoothRecord(const RenderContext& rc, const ViewTransform& t, const uint32_t* record, int n);
RecordResult drawTexturedRecord(const RenderContext& rc, const ViewTransform& t, const uint32_t* record, int n);
RecordResult drawTexturedZRecord(const RenderContext& rc, const ViewTransform& t, const uint32_t* record, int n);
RecordResult drawReflectRecord(const RenderContext& rc, const ViewTransform& t, const uint32_t* record, int n);
RecordResult drawCompactRecord(const RenderContext& rc, const ViewTransform& t, const uint32_t* record, int n);
RecordResult drawLightMapRecord(const RenderContext& rc, const ViewTransform& t, const uint32_t* record, int n);
RecordResult drawPerspectiveRecord(const RenderContext& rc, const ViewTransform& t, const uint32_t* record, int n);
RecordResult testBoundingVolume(const RenderContext& rc, const ViewTransform& t, const uint32_t* record, int n);

// The two vertex buffers of the vertex work area.
inline VertexWork* workBuffer(const RenderContext& rc, int which) {
    return reinterpret_cast<VertexWork*>(rc.vertexWork) + which * kVertexWorkCapacity;
}

// Depth limits of the opaque paths: a vertex nearer than 10 or farther than
// 32700 rejects its polygon.
constexpr int32_t kNearLimit = 10;
constexpr int32_t kFarLimit = 32700;
