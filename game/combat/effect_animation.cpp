// Effect animation. Advancing an item's frame first points its texture slot
// at the frame before the step, then steps it; an effect is freed when the
// stepped frame passes its last, so a burst freed above 11 has pointed at
// frames 0 to 11.
#include "game/combat/effect_animation.h"

#include <cstdint>

#include "game/combat/effect_spawns.h"
#include "game/shell/world_state.h"

namespace {

TextureSlot& slotOf(int firstSlot, int item) { return world.textures[firstSlot + item]; }

void advance(int slot, int step) {
    showTextureFrame(slot);
    world.textures[slot].frame = uint16_t(world.textures[slot].frame + step);
}

// Every active item steps `step` frames a pass and is freed above `last`.
template <int N>
void animatePool(ItemPool<N>& pool, int firstSlot, int step, int last) {
    for (int i = 0; i < N; ++i) {
        PoolItem& item = pool.items[i];
        if (item.active != 1) continue;
        advance(firstSlot + i, step);
        if (slotOf(firstSlot, i).frame > last) item.active = 0;
    }
}

// Splashes step only on every other pass, so they last twice as long.
void animateSplashes() {
    for (int i = 0; i < 8; ++i) {
        PoolItem& item = world.splashPool.items[i];
        if (item.active != 1) continue;
        if (world.frameCounter2 == 0) advance(kSplashSlot + i, 1);
        if (slotOf(kSplashSlot, i).frame > 19) item.active = 0;
    }
}

// Small impact flashes (scale exactly 1.0) run at double speed.
void animateImpacts() {
    for (int i = 0; i < 8; ++i) {
        PoolItem& item = world.impactPool.items[i];
        if (item.active != 1) continue;
        advance(kImpactSlot + i, item.scaleX == 1.0f ? 2 : 1);
        if (slotOf(kImpactSlot, i).frame > 15) item.active = 0;
    }
}

// Clods rise and slow down while their texture shows them falling apart.
void animateDirt() {
    for (int i = 0; i < 36; ++i) {
        PoolItem& clod = world.dirtPool.items[i];
        if (clod.active != 1) continue;
        clod.position[0] += clod.velocity[0];
        clod.position[1] += clod.velocity[1] + 3.0f;
        clod.position[2] += clod.velocity[2];
        clod.velocity[0] *= 0.75f;
        clod.velocity[1] *= 0.85f;
        clod.velocity[2] *= 0.75f;
        advance(kDirtSlot + i, 1);
        if (slotOf(kDirtSlot, i).frame > 59) clod.active = 0;
    }
}

// Smoke drifts down 2 a pass as it fades.
template <int N>
void animateSmoke(ItemPool<N>& pool, int firstSlot) {
    for (int i = 0; i < N; ++i) {
        PoolItem& puff = pool.items[i];
        if (puff.active != 1) continue;
        puff.position[1] -= 2.0f;
        advance(firstSlot + i, 1);
        if (slotOf(firstSlot, i).frame > 59) puff.active = 0;
    }
}

// Looping animations: trails cycle frames 0-3, soldier marks 0-36. Their
// items are freed by their owners.
template <int N>
void animateLoop(ItemPool<N>& pool, int firstSlot, int frames) {
    for (int i = 0; i < N; ++i) {
        if (pool.items[i].active != 1) continue;
        advance(firstSlot + i, 1);
        TextureSlot& slot = slotOf(firstSlot, i);
        if (slot.frame >= frames) slot.frame = 0;
    }
}

// The soldier simulation sets each soldier's frame; it is only shown here.
void animateSoldiers() {
    for (int i = 0; i < kSoldierCount; ++i)
        if (world.soldierPool.items[i].active == 1) showTextureFrame(kSoldierSlot + i);
}

// A flying soldier plays its death animation and holds its last frame (126,
// 132 or 138, the ends of the three animations).
void animateFlyingSoldiers() {
    for (int m = 157; m <= 160; ++m) {
        if (world.objects[m].visible != 1) continue;
        const int slot = kFlyingSoldierSlot + m - 157;
        showTextureFrame(slot);
        uint16_t& frame = world.textures[slot].frame;
        if (frame != 126 && frame != 132 && frame != 138) ++frame;
    }
}

}  // namespace

void showTextureFrame(int slot) {
    TextureSlot& t = world.textures[slot];
    if (!t.base || !world.textureHeap) return;
    const int64_t offset = int64_t(t.frame) * t.frameStride * 4;
    const int64_t start = int64_t(reinterpret_cast<uintptr_t>(t.base)) -
                          int64_t(reinterpret_cast<uintptr_t>(world.textureHeap));
    if (start + offset < 0 || start + offset >= kTextureHeapBytes) return;
    t.pixels = world.textureHeap + (start + offset);
}

void animateEffects() {
    animatePool(world.muzzleFlashPool, kMuzzleFlashSlot, 2, 4);
    animatePool(world.bigExplosionPool, kBigExplosionSlot, 1, 31);
    animatePool(world.shellBurstPool, kShellBurstSlot, 1, 11);
    animatePool(world.groundBlastPool, kGroundBlastSlot, 1, 11);
    animateSplashes();
    animateImpacts();
    animateDirt();
    animatePool(world.soldierHitPool, kSoldierHitSlot, 1, 9);
    animateSmoke(world.smokePool, kSmokeSlot);
    animateLoop(world.trailPool, kTrailSlot, 4);
    animateSoldiers();
    animateFlyingSoldiers();
    animateSmoke(world.unitSmokePool, kUnitSmokeSlot);
    animateLoop(world.soldierMarkPool, kSoldierMarkSlot, 37);
}
