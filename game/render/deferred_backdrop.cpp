// The deferred backdrop: the perspective polygons kept back at the start of
// a frame and their drawing where the depth buffer is still clear.
#include "game/render/deferred_backdrop.h"

#include "game/render/fill_routines.h"

namespace {

constexpr int kKeptPolygons = 512;
constexpr int kKeptVertices = 4096;

struct KeptPolygon {
    int first, n;
    uint32_t trailer;
};

struct Backdrop {
    bool keeping = false;  // no fill but perspective ones since the depth clear
    int polygons = 0;
    int vertices = 0;
    KeptPolygon polygon[kKeptPolygons];
    VertexWork vertex[kKeptVertices];
};
Backdrop backdrop;

}  // namespace

void beginBackdrop(bool depthCleared) {
    backdrop.keeping = depthCleared;
    backdrop.polygons = 0;
    backdrop.vertices = 0;
}

bool keepBackdropPolygon(const VertexWork* v, int n, uint32_t trailer) {
    if (!backdrop.keeping) return false;
    // With the store full the polygon is drawn at once, after the kept ones.
    if (backdrop.polygons == kKeptPolygons || n > kKeptVertices - backdrop.vertices) return false;
    KeptPolygon& p = backdrop.polygon[backdrop.polygons++];
    p = {backdrop.vertices, n, trailer};
    for (int i = 0; i < n; ++i) backdrop.vertex[backdrop.vertices + i] = v[i];
    backdrop.vertices += n;
    return true;
}

void backdropCoveredByOpaqueFill() { backdrop.keeping = false; }

void drawKeptBackdrop(const RenderContext& rc) {
    backdrop.keeping = false;
    // Cleared first: the fill routine asks for the kept polygons itself.
    const int count = backdrop.polygons;
    backdrop.polygons = 0;
    backdrop.vertices = 0;
    for (int i = 0; i < count; ++i) {
        const KeptPolygon& p = backdrop.polygon[i];
        fillPerspectiveWhereClear(rc, backdrop.vertex + p.first, p.n, p.trailer);
    }
}
