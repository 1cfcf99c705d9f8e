// Emptying the item pools and hiding the effect templates' records.
#include <cstring>

#include "game/platform/display.h"
#include "game/shell/level_setup.h"
#include "game/shell/world_state.h"
#include "tests/player/in_process_world.h"

namespace {

// Makes every item active with nonzero position, velocity and scale, so the reset has something to
// undo. The cursor goes to the last index, N - 1, so the test can show it survives: 79 for the
// 80-item shell pool, 35 for the 36-item dirt pool.
template <int N>
void dirty(ItemPool<N>& pool) {
    pool.spawnCursor = N - 1;
    for (PoolItem& item : pool.items) {
        item.active = 1;
        item.scaleX = item.scaleY = 9.0f;
        for (int i = 0; i < 3; ++i) item.position[i] = item.velocity[i] = 7.0f;
    }
}

// Returns an AssertionResult so a failure names the first offending item and its scales, not just
// false.
template <int N>
::testing::AssertionResult emptied(const ItemPool<N>& pool, float scaleX, float scaleY) {
    for (int i = 0; i < N; ++i) {
        const PoolItem& item = pool.items[i];
        // zero starts from the active flag and is ANDed with all six position and velocity
        // components.
        bool zero = item.active == 0;
        for (int k = 0; k < 3; ++k) zero = zero && item.position[k] == 0.0f && item.velocity[k] == 0.0f;
        if (!zero || item.scaleX != scaleX || item.scaleY != scaleY)
            return ::testing::AssertionFailure() << "item " << i << " scale " << item.scaleX << ", " << item.scaleY;
    }
    return ::testing::AssertionSuccess();
}

// Writes one polygon record: code, header (length, vertex count), zeros.
uint32_t* putRecord(uint32_t* at, uint32_t code, int vertices, int lengthBytes) {
    at[0] = code;
    // The header word holds the record length in bytes in its high 16 bits and the vertex count in
    // its low 16 bits.
    at[1] = (uint32_t(lengthBytes) << 16) | uint32_t(vertices);
    // Advances by whole words: 76 bytes gives 19 words. A length of 0 returns the same pointer.
    return at + lengthBytes / 4;
}

// The expectations assume little-endian layout. Byte 0 is the code's low byte, and bytes 4 and 5
// are the two low bytes of the header, which hold the vertex count.
uint8_t byteAt(const uint32_t* record, int index) { return reinterpret_cast<const uint8_t*>(record)[index]; }

}  // namespace

using ItemPools = InProcessWorld;

TEST_F(ItemPools, ResetEmptiesEveryPoolWithItsScales) {
    dirty(world.shellPool);
    dirty(world.muzzleFlashPool);
    dirty(world.soldierPool);
    dirty(world.heavyShellPool);
    dirty(world.bigExplosionPool);
    dirty(world.shellBurstPool);
    dirty(world.groundBlastPool);
    dirty(world.splashPool);
    dirty(world.dirtPool);
    dirty(world.soldierHitPool);
    dirty(world.impactPool);
    dirty(world.smokePool);
    dirty(world.trailPool);
    dirty(world.unitSmokePool);
    dirty(world.soldierMarkPool);
    dirty(world.soldierShotPool);
    resetItemPools();
    EXPECT_TRUE(emptied(world.shellPool, 1.5f, 1.5f));
    EXPECT_TRUE(emptied(world.muzzleFlashPool, 1.0f, 1.0f));
    EXPECT_TRUE(emptied(world.soldierPool, 1.0f, 1.0f));
    EXPECT_TRUE(emptied(world.heavyShellPool, 2.0f, 2.0f));
    EXPECT_TRUE(emptied(world.bigExplosionPool, 4.0f, 4.0f));
    EXPECT_TRUE(emptied(world.shellBurstPool, 2.0f, 2.0f));
    EXPECT_TRUE(emptied(world.groundBlastPool, 1.5f, 1.5f));
    EXPECT_TRUE(emptied(world.splashPool, 2.5f, 3.0f));
    EXPECT_TRUE(emptied(world.dirtPool, 1.0f, 1.0f));
    EXPECT_TRUE(emptied(world.soldierHitPool, 0.5f, 0.5f));
    EXPECT_TRUE(emptied(world.impactPool, 2.5f, 3.0f));
    EXPECT_TRUE(emptied(world.smokePool, 1.0f, 1.0f));
    EXPECT_TRUE(emptied(world.trailPool, 2.0f, 2.0f));
    EXPECT_TRUE(emptied(world.unitSmokePool, 4.0f, 4.0f));
    EXPECT_TRUE(emptied(world.soldierMarkPool, 1.0f, 1.0f));
    EXPECT_TRUE(emptied(world.soldierShotPool, 1.0f, 1.0f));
    // The spawn cursors stay where they were.
    EXPECT_EQ(world.shellPool.spawnCursor, 79);
    EXPECT_EQ(world.dirtPool.spawnCursor, 35);
}

// Hiding puts 0x40 in a record's first byte and moves the old low byte of its code into byte 5.
// The bounding volume record and any record after the end word are left alone.
TEST_F(ItemPools, TemplateRecordsAreHiddenWithTheirCodeSaved) {
    // Object 36: a bounding volume, a template record and two copies (four
    // vertices, 16 x 4 + 12 bytes each), then the end word.
    uint32_t* start = world.shapeStreamStart;
    // Bounding volume of 12 * 4 + 8 = 56 bytes, which is 14 words.
    uint32_t* at = putRecord(start, 0x00000044, 4, 12 * 4 + 8);
    uint32_t* first = at;
    at = putRecord(at, 0x04042C18, 4, 76);
    uint32_t* copy1 = at;
    at = putRecord(at, 0x04042C18, 4, 76);
    uint32_t* copy2 = at;
    // The last copy has a different code, 0x04040418, but its low byte is still 0x18, so it is
    // hidden the same way.
    at = putRecord(at, 0x04040418, 4, 76);
    *at++ = 0x01000000;
    uint32_t* after = at;
    *at++ = 0x04040418;  // a record of the next object: not touched
    *at++ = (76u << 16) | 4;
    defineObjects(0, 227);
    world.objects[36].shape = start;

    hideTemplateShapes();
    EXPECT_EQ(byteAt(start, 0), 0x44);
    // The bounding volume's byte 5 stays 0: its code was not moved there.
    EXPECT_EQ(byteAt(start, 5), 0);
    for (uint32_t* record : {first, copy1}) {
        EXPECT_EQ(byteAt(record, 0), 0x40);
        EXPECT_EQ(byteAt(record, 5), 0x18);
        EXPECT_EQ(byteAt(record, 1), 0x2C);  // the rest of the code stays
        EXPECT_EQ(byteAt(record, 4), 4);     // and the vertex count's low byte
        EXPECT_EQ(record[1] >> 16, 76u);
    }
    EXPECT_EQ(byteAt(copy2, 0), 0x40);
    EXPECT_EQ(byteAt(copy2, 5), 0x18);
    // Untouched because it lies past the end word 0x01000000.
    EXPECT_EQ(after[0], 0x04040418u);
}

TEST_F(ItemPools, TemplateWalkStopsAtABrokenLengthAndSkipsFreeSlots) {
    uint32_t* start = world.shapeStreamStart;
    // The record is still hidden, and hideTemplateShapes has to return rather than loop at the
    // same address.
    putRecord(start, 0x04040418, 4, 0);  // a length of 0 would never move on
    uint32_t* other = start + 16;
    putRecord(other, 0x04040418, 4, 76);
    // other holds one 76-byte record, 19 words, with the end word right after it.
    other[19] = 0x01000000;
    defineObjects(0, 227);
    world.objects[35].shape = start;
    world.objects[139].visible = -1;  // a free slot is not walked
    world.objects[139].shape = other;
    hideTemplateShapes();
    EXPECT_EQ(byteAt(start, 0), 0x40);
    EXPECT_EQ(byteAt(start, 5), 0x18);
    // The free slot's record keeps its original low byte 0x18.
    EXPECT_EQ(byteAt(other, 0), 0x18);
}
