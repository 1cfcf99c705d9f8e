// The two ray tests: a ray against one object's collision shape, and a ray
// against the soldiers. Both work in the ray frame, in which the ray starts
// at the origin and runs along -Z' for its length.
#include <cmath>
#include <cstring>
#include <utility>

#include "game/combat/collisions.h"
#include "game/shell/world_state.h"
#include "game/world/shape_data.h"

namespace {

constexpr int kOutlineVertices = kMaxCollisionPolygonVertices + 1;  // the outline and its closing vertex
constexpr float kSoldierRayLength = 400.0f;

struct RayFrame {
    float r[9];  // rows X', Y', Z'
};

// The rotation that takes the unit direction d to (0, 0, -1). A direction
// without horizontal part has no yaw: false, and the ray hits nothing.
bool buildRayFrame(float dx, float dy, float dz, RayFrame& frame) {
    const float horizontal = std::sqrt(dx * dx + dz * dz);
    if (!(horizontal > 0.0f)) return false;
    float cosine = -dz / horizontal;
    cosine = cosine > 1.0f ? 1.0f : cosine < -1.0f ? -1.0f : cosine;
    float psi = std::acos(cosine);
    if (dx < 0.0f) psi = -psi;
    const float sine = -dy > 1.0f ? 1.0f : -dy < -1.0f ? -1.0f : -dy;
    const float theta = std::asin(sine);
    const float cp = std::cos(psi), sp = std::sin(psi), ct = std::cos(theta), st = std::sin(theta);
    const float rows[9] = {cp, 0.0f, sp, st * sp, ct, -st * cp, -sp * ct, st, ct * cp};
    std::memcpy(frame.r, rows, sizeof rows);
    return true;
}

void toRayFrame(const RayFrame& f, const float v[3], float out[3]) {
    for (int i = 0; i < 3; ++i) out[i] = f.r[3 * i] * v[0] + f.r[3 * i + 1] * v[1] + f.r[3 * i + 2] * v[2];
}

struct Crossing {
    bool found = false;
    float x = 0.0f, z = 0.0f;
};

// Where the ray's line X' = Y' = 0 pierces the polygon, as Z', if it lies
// inside the polygon: the outline's crossings with the plane Y' = 0 on
// either side of X' = 0, interpolated to X' = 0.
bool piercingDepth(const float (*v)[3], int n, float* depth) {
    Crossing right, left;
    for (int i = 0; i < n; ++i) {
        const float* a = v[i];
        const float* b = v[i + 1];
        if (a[1] > b[1]) std::swap(a, b);
        if (!(a[1] <= 0.0f && 0.0f <= b[1]) || a[1] == b[1]) continue;
        const float t = -a[1] / (b[1] - a[1]);
        const float x = a[0] + (b[0] - a[0]) * t;
        const float z = a[2] + (b[2] - a[2]) * t;
        if (x > 0.0f) right = {true, x, z};
        else if (x < 0.0f) left = {true, x, z};
    }
    if (!right.found || !left.found) return false;
    const float slope = left.x != right.x ? (left.z - right.z) / (left.x - right.x) : 0.0f;
    *depth = right.z + (0.0f - right.x) * slope;
    return true;
}

}  // namespace

int rayHitsShape(int object, int shapeNumber, float originX, float originY, float originZ, float directionX,
                 float directionY, float directionZ, float length) {
    if (object < 0 || object >= kObjectCount || shapeNumber < 0 || shapeNumber >= kMaxCollisionShapes) return -1;
    const uint32_t* word = world.collisionShapes.shapes[shapeNumber];
    RayFrame frame;
    if (!word || !buildRayFrame(directionX, directionY, directionZ, frame)) return -1;

    // A = R x matrix and t = R x (position - origin): a shape vertex v lies
    // at A v + t in the ray frame.
    const SceneObject& o = world.objects[object];
    float a[9];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            a[3 * i + j] = frame.r[3 * i] * o.matrix[j] + frame.r[3 * i + 1] * o.matrix[3 + j] +
                           frame.r[3 * i + 2] * o.matrix[6 + j];
    const float offset[3] = {o.position[0] - originX, o.position[1] - originY, o.position[2] - originZ};
    float t[3];
    toRayFrame(frame, offset, t);

    float best = -32768.0f;
    int result = -1;
    int part = -1;
    float outline[kOutlineVertices][3];
    for (;;) {
        const uint32_t w = *word++;
        if (w == kShapeEnd || w == kShapeDataEnd) break;
        if (w == kShapeNextPart) {
            ++part;
            continue;
        }
        // The loader takes no polygon of more points than the outline holds.
        if (w > uint32_t(kMaxCollisionPolygonVertices)) break;
        const int n = int(w);
        float minX = INFINITY, maxX = -INFINITY, minY = INFINITY, maxY = -INFINITY, minZ = INFINITY, maxZ = -INFINITY;
        for (int i = 0; i < n; ++i) {
            float v[3];
            std::memcpy(v, word + 3 * i, sizeof v);
            float* p = outline[i];
            for (int k = 0; k < 3; ++k) p[k] = a[3 * k] * v[0] + a[3 * k + 1] * v[1] + a[3 * k + 2] * v[2] + t[k];
            minX = std::fmin(minX, p[0]), maxX = std::fmax(maxX, p[0]);
            minY = std::fmin(minY, p[1]), maxY = std::fmax(maxY, p[1]);
            minZ = std::fmin(minZ, p[2]), maxZ = std::fmax(maxZ, p[2]);
        }
        word += 3 * n;
        if (!(minX <= 0.0f && 0.0f <= maxX && minY <= 0.0f && 0.0f <= maxY && minZ < 0.0f && maxZ > -length)) continue;
        std::memcpy(outline[n], outline[0], sizeof outline[0]);
        float depth = 0.0f;
        if (piercingDepth(outline, n, &depth) && depth > -length && depth > best && depth < 0.0f) {
            best = depth;
            result = part;
        }
    }
    return result;
}

int rayHitsSoldier(float originX, float originY, float originZ, float directionX, float directionY,
                   float directionZ) {
    RayFrame frame;
    if (!buildRayFrame(directionX, directionY, directionZ, frame)) return -1;
    for (int s = 0; s < kSoldierCount; ++s) {
        const PoolItem& item = world.soldierPool.items[s];
        const int32_t state = world.soldierStates[s].state;
        // Dying soldiers (21-25) cannot be hit.
        if (item.active != 1 || (state > 20 && state < 26)) continue;
        const float offset[3] = {item.position[0] - originX, item.position[1] - originY, item.position[2] - originZ};
        float p[3];
        toRayFrame(frame, offset, p);
        // Between 10 and 130 units below the ray, beside it by less than 30.
        if (std::fabs(p[0]) < 30.0f && p[2] > -kSoldierRayLength && p[2] < 0.0f && p[1] > -130.0f && p[1] < -10.0f)
            return s;
    }
    return -1;
}
