// The two ray tests: which part of a collision shape a ray meets, and which
// soldier a shell passes.
#include <cmath>

#include "game/combat/collisions.h"
#include "tests/hits/hits_fixture.h"

namespace {

constexpr int kJet = 76;

}  // namespace

TEST_F(Hits, RayAgainstAShapeReportsThePartItPierces) {
    putUnit(kJet, 0.0f, 1000.0f, 0.0f);
    struct Case {
        const char* label;
        float x, y, z;     // ray origin
        float dx, dy, dz;  // unit direction
        float length;
        int part;
    };
    const float s = std::sqrt(0.5f);
    const Case cases[] = {
        {"straight at part 0", 0, 1000, 300, 0, 0, -1, 400, 0},
        {"straight at part 2", 100, 1000, 300, 0, 0, -1, 400, 2},
        {"between the squares", 25, 1000, 300, 0, 0, -1, 400, -1},
        {"above them", 50, 1015, 300, 0, 0, -1, 400, -1},
        {"too short to reach", 0, 1000, 300, 0, 0, -1, 299, -1},
        {"starting behind the plane", 0, 1000, -1, 0, 0, -1, 400, -1},
        {"aslant at part 1", 50 + 200, 1000, 200, -s, 0, -s, 400, 1},
        {"down at part 0", 0, 1200, 200, 0, -s, -s, 400, 0},
        {"from behind", 100, 1000, -300, 0, 0, 1, 400, 2},
        {"straight down, no yaw", 0, 1200, 0, 0, -1, 0, 400, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rayHitsShape(kJet, 5, c.x, c.y, c.z, c.dx, c.dy, c.dz, c.length), c.part) << c.label;
    }
}

TEST_F(Hits, TheNearestPiercedPolygonDecidesAndLeadingPolygonsAreNoPart) {
    // Part 0 at z = 0, part 1 in front of it at z = 40, part 2 behind at z = -40.
    std::vector<uint32_t> words = squaresShape({0.0f, 0.0f, 0.0f});
    const float depths[3] = {0.0f, 40.0f, -40.0f};
    for (int part = 0; part < 3; ++part)
        for (int v = 0; v < 4; ++v) std::memcpy(&words[size_t(part * 14 + 2 + v * 3 + 2)], &depths[part], 4);
    world.collisionShapes.shapes[5] = words.data();
    putUnit(kJet, 0.0f, 0.0f, 0.0f);
    EXPECT_EQ(rayHitsShape(kJet, 5, 0, 0, 300, 0, 0, -1, 400), 1);
    EXPECT_EQ(rayHitsShape(kJet, 5, 0, 0, -300, 0, 0, 1, 400), 2);
    // Without its first part marker the first square belongs to no part.
    words.erase(words.begin());
    EXPECT_EQ(rayHitsShape(kJet, 5, 0, 0, 20, 0, 0, -1, 400), -1);
}

TEST_F(Hits, TheObjectsPlacementTurnsAndMovesItsShape) {
    // Turned 90 degrees about y, the squares face along x and lie along z.
    putUnit(kJet, 500.0f, 0.0f, 0.0f);
    SceneObject& jet = world.objects[kJet];
    const float m[9] = {0, 0, 1, 0, 1, 0, -1, 0, 0};
    std::memcpy(jet.matrix, m, sizeof m);
    EXPECT_EQ(rayHitsShape(kJet, 5, 800, 0, 0, -1, 0, 0, 400), 0);
    EXPECT_EQ(rayHitsShape(kJet, 5, 800, 0, -100, -1, 0, 0, 400), 2);
    EXPECT_EQ(rayHitsShape(kJet, 5, 800, 0, 100, -1, 0, 0, 400), -1);
    EXPECT_EQ(rayHitsShape(kJet, 5, 0, 0, 300, 0, 0, -1, 400), -1);
}

TEST_F(Hits, ARayThroughAVertexOnItsLineRecordsNoCrossing) {
    // A triangle whose corner lies on the ray: both edges meeting there cross
    // Y' = 0 at X' = 0 and count on neither side, so the ray misses it.
    std::vector<uint32_t> words = {2, 3};
    for (float v : {0.0f, 0.0f, 0.0f, 10.0f, 10.0f, 0.0f, 10.0f, -10.0f, 0.0f}) {
        uint32_t w;
        std::memcpy(&w, &v, 4);
        words.push_back(w);
    }
    words.push_back(1);
    world.collisionShapes.shapes[5] = words.data();
    putUnit(kJet, 0.0f, 0.0f, 0.0f);
    EXPECT_EQ(rayHitsShape(kJet, 5, 0, 0, 300, 0, 0, -1, 400), -1);
    EXPECT_EQ(rayHitsShape(kJet, 5, 5, 0, 300, 0, 0, -1, 400), 0);
}

TEST_F(Hits, ARayPassesSoldiersThatAreGoneOrDying) {
    // A shell passing 70 units above the feet of soldier 3.
    world.soldierPool.items[3].active = 1;
    world.soldierPool.items[3].position[2] = -200.0f;
    struct Case {
        const char* label;
        int active, state;
        float height;  // of the ray above the feet
        float side;
        int hit;
    };
    const Case cases[] = {
        {"standing", 1, 5, 70, 0, 3},    {"dying", 1, 22, 70, 0, -1},     {"state 26", 1, 26, 70, 0, 3},
        {"inactive", 0, 5, 70, 0, -1},   {"over the head", 1, 5, 131, 0, -1}, {"at the feet", 1, 5, 9, 0, -1},
        {"beside", 1, 5, 70, 31, -1},    {"just beside", 1, 5, 70, 29, 3},
    };
    for (const Case& c : cases) {
        world.soldierPool.items[3].active = c.active;
        world.soldierStates[3].state = c.state;
        EXPECT_EQ(rayHitsSoldier(c.side, c.height, 0, 0, 0, -1), c.hit) << c.label;
    }
    world.soldierStates[3].state = 5;
    EXPECT_EQ(rayHitsSoldier(0, 70, -250, 0, 0, -1), -1);  // behind the origin
    EXPECT_EQ(rayHitsSoldier(0, 70, -550, 0, 0, 1), 3);    // 350 ahead, flying the other way
    EXPECT_EQ(rayHitsSoldier(0, 70, -650, 0, 0, 1), -1);   // 450 away: beyond 400
    EXPECT_EQ(rayHitsSoldier(0, 300, -200, 0, -1, 0), -1);  // straight down: no yaw
}
