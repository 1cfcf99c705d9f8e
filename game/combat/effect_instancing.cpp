// Effect instancing. Each template faces the camera: sprites that face it
// fully turn by the gun's pitch and yaw, upright ones (bursts, splashes,
// soldiers) by its yaw only. The template keeps an identity matrix outside
// this step, so that its copies' coordinates are world coordinates.
#include "game/combat/effect_instancing.h"

#include <bit>
#include <cstddef>
#include <cstring>

#include "game/platform/display.h"
#include "game/render/polygon_codes.h"
#include "game/shell/world_state.h"
#include "game/world/object_orientation.h"

namespace {

constexpr int kMaxVertices = 255;

struct Template {
    int object;
    bool pitched;  // turned by the gun's pitch as well as its yaw
    const PoolItem* items;
    int count;
};

uint32_t wordAt(const uint8_t* bytes) {
    uint32_t word;
    std::memcpy(&word, bytes, 4);
    return word;
}

void putFloat(uint8_t* bytes, float value) {
    const uint32_t word = std::bit_cast<uint32_t>(value);
    std::memcpy(bytes, &word, 4);
}

template <int N>
Template of(int object, bool pitched, const ItemPool<N>& pool) {
    return {object, pitched, pool.items, N};
}

void placeTemplate(const Template& t) {
    SceneObject& object = world.objects[t.object];
    if (object.visible < 0 || !object.shape) return;
    if (t.pitched) object.angles[0] = world.gunPitch;
    object.angles[1] = world.gunYaw;
    resetOrientation(object);
    if (t.pitched) rotateAboutX(object);
    rotateAboutY(object);
    placeEffectCopies(object.shape, object.matrix, t.items, t.count);
    resetOrientation(object);
}

// Flying soldiers face the camera, turned by their own death-fall angle.
void faceFlyingSoldiers() {
    for (int m = 157; m <= 160; ++m)
        world.objects[m].angles[1] = float(world.units[m].state) + world.gunYaw;
}

}  // namespace

void placeEffectCopies(uint32_t* shape, const float* m, const PoolItem* items, int count) {
    const uint8_t* arenaStart = world.workArea + kShapeArenaOffset;
    const uint8_t* arenaEnd = arenaStart + kShapeArenaBytes;
    uint8_t* record = reinterpret_cast<uint8_t*>(shape);
    if (record < arenaStart || arenaEnd - record < 8) return;
    const int n = vertexCount(wordAt(record + 4));
    const ptrdiff_t recordLength = 16 * n + 12;
    if (n < 1 || arenaEnd - record < recordLength) return;
    // The template's vertices turned once; every copy shares them.
    float turned[kMaxVertices][3];
    for (int i = 0; i < n; ++i) {
        const uint8_t* v = record + 8 + 12 * i;
        const float x = std::bit_cast<float>(wordAt(v));
        const float y = std::bit_cast<float>(wordAt(v + 4));
        const float z = std::bit_cast<float>(wordAt(v + 8));
        for (int row = 0; row < 3; ++row) turned[i][row] = m[3 * row] * x + m[3 * row + 1] * y + m[3 * row + 2] * z;
    }
    uint8_t* copy = record + recordLength;
    for (int item = 0; item < count; ++item) {
        if (arenaEnd - copy < 8 || wordAt(copy) == kObjectEndWord) return;
        const PoolItem& p = items[item];
        if (p.active != 1) {
            copy[0] = kSetUpHidden;
            const ptrdiff_t length = recordBytes(wordAt(copy + 4));
            // A length that does not step to a whole word inside the arena
            // ends the walk.
            if (length < 8 || length % 4 != 0 || arenaEnd - copy < length) return;
            copy += length;
            continue;
        }
        if (arenaEnd - copy < recordLength) return;
        // The code byte saved when the copy was first hidden shows it again.
        if (copy[0] == kSetUpHidden && copy[5] != 0) copy[0] = copy[5];
        for (int i = 0; i < n; ++i) {
            uint8_t* v = copy + 8 + 12 * i;
            putFloat(v, turned[i][0] * p.scaleX + p.position[0]);
            putFloat(v + 4, turned[i][1] * p.scaleY + p.position[1]);
            putFloat(v + 8, turned[i][2] * p.scaleX + p.position[2]);
        }
        copy += recordLength;
    }
}

void placeEffects() {
    const Template before[] = {
        of(35, true, world.shellPool),          of(36, true, world.muzzleFlashPool),
        of(139, false, world.soldierPool),      of(144, true, world.heavyShellPool),
        of(145, true, world.bigExplosionPool),  of(146, false, world.shellBurstPool),
        of(147, false, world.groundBlastPool),  of(148, false, world.splashPool),
        of(156, false, world.impactPool),       of(149, true, world.dirtPool),
        of(155, true, world.soldierHitPool),    of(199, true, world.smokePool),
        of(200, true, world.trailPool),         of(201, true, world.unitSmokePool),
        of(202, false, world.soldierMarkPool),
    };
    for (const Template& t : before) placeTemplate(t);
    faceFlyingSoldiers();
    placeTemplate(of(218, false, world.soldierShotPool));
}
