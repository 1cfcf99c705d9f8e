// SortBuckets: translucent "Sort" polygons are transformed and kept in the
// deferred buffer during the object walk, filed into 8192 depth buckets, and
// drawn after every object, far to near.
#pragma once

#include <cstdint>

#include "game/render/polygon_records.h"

constexpr int kSortBucketCount = 8192;
// Sorted polygons are dropped when a vertex is nearer than 10 or farther
// than this (they are never depth-clipped).
constexpr int32_t kSortFarLimit = 32000;

// Bucket of a polygon whose largest vertex depth is `largestDepth`: bucket 0
// is the farthest.
constexpr int sortBucket(int32_t largestDepth) { return kSortBucketCount - 1 - (largestDepth >> 2); }

// Empties the buckets and the deferred buffer for a new frame.
void beginSortedPolygons(const RenderContext& rc);
// Transforms a Sort record and files it; drops it when a vertex is out of
// the depth range, or when the deferred buffer or the node pool is full.
void deferSortedPolygon(const RenderContext& rc, const ViewTransform& t, const uint32_t* record, int n);
// Draws the filed polygons, bucket 0 first and each bucket in the order its
// polygons came, and empties the buckets. Returns false when a polygon's
// span filler code has no routine (the rest of the list is then dropped).
bool drawSortedPolygons(const RenderContext& rc);
