// Field-by-field hashes of the simulation state, in the order of the state
// dump: the scalars and small tables of the world, every object, unit and
// soldier, every pool, and the texture slots' animation frames.
#include "game/shell/state_hash.h"

#include <cstdio>
#include <cstring>

#include "game/platform/display.h"
#include "game/shell/world_state.h"

namespace {

// A 32-bit FNV-1a hash: offset basis 2166136261, and each byte is XORed in and then multiplied by
// the FNV prime 16777619.
struct Hash {
    uint32_t value = 2166136261u;
    void bytes(const void* data, size_t count) {
        const uint8_t* p = static_cast<const uint8_t*>(data);
        for (size_t i = 0; i < count; ++i) value = (value ^ p[i]) * 16777619u;
    }
    template <typename T>
    void add(const T& v) {
        bytes(&v, sizeof v);
    }
    // A polygon list counts as its place in the work area; the shared empty
    // list and no list at all as marks of their own.
    void place(const uint32_t* list) {
        const uint8_t* at = reinterpret_cast<const uint8_t*>(list);
        const uint8_t* work = world.workArea;
        int64_t where = -3;
        if (!list) where = -1;
        else if (list == &world.emptyPolygonList) where = -2;
        else if (work && at >= work && at < work + kWorkAreaBytes) where = at - work;
        add(where);
    }
};

// Each scalar expands to +1, so the constant reads 0 +1 +1 ... and equals the number of scalars.
#define TIDEWALL_COUNT_SCALAR(type, name, start) +1
constexpr int kScalarCount = 0 TIDEWALL_WORLD_SCALARS(TIDEWALL_COUNT_SCALAR);
#undef TIDEWALL_COUNT_SCALAR

#define TIDEWALL_NAME_SCALAR(type, name, start) #name,
// The names are in the same order as the scalar hashes, so scalar field index i is named
// kScalarNames[i].
constexpr const char* kScalarNames[] = {TIDEWALL_WORLD_SCALARS(TIDEWALL_NAME_SCALAR)};
#undef TIDEWALL_NAME_SCALAR

constexpr const char* kTableNames[] = {"spinAngles", "cameraMatrix", "cameraPosition", "aggression", "soundCopyIndex"};
// This must match kTableNames and the table() calls in stateFieldHashes, or the names after the
// tables shift.
constexpr int kTableCount = 5;
constexpr const char* kPoolNames[] = {"shellPool",     "muzzleFlashPool", "soldierPool",    "heavyShellPool",
                                      "bigExplosionPool", "shellBurstPool", "groundBlastPool", "splashPool",
                                      "dirtPool",      "soldierHitPool",  "impactPool",     "smokePool",
                                      "trailPool",     "unitSmokePool",   "soldierMarkPool", "soldierShotPool"};
constexpr int kPoolCount = 16;

// Section starts, in field indices.
constexpr int kTables = kScalarCount;
// With S scalars, the tables start at S and the objects at S + 5. Each later section starts after
// the previous section's count.
constexpr int kObjects = kTables + kTableCount;
constexpr int kUnits = kObjects + kObjectCount;
constexpr int kSoldiers = kUnits + kObjectCount;
constexpr int kPools = kSoldiers + kSoldierCount;
constexpr int kFrames = kPools + kPoolCount;
constexpr int kFieldCount = kFrames + 1;
// A caller that passes kStateFieldCapacity always has room, so stateFieldHashes never returns 0
// for it.
static_assert(kFieldCount <= kStateFieldCapacity);

// Hashes the cursor and every item, inactive ones included.
template <int N>
uint32_t poolHash(const ItemPool<N>& pool) {
    Hash h;
    h.add(pool.spawnCursor);
    for (const PoolItem& item : pool.items) {
        h.add(item.active);
        h.add(item.scaleX);
        h.add(item.scaleY);
        h.bytes(item.position, sizeof item.position);
        h.bytes(item.velocity, sizeof item.velocity);
    }
    return h.value;
}

// Unlike the dump, this covers the matrix and both shape lists, the lists by place so that the
// hash does not depend on where the work area was allocated.
uint32_t objectHash(const SceneObject& o) {
    Hash h;
    h.add(o.visible);
    h.place(o.shape);
    h.place(o.backupShape);
    h.add(o.link);
    h.bytes(o.matrix, sizeof o.matrix);
    h.bytes(o.position, sizeof o.position);
    h.bytes(o.angles, sizeof o.angles);
    h.bytes(o.basePosition, sizeof o.basePosition);
    h.bytes(o.angleRates, sizeof o.angleRates);
    return h.value;
}

}  // namespace

int stateFieldHashes(uint32_t* hashes, int capacity) {
    // A buffer that is too small gets nothing written and the result is 0.
    if (capacity < kFieldCount) return 0;
    int i = 0;
#define TIDEWALL_HASH_SCALAR(type, name, start) \
    {                                           \
        Hash h;                                 \
        h.add(world.name);                      \
        hashes[i++] = h.value;                  \
    }
    TIDEWALL_WORLD_SCALARS(TIDEWALL_HASH_SCALAR)
#undef TIDEWALL_HASH_SCALAR
    const auto table = [&](const void* data, size_t bytes) {
        Hash h;
        h.bytes(data, bytes);
        hashes[i++] = h.value;
    };
    table(world.spinAngles, sizeof world.spinAngles);
    table(world.cameraMatrix, sizeof world.cameraMatrix);
    table(world.cameraPosition, sizeof world.cameraPosition);
    table(world.aggression, sizeof world.aggression);
    table(world.soundCopyIndex, sizeof world.soundCopyIndex);
    // Every object is hashed, hidden ones included.
    for (const SceneObject& o : world.objects) hashes[i++] = objectHash(o);
    for (const UnitControl& u : world.units) table(&u, sizeof u);
    // The soldier's pool item is hashed here and again in the soldierPool hash, so a change to it
    // shows in both fields.
    for (int n = 0; n < kSoldierCount; ++n) {
        Hash h;
        h.bytes(&world.soldierStates[n], sizeof world.soldierStates[n]);
        const PoolItem& item = world.soldierPool.items[n];
        h.add(item.active);
        h.bytes(item.position, sizeof item.position);
        h.bytes(item.velocity, sizeof item.velocity);
        hashes[i++] = h.value;
    }
    hashes[i++] = poolHash(world.shellPool);
    hashes[i++] = poolHash(world.muzzleFlashPool);
    hashes[i++] = poolHash(world.soldierPool);
    hashes[i++] = poolHash(world.heavyShellPool);
    hashes[i++] = poolHash(world.bigExplosionPool);
    hashes[i++] = poolHash(world.shellBurstPool);
    hashes[i++] = poolHash(world.groundBlastPool);
    hashes[i++] = poolHash(world.splashPool);
    hashes[i++] = poolHash(world.dirtPool);
    hashes[i++] = poolHash(world.soldierHitPool);
    hashes[i++] = poolHash(world.impactPool);
    hashes[i++] = poolHash(world.smokePool);
    hashes[i++] = poolHash(world.trailPool);
    hashes[i++] = poolHash(world.unitSmokePool);
    hashes[i++] = poolHash(world.soldierMarkPool);
    hashes[i++] = poolHash(world.soldierShotPool);
    // The animation frames of all texture slots, including slots without a base, share one field.
    Hash frames;
    for (const TextureSlot& slot : world.textures) frames.add(slot.frame);
    hashes[i++] = frames.value;
    return i;
}

// The index is tested against the section starts in order. Example: kObjects + 12 gives
// "objects[12]", and an index out of range gives "field N".
void stateFieldName(int index, char* name, int size) {
    if (index < 0 || index >= kFieldCount) std::snprintf(name, size_t(size), "field %d", index);
    else if (index < kTables) std::snprintf(name, size_t(size), "world.%s", kScalarNames[index]);
    else if (index < kObjects) std::snprintf(name, size_t(size), "world.%s", kTableNames[index - kTables]);
    else if (index < kUnits) std::snprintf(name, size_t(size), "objects[%d]", index - kObjects);
    else if (index < kSoldiers) std::snprintf(name, size_t(size), "units[%d]", index - kUnits);
    else if (index < kPools) std::snprintf(name, size_t(size), "soldiers[%d]", index - kSoldiers);
    else if (index < kFrames) std::snprintf(name, size_t(size), "pools.%s", kPoolNames[index - kPools]);
    else std::snprintf(name, size_t(size), "textures.frames");
}
