// Effects: spawns at the wrapping cursors, the frame pacing of every pool,
// the dirt's motion, the flying soldiers' frames, and the camera-facing
// copies written into the template objects.
#include <bit>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "game/combat/effect_animation.h"
#include "game/combat/effect_instancing.h"
#include "game/combat/effect_spawns.h"
#include "game/shell/random.h"
#include "tests/combat/combat_fixture.h"

namespace {

constexpr int kStrideWords = 16;  // 64 bytes between frames

class Effects : public Combat {
protected:
    void SetUp() override {
        Combat::SetUp();
        // Every slot gets its own texels, frames 64 bytes apart.
        for (int slot = 0; slot < kTextureSlotCount; ++slot) {
            world.textures[slot].base = world.textureHeap + slot * 8192;
            world.textures[slot].pixels = world.textures[slot].base;
            world.textures[slot].frameStride = kStrideWords;
        }
    }

    // The frame the slot's pixels point at.
    static int shownFrame(int slot) {
        const TextureSlot& t = world.textures[slot];
        return int((t.pixels - t.base) / (kStrideWords * 4));
    }

    // Runs the animation until the item is freed; returns the frames shown
    // in each pass.
    static std::vector<int> framesUntilFreed(const PoolItem& item, int slot, int limit = 200) {
        std::vector<int> shown;
        while (item.active == 1 && int(shown.size()) < limit) {
            animateEffects();
            shown.push_back(shownFrame(slot));
            world.frameCounter2 ^= 1;
        }
        return shown;
    }
};

TEST_F(Effects, ASpawnRestartsTheItemsAnimationAtTheCursorAndWraps) {
    world.muzzleFlashPool.spawnCursor = 7;
    world.textures[6 + 7].frame = 3;
    world.muzzleFlashPool.items[7].active = 1;  // busy: overwritten
    EXPECT_EQ(spawnMuzzleFlash(1, 2, 3, 16.0f), 7);
    EXPECT_EQ(world.textures[13].frame, 0);
    EXPECT_EQ(world.muzzleFlashPool.items[7].scaleY, 16.0f);
    EXPECT_EQ(world.muzzleFlashPool.items[7].position[2], 3.0f);
    EXPECT_EQ(world.muzzleFlashPool.spawnCursor, 0);

    // Spawns without a scale keep the item's scales.
    world.splashPool.items[0].scaleX = 2.5f;
    world.splashPool.items[0].scaleY = 3.0f;
    spawnSplash(0, 0, 0);
    EXPECT_EQ(world.splashPool.items[0].scaleY, 3.0f);

    struct Wrap {
        int (*spawn)();
        const int32_t* cursor;
        int last;
    };
    const Wrap wraps[] = {
        {[] { return spawnBigExplosion(0, 0, 0); }, &world.bigExplosionPool.spawnCursor, 7},
        {[] { return spawnSoldierHit(0, 0, 0); }, &world.soldierHitPool.spawnCursor, 3},
        {[] { return spawnSmoke(0, 0, 0); }, &world.smokePool.spawnCursor, 119},
        {[] { return spawnUnitSmoke(0, 0, 0); }, &world.unitSmokePool.spawnCursor, 119},
        {[] { return spawnSoldierMark(0, 0, 0, 0.25f, 0.5f); }, &world.soldierMarkPool.spawnCursor, 11},
    };
    for (const Wrap& w : wraps) {
        for (int i = 0; i <= w.last; ++i) EXPECT_EQ(w.spawn(), i);
        EXPECT_EQ(*w.cursor, 0);
    }
    EXPECT_EQ(world.bigExplosionPool.items[0].scaleX, 4.0f);
}

TEST_F(Effects, DirtComesInSixesAroundThePointAndRisesAsItSlows) {
    seedRandom(99);
    world.dirtPool.spawnCursor = 30;
    spawnDirt(1000.0f, 90.0f, -2000.0f, 0.003f);
    EXPECT_EQ(world.dirtPool.spawnCursor, 0);
    // The draws in order: x, z, velocity x, velocity z, velocity y.
    RandomDraws draws{99};
    for (int i = 30; i < 36; ++i) {
        const PoolItem& clod = world.dirtPool.items[i];
        EXPECT_EQ(clod.active, 1);
        EXPECT_FLOAT_EQ(clod.position[0], 1000.0f + float(draws.next() - 16384) * 0.004f);
        EXPECT_FLOAT_EQ(clod.position[2], -2000.0f + float(draws.next() - 16384) * 0.004f);
        EXPECT_EQ(clod.position[1], 90.0f);
        EXPECT_FLOAT_EQ(clod.velocity[0], float(draws.next() - 16384) * 0.003f);
        EXPECT_FLOAT_EQ(clod.velocity[2], float(draws.next() - 16384) * 0.003f);
        EXPECT_FLOAT_EQ(clod.velocity[1], float(draws.next()) * 0.002f);
    }

    // Motion: up by its speed plus 3, slowing by 0.75 sideways, 0.85 upwards.
    PoolItem& clod = world.dirtPool.items[0];
    clod = PoolItem{};
    clod.active = 1;
    clod.velocity[0] = 4.0f;
    clod.velocity[1] = 10.0f;
    animateEffects();
    EXPECT_EQ(clod.position[0], 4.0f);
    EXPECT_EQ(clod.position[1], 13.0f);
    EXPECT_EQ(clod.velocity[0], 3.0f);
    EXPECT_EQ(clod.velocity[1], 8.5f);
    animateEffects();
    EXPECT_EQ(clod.position[1], 13.0f + 8.5f + 3.0f);
}

TEST_F(Effects, EveryPoolShowsItsFramesAndIsFreedAfterItsLast) {
    struct Case {
        const char* name;
        PoolItem* item;
        int slot;
        std::vector<int> shown;  // frames the slot points at, pass by pass
    };
    auto run = [](int count) {
        std::vector<int> v;
        for (int i = 0; i < count; ++i) v.push_back(i);
        return v;
    };
    const Case cases[] = {
        {"muzzle flash", &world.muzzleFlashPool.items[2], 6 + 2, {0, 2, 4}},
        {"big explosion", &world.bigExplosionPool.items[0], 33, run(32)},
        {"shell burst", &world.shellBurstPool.items[1], 42, run(12)},
        {"ground blast", &world.groundBlastPool.items[0], 49, run(12)},
        {"soldier hit", &world.soldierHitPool.items[3], 105, run(10)},
        {"smoke", &world.smokePool.items[119], 234, run(60)},
        {"unit smoke", &world.unitSmokePool.items[0], 335, run(60)},
        {"dirt", &world.dirtPool.items[5], 70, run(60)},
    };
    for (const Case& k : cases) {
        k.item->active = 1;
        k.item->scaleX = 1.0f;
        world.textures[k.slot].frame = 0;
        EXPECT_EQ(framesUntilFreed(*k.item, k.slot), k.shown) << k.name;
    }
}

TEST_F(Effects, SplashesLastFortyPassesAndSmallImpactsRunAtDoubleSpeed) {
    // Twenty steps, one on every other pass: 40 passes when the first pass
    // is one without a step, 39 when it steps at once.
    PoolItem& splash = world.splashPool.items[4];
    splash.active = 1;
    world.frameCounter2 = 1;
    std::vector<int> shown = framesUntilFreed(splash, 57 + 4);
    ASSERT_EQ(shown.size(), 40u);
    EXPECT_EQ(shown[1], 0);
    EXPECT_EQ(shown[3], 1);
    EXPECT_EQ(shown[4], 1);  // no step on this pass
    EXPECT_EQ(shown[39], 19);
    EXPECT_EQ(world.textures[57 + 4].frame, 20);

    spawnSplash(0, 0, 0);
    world.frameCounter2 = 0;
    shown = framesUntilFreed(world.splashPool.items[0], 57);
    EXPECT_EQ(shown.size(), 39u);

    struct Impact {
        float scale;
        size_t passes;
    };
    for (const Impact& k : {Impact{1.0f, 8}, Impact{2.5f, 16}, Impact{0.7f, 16}, Impact{4.0f, 16}}) {
        const int i = spawnImpact(0, 0, 0, k.scale);
        EXPECT_EQ(framesUntilFreed(world.impactPool.items[i], 106 + i).size(), k.passes) << k.scale;
    }
}

TEST_F(Effects, LoopingAnimationsWrapAndAreNotFreedHere) {
    PoolItem& trail = world.trailPool.items[0];
    trail.active = 1;
    world.textures[235].frame = 2;  // the missile starts a trail at frame 2
    const int trailFrames[] = {2, 3, 0, 1, 2, 3, 0};
    for (int expected : trailFrames) {
        animateEffects();
        EXPECT_EQ(shownFrame(235), expected);
    }
    EXPECT_EQ(trail.active, 1);

    PoolItem& mark = world.soldierMarkPool.items[11];
    mark.active = 1;
    world.textures[466].frame = 35;
    const int markFrames[] = {35, 36, 0, 1};
    for (int expected : markFrames) {
        animateEffects();
        EXPECT_EQ(shownFrame(466), expected);
    }
    EXPECT_EQ(mark.active, 1);
}

TEST_F(Effects, SoldiersShowTheirFrameAndFlyingSoldiersHoldTheirLast) {
    world.soldierPool.items[10].active = 1;
    world.textures[247 + 10].frame = 50;
    animateEffects();
    EXPECT_EQ(shownFrame(257), 50);
    EXPECT_EQ(world.textures[257].frame, 50);

    object(158).visible = 1;
    world.textures[332].frame = 124;
    const int frames[] = {124, 125, 126, 126};
    for (int expected : frames) {
        animateEffects();
        EXPECT_EQ(shownFrame(332), expected);
    }
    EXPECT_EQ(world.textures[332].frame, 126);
    for (int last : {132, 138}) {
        world.textures[332].frame = uint16_t(last);
        animateEffects();
        EXPECT_EQ(world.textures[332].frame, last);
    }
}

TEST_F(Effects, AFrameBeyondTheTextureHeapIsNotShown) {
    TextureSlot& slot = world.textures[6];
    slot.base = world.textureHeap + kTextureHeapBytes - 64;
    slot.pixels = slot.base;
    world.muzzleFlashPool.items[0].active = 1;
    slot.frame = 2;  // 128 bytes on: past the heap
    animateEffects();
    EXPECT_EQ(slot.pixels, slot.base);
    EXPECT_EQ(slot.frame, 4);
}

// A template in the shape arena: one quad, `copies` copies and the end word,
// hidden as the start-up does (each record's code byte saved in its sixth
// byte, 0x40 in its place).
class Copies : public Effects {
protected:
    static constexpr uint32_t kCode = 0x04042C38;  // SortTxtr32TZ
    static constexpr int kRecordWords = (16 * 4 + 12) / 4;

    uint32_t* build(int copies) {
        uint32_t* shape = world.shapeStreamStart;
        const float quad[4][3] = {{-10, 20, 0}, {-10, 0, 0}, {10, 0, 0}, {10, 20, 0}};
        for (int r = 0; r <= copies; ++r) {
            uint32_t* record = shape + r * kRecordWords;
            record[0] = (kCode & 0xFFFFFF00u) | 0x40u;
            record[1] = (uint32_t(16 * 4 + 12) << 16) | (0x38u << 8) | 4u;
            for (int v = 0; v < 4; ++v)
                for (int a = 0; a < 3; ++a) record[2 + 3 * v + a] = r == 0 ? std::bit_cast<uint32_t>(quad[v][a]) : 0;
            for (int v = 0; v < 4; ++v) record[14 + v] = 0;
            record[18] = uint32_t(r);
        }
        shape[(copies + 1) * kRecordWords] = 0x01000000;
        return shape;
    }

    static float vertex(const uint32_t* shape, int copy, int v, int axis) {
        return std::bit_cast<float>(shape[(copy + 1) * kRecordWords + 2 + 3 * v + axis]);
    }
    static uint8_t code(const uint32_t* shape, int copy) {
        return uint8_t(shape[(copy + 1) * kRecordWords] & 0xFF);
    }
};

TEST_F(Copies, ActiveItemsShowTurnedScaledCopiesAndFreeOnesAreHidden) {
    uint32_t* shape = build(3);
    PoolItem items[3];
    items[1].active = 1;
    items[1].scaleX = 2.0f;
    items[1].scaleY = 3.0f;
    items[1].position[0] = 100.0f;
    items[1].position[1] = 50.0f;
    items[1].position[2] = -400.0f;
    items[2].active = 2;  // only 1 counts as in use
    // A quarter turn about y: (x, y, z) -> (z, y, -x).
    const float m[9] = {0, 0, 1, 0, 1, 0, -1, 0, 0};
    placeEffectCopies(shape, m, items, 3);
    EXPECT_EQ(code(shape, 0), 0x40);
    EXPECT_EQ(code(shape, 1), 0x38);
    EXPECT_EQ(code(shape, 2), 0x40);
    EXPECT_EQ(shape[0] & 0xFF, 0x40u);  // the template itself stays hidden
    // Vertex 0 (-10, 20, 0) -> (0, 20, 10) -> scaled and moved.
    EXPECT_EQ(vertex(shape, 1, 0, 0), 100.0f);
    EXPECT_EQ(vertex(shape, 1, 0, 1), 50.0f + 60.0f);
    EXPECT_EQ(vertex(shape, 1, 0, 2), -400.0f + 20.0f);
    EXPECT_EQ(vertex(shape, 1, 3, 2), -400.0f - 20.0f);
    EXPECT_EQ(shape[2 * kRecordWords + 18], 2u);  // the trailer (texture) untouched

    items[1].active = 0;
    placeEffectCopies(shape, m, items, 3);
    EXPECT_EQ(code(shape, 1), 0x40);
}

TEST_F(Copies, TheWalkStopsAtTheEndWordOrWhenThePoolRunsOut) {
    uint32_t* shape = build(4);
    PoolItem items[6];
    for (PoolItem& item : items) item.active = 1;
    const float identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    // A pool smaller than the template: the copies past it are left alone.
    placeEffectCopies(shape, identity, items, 2);
    EXPECT_EQ(code(shape, 1), 0x38);
    EXPECT_EQ(code(shape, 2), 0x40);
    // A pool larger than the template: the end word ends the walk.
    placeEffectCopies(shape, identity, items, 6);
    EXPECT_EQ(code(shape, 3), 0x38);
    EXPECT_EQ(shape[5 * kRecordWords], 0x01000000u);
}

TEST_F(Copies, TemplatesFaceTheCameraAndKeepAnIdentityMatrix) {
    // Shell template 35 (facing yaw and pitch) and burst template 146 (yaw).
    uint32_t* shape = build(8);
    for (int n : {35, 146}) {
        object(n).visible = 1;
        object(n).shape = shape;
    }
    world.gunYaw = 90.0f;
    world.gunPitch = 30.0f;
    world.shellBurstPool.items[0].active = 1;
    world.shellBurstPool.items[0].scaleX = 1.0f;
    world.shellBurstPool.items[0].scaleY = 1.0f;
    object(35).shape = nullptr;  // only the burst template writes the copies
    placeEffects();
    EXPECT_EQ(object(146).angles[1], 90.0f);
    EXPECT_EQ(object(146).angles[0], 0.0f);
    const float identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(object(146).matrix[i], identity[i]);
    // Upright: vertex 0 (-10, 20, 0) turned by yaw 90 only: y stays 20.
    EXPECT_NEAR(vertex(shape, 0, 0, 1), 20.0, 1e-5);
    EXPECT_NEAR(vertex(shape, 0, 0, 2), 10.0, 1e-4);

    object(35).shape = shape;
    object(146).shape = nullptr;
    world.shellPool.items[0].active = 1;
    world.shellPool.items[0].scaleX = 1.0f;
    world.shellPool.items[0].scaleY = 1.0f;
    placeEffects();
    EXPECT_EQ(object(35).angles[0], 30.0f);
    // Turned by the pitch too: y = 20 cos 30.
    EXPECT_NEAR(vertex(shape, 0, 0, 1), 20 * std::cos(30 * 0.017453292), 1e-4);

    // The flying soldiers face the camera turned by their own angle.
    unit(159).state = 45;
    placeEffects();
    EXPECT_EQ(object(159).angles[1], 135.0f);
}

}  // namespace
