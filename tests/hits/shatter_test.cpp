// Debris: pieces 228-299 cut from a polygon list behind the stream's write
// cursor, never past the shape arena, and their fall.
#include <vector>

#include "game/combat/collisions.h"
#include "game/combat/shatter.h"
#include "game/world/shape_arena.h"
#include "tests/hits/hits_fixture.h"

namespace {

constexpr uint32_t kEnd = 0x01000000;

// A polygon list of `records` four-word records, record i carrying i.
std::vector<uint32_t> listOf(int records) {
    std::vector<uint32_t> list;
    for (int i = 0; i < records; ++i) list.insert(list.end(), {0x04040010u, (16u << 16) | 1u, uint32_t(i), 0u});
    list.push_back(kEnd);
    return list;
}

// The records carried by piece a, in order; -1 for a list that is damaged
// or leaves the arena.
std::vector<int> pieceRecords(int a) {
    std::vector<int> carried;
    const uint32_t* p = world.objects[a].shape;
    while (p >= world.shapeStreamCursor && p < shapeArenaEnd() && *p != kEnd) {
        carried.push_back(int(p[2]));
        p += 4;
    }
    if (!(p >= world.shapeStreamCursor && p < shapeArenaEnd())) carried.push_back(-1);
    return carried;
}

}  // namespace

TEST_F(Hits, ShatterCutsPiecesFrom228AndNeverPast299) {
    std::vector<uint32_t> big = listOf(100);
    world.objects[76].shape = big.data();
    world.objects[76].basePosition[0] = 500.0f;
    uint32_t* cursor = world.shapeStreamCursor;
    shatterObject(76, 1);
    EXPECT_EQ(world.shapeStreamCursor, cursor) << "the cursor stays";
    for (int a = kFirstDebris; a <= kLastDebris; ++a) {
        EXPECT_EQ(world.objects[a].visible, 1) << a;
        EXPECT_EQ(pieceRecords(a), std::vector<int>{a - kFirstDebris}) << a;
        EXPECT_EQ(world.objects[a].basePosition[0], 500.0f);
    }
    // A second shatter overwrites the first: 10 records, 3 a piece.
    std::vector<uint32_t> small = listOf(10);
    world.objects[11].shape = small.data();
    shatterObjectUpward(11, 3);
    EXPECT_EQ(pieceRecords(228), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(pieceRecords(231), std::vector<int>{9});
    for (int a = 228; a <= 231; ++a) EXPECT_EQ(world.objects[a].visible, 1) << a;
    for (int a = 232; a <= kLastDebris; ++a) EXPECT_EQ(world.objects[a].visible, -1) << a;
    for (int a = 228; a <= 231; ++a) EXPECT_GE(world.units[a].target[1], 20.0f) << "thrown upward";
    // A list of a whole number of pieces ends with an empty piece.
    std::vector<uint32_t> nine = listOf(9);
    world.objects[12].shape = nine.data();
    shatterObject(12, 3);
    EXPECT_EQ(pieceRecords(230), (std::vector<int>{6, 7, 8}));
    EXPECT_EQ(pieceRecords(231), std::vector<int>{});
    EXPECT_EQ(world.objects[232].visible, -1);
}

TEST_F(Hits, ShatterWithoutRoomDropsWhatDoesNotFit) {
    std::vector<uint32_t> list = listOf(20);
    world.objects[40].shape = list.data();
    // Room for two records with their end words and one more end word.
    world.shapeStreamCursor = shapeArenaEnd() - 11;
    shatterObject(40, 1);
    EXPECT_EQ(pieceRecords(228), std::vector<int>{0});
    EXPECT_EQ(pieceRecords(229), std::vector<int>{1});
    EXPECT_EQ(pieceRecords(230), std::vector<int>{});
    EXPECT_EQ(world.objects[231].visible, -1);
    world.shapeStreamCursor = shapeArenaEnd();
    shatterObject(40, 1);
    EXPECT_EQ(world.objects[228].visible, -1);
}

TEST_F(Hits, DebrisAndThrownSoldiersFallUntilTheyAreBelowZero) {
    std::vector<uint32_t> list = listOf(2);
    world.objects[40].shape = list.data();
    world.objects[40].basePosition[1] = 30.0f;
    shatterObject(40, 1);
    UnitControl& flight = world.units[228];
    flight.target[0] = 10.0f;
    flight.target[1] = 5.0f;
    flight.target[2] = 0.0f;
    moveDebris();
    EXPECT_EQ(world.objects[228].basePosition[0], world.objects[40].basePosition[0] + 9.8f);
    EXPECT_EQ(world.objects[228].basePosition[1], 32.0f);
    for (int i = 0; i < 20 && world.objects[228].visible == 1; ++i) moveDebris();
    EXPECT_EQ(world.objects[228].visible, 0);
    EXPECT_LT(world.objects[228].basePosition[1], 0.0f);

    SceneObject& body = world.objects[158];
    body.visible = 1;
    body.basePosition[1] = 3.0f;
    world.units[158].target[1] = 0.0f;
    world.units[158].state = 7;
    world.gunYaw = 100.0f;
    moveFlyingSoldiers();
    EXPECT_EQ(body.basePosition[1], 1.0f);
    EXPECT_EQ(body.angles[1], 107.0f);
    EXPECT_EQ(body.visible, 1);
    moveFlyingSoldiers();
    EXPECT_EQ(body.visible, 0);
}
