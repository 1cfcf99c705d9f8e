// The deferred, bucket-sorted translucent polygons.
#include "game/render/depth_sort.h"

#include <bit>
#include <cstring>

#include "game/platform/display.h"
#include "game/render/fill_routines.h"
#include "game/render/polygon_codes.h"
#include "game/render/screen_clip.h"

namespace {

// The sort area: 8192 buckets of three words, then the node pool. Links are
// node numbers (0 = none) and deferred-buffer offsets.
struct SortBucket {
    // Number of polygons filed in the bucket; 0 marks it empty, and only then are first and last
    // stale, since both are node numbers set by the first filing.
    uint32_t count;
    uint32_t last;
    uint32_t first;
};
struct SortNode {
    uint32_t polygon;  // offset of the DeferredPolygon in the deferred buffer
    uint32_t next;     // next node of the bucket, 0 at its end
};
constexpr size_t kBucketBytes = sizeof(SortBucket) * kSortBucketCount;
// Nodes fill what the sort area leaves after the buckets; node 0 is never handed out, so at most
// kNodeCount - 1 polygons are filed per frame.
constexpr uint32_t kNodeCount = uint32_t((kSortAreaBytes - kBucketBytes) / sizeof(SortNode));

// A DeferredPolygon: polyCode and header, per vertex view X, view Y and
// integer depth, per vertex u and v, then the texture reference.
struct DeferredVertex {
    float x, y;
    int32_t depth;
};

uint32_t nodeCursor = 1;  // node 0 stands for "none"
uint32_t deferredCursor = 0;
bool anythingSorted = false;

SortBucket* buckets(const RenderContext& rc) { return reinterpret_cast<SortBucket*>(rc.sortArea); }
SortNode* nodes(const RenderContext& rc) { return reinterpret_cast<SortNode*>(rc.sortArea + kBucketBytes); }

// Code and header, then per vertex 12 bytes of view position and depth plus 8 of u and v, then the
// texture word: 4 vertices take 8 + 4 * 20 + 4 = 92 bytes.
size_t deferredBytes(int n) { return 8 + size_t(n) * (sizeof(DeferredVertex) + 8) + 4; }

}  // namespace

void beginSortedPolygons(const RenderContext& rc) {
    // Buckets are emptied as they are drawn; a frame that ended early left
    // them filled.
    if (anythingSorted) std::memset(rc.sortArea, 0, kBucketBytes);
    nodeCursor = 1;
    deferredCursor = 0;
    anythingSorted = false;
}

void deferSortedPolygon(const RenderContext& rc, const ViewTransform& t, const uint32_t* record, int n) {
    if (!rc.sortArea || !rc.deferredBuffer) return;
    // Room is checked before anything is written, so a full buffer or pool drops the polygon
    // whole.
    if (nodeCursor >= kNodeCount || deferredCursor + deferredBytes(n) > size_t(kDeferredBufferBytes)) return;
    uint8_t* out = rc.deferredBuffer + deferredCursor;
    DeferredVertex* vertices = reinterpret_cast<DeferredVertex*>(out + 8);
    int32_t* uv = reinterpret_cast<int32_t*>(vertices + n);
    const uint32_t* points = record + 2;
    int32_t largest = INT32_MIN;
    for (int i = 0; i < n; ++i, points += 3) {
        VertexWork v;
        transformVertex(t, std::bit_cast<float>(points[0]), std::bit_cast<float>(points[1]),
                        std::bit_cast<float>(points[2]), v);
        // Leaving here does not advance deferredCursor, so the bytes written so far are
        // overwritten by the next polygon filed.
        if (v.depth < kNearLimit || v.depth > kSortFarLimit) return;
        vertices[i] = {v.x, v.y, v.depth};
        // The largest depth picks the bucket: 32000 gives 8191 - 8000 = bucket 191, and 10 gives
        // 8191 - 2 = bucket 8189.
        if (v.depth > largest) largest = v.depth;
    }
    std::memcpy(out, record, 8);
    const uint32_t* uvWords = record + 2 + 3 * n;
    for (int i = 0; i < n; ++i) {
        // Each uv word packs u in its low half and v in its high half, both taken as unsigned.
        uv[2 * i] = int32_t(uvWords[i] & 0xFFFF);
        uv[2 * i + 1] = int32_t(uvWords[i] >> 16);
    }
    // The texture reference follows the n uv words in the record and is kept after the 2n unpacked
    // values.
    std::memcpy(uv + 2 * n, uvWords + n, 4);

    SortBucket& bucket = buckets(rc)[sortBucket(largest)];
    SortNode& node = nodes(rc)[nodeCursor];
    node = {deferredCursor, 0};
    // Appending at the tail through last keeps a bucket's polygons in the order they were filed.
    if (bucket.count == 0) bucket.first = nodeCursor;
    else nodes(rc)[bucket.last].next = nodeCursor;
    bucket.last = nodeCursor;
    ++bucket.count;
    ++nodeCursor;
    deferredCursor += uint32_t(deferredBytes(n));
    anythingSorted = true;
}

bool drawSortedPolygons(const RenderContext& rc) {
    if (!anythingSorted) return true;
    SortBucket* bucket = buckets(rc);
    const SortNode* pool = nodes(rc);
    VertexWork* work = workBuffer(rc, 0);
    VertexWork* spare = workBuffer(rc, 1);
    bool drawing = true;
    for (int b = 0; b < kSortBucketCount; ++b) {
        if (bucket[b].count == 0) continue;
        // Once a filler fails, the remaining nodes are skipped, but the outer loop still zeroes
        // every bucket's count.
        for (uint32_t node = bucket[b].first; drawing && node != 0; node = pool[node].next) {
            const uint8_t* polygon = rc.deferredBuffer + pool[node].polygon;
            uint32_t code, header;
            std::memcpy(&code, polygon, 4);
            std::memcpy(&header, polygon + 4, 4);
            const int n = vertexCount(header);
            const DeferredVertex* vertices = reinterpret_cast<const DeferredVertex*>(polygon + 8);
            const int32_t* uv = reinterpret_cast<const int32_t*>(vertices + n);
            for (int i = 0; i < n; ++i) {
                work[i].x = vertices[i].x;
                work[i].y = vertices[i].y;
                work[i].depth = vertices[i].depth;
                work[i].a[0] = uv[2 * i];
                work[i].a[1] = uv[2 * i + 1];
            }
            const ScreenPolygon p = projectClipCull(rc, work, spare, n, {2, false});
            // uv[2 * n] is the texture reference copied in at filing time.
            if (p.v && !fillDepthBuffered(rc, p.v, p.n, spanFillerCode(code), uint32_t(uv[2 * n])))
                drawing = false;
        }
        bucket[b].count = 0;
    }
    // With every count zeroed here, the next beginSortedPolygons needs no memset.
    anythingSorted = false;
    return drawing;
}
