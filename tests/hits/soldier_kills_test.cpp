// Soldiers killed by shells, thrown by explosions and caught by blasts.
#include "game/combat/collisions.h"
#include "game/combat/effect_spawns.h"
#include "game/combat/soldier_kills.h"
#include "tests/hits/hits_fixture.h"

namespace {

// Puts soldier s in the pool as active at (x, 10, z) with the given state. nextState is set to 6
// so a test can see whether a kill overwrites it.
void putSoldier(int s, float x, float z, int state) {
    PoolItem& item = world.soldierPool.items[s];
    item.active = 1;
    item.position[0] = x;
    item.position[1] = 10.0f;
    item.position[2] = z;
    world.soldierStates[s].state = state;
    world.soldierStates[s].nextState = 6;
}

}  // namespace

// Soldier 4 (state 7) and soldier 5 (state 40, holding mark 9) are both shot. Only one of them is
// booked: score 1 and strength 99. Both fall into state 21. Each keeps its former state in
// nextState. Only the burning one's mark goes out.
TEST_F(Hits, AShotSoldierFallsAndOnlyALiveOneIsBooked) {
    putSoldier(4, 100.0f, 200.0f, 7);
    putSoldier(5, 100.0f, 200.0f, 40);
    world.soldierMarkPool.items[9].active = 1;
    world.soldierStates[5].markIndex = 9;
    shootSoldier(4);
    shootSoldier(5);
    EXPECT_EQ(world.score, 1);
    EXPECT_EQ(world.enemyStrength, 99.0f);
    EXPECT_EQ(world.soldierMarkPool.items[9].active, 0) << "the burning soldier's mark goes out";
    for (int s : {4, 5}) EXPECT_EQ(world.soldierStates[s].state, 21);
    EXPECT_EQ(world.soldierStates[4].nextState, 7);
    EXPECT_EQ(world.soldierStates[5].nextState, 40);
    EXPECT_EQ(world.soldierHitPool.items[0].position[1], 100.0f);
}

TEST_F(Hits, AnExplosionThrowsAtMostFourBodies) {
    // Six soldiers within 300 of (0, 0, 0), one beyond; in soldier order.
    const int states[7] = {5, 11, 40, 22, 60, 9, 5};
    // Soldiers 10 to 15 stand at x 0, 20, …, 100 on z 0, all inside the radius of 300. Soldier 16
    // stands at (120, 400), about 417 away, so it survives.
    for (int s = 0; s < 7; ++s) putSoldier(10 + s, 20.0f * float(s), s == 6 ? 400.0f : 0.0f, states[s]);
    world.soldierMarkPool.items[2].active = 1;
    world.soldierStates[12].markIndex = 2;
    killSoldiersInExplosion(0.0f, 0.0f, 0.0f, 300.0f, ExplosionSource::kHeavyShell, false);
    // Booked: states 5, 11, 60 and 9; not the burning (40) or the dying (22).
    EXPECT_EQ(world.score, 4);
    EXPECT_EQ(world.enemyStrength, 96.0f);
    EXPECT_EQ(world.soldierMarkPool.items[2].active, 0);
    for (int s = 10; s < 16; ++s) EXPECT_EQ(world.soldierPool.items[s].active, 0) << s;
    EXPECT_EQ(world.soldierPool.items[16].active, 1);
    // Bodies 157, 158, 159, then 160 for every later kill: the last is soldier 15.
    for (int m = 157; m <= 160; ++m) EXPECT_EQ(world.objects[m].visible, 1) << m;
    // The victim stands at height 10, so a heavy shell's lift of 65 puts the body at 75.
    EXPECT_EQ(world.objects[157].basePosition[1], 75.0f) << "65 above a heavy shell's victim";
    EXPECT_EQ(world.objects[158].basePosition[0], 20.0f);
    // Only four body objects exist. The fourth and every later kill reuse 160, so it ends with the
    // last soldier killed, soldier 15 at x 100.
    EXPECT_EQ(world.objects[160].basePosition[0], 100.0f);
    // The throw's x speed is 0.05 of the offset from the centre: 100 × 0.05 = 5.
    EXPECT_EQ(world.units[160].target[0], 100.0f * 0.05f);
    // The second body belongs to soldier 11, whose state 11 gives the burning frame 133.
    EXPECT_EQ(world.textures[kFlyingSoldierSlot + 1].frame, 133) << "the soldier of state 11 burns";
    const int32_t other = world.textures[kFlyingSoldierSlot].frame;
    EXPECT_TRUE(other == 127 || other == 118) << other;
}

// With the blast on water, states 1 and 3 are spared and state 4 dies. A missile or bomb lifts the
// body 80 above the soldier's height of 10, giving 90.
TEST_F(Hits, OnWaterOnlySoldiersAshoreOrWadingDie) {
    putSoldier(0, 0.0f, 0.0f, 1);  // still in the barge
    putSoldier(1, 0.0f, 0.0f, 3);
    putSoldier(2, 0.0f, 0.0f, 4);
    killSoldiersInExplosion(0.0f, 0.0f, 0.0f, 300.0f, ExplosionSource::kMissileOrBomb, true);
    EXPECT_EQ(world.soldierPool.items[0].active, 1);
    EXPECT_EQ(world.soldierPool.items[1].active, 1);
    EXPECT_EQ(world.soldierPool.items[2].active, 0);
    EXPECT_EQ(world.objects[157].basePosition[1], 90.0f) << "80 above";
}

// Object 40 is the blast centre at x 1000. Every soldier in the table stands 599 away in x/z and
// is inside. The extra soldier stands exactly 600 away and is left alone, so the reach is strict.
// The height of 5000 is ignored.
TEST_F(Hits, ABlastCentreKillsAround600ByTheirStates) {
    struct Case {
        int state;
        int newState;
        bool marked;
    };
    // Each row gives a state, the state it becomes and whether it takes a burning mark. States 4,
    // 21 and 32 stay as they are.
    const Case cases[] = {{5, 43, true},  {8, 43, true},  {9, 21, false},  {11, 40, true},  {12, 41, true},
                          {13, 21, false}, {20, 21, false}, {26, 21, false}, {27, 38, true},  {28, 38, true},
                          {29, 21, false}, {30, 21, false}, {31, 45, true}, {4, 4, false},   {21, 21, false},
                          {32, 32, false}};
    world.objects[40].basePosition[0] = 1000.0f;
    world.objects[40].basePosition[1] = 5000.0f;  // only x and z count
    int s = 0;
    for (const Case& c : cases) putSoldier(s++, 1000.0f + 599.0f, 0.0f, c.state);
    putSoldier(s, 1000.0f, 600.0f, 5);  // just outside
    world.blastCentre = 40;
    killSoldiersAroundBlastCentre();
    EXPECT_EQ(world.blastCentre, 0);
    int marks = 0;
    for (int i = 0; i < int(sizeof cases / sizeof cases[0]); ++i) {
        const SoldierState& soldier = world.soldierStates[i];
        EXPECT_EQ(soldier.state, cases[i].newState) << cases[i].state;
        // A soldier moved into 21 keeps its old state as nextState.
        if (cases[i].newState == 21 && cases[i].state != 21) {
            EXPECT_EQ(soldier.nextState, cases[i].state);
        }
        if (cases[i].marked) {
            // Marks are handed out in table order from index 0, each with a timer of 4 to 11.
            EXPECT_EQ(soldier.markIndex, marks) << cases[i].state;
            EXPECT_GE(soldier.timer, 4);
            EXPECT_LE(soldier.timer, 11);
            ++marks;
        }
    }
    EXPECT_EQ(world.soldierStates[s].state, 5);
    // 13 of the 16 rows change state, and each change books one point and takes one from strength:
    // 100 − 13 = 87.
    EXPECT_EQ(world.score, 13);
    EXPECT_EQ(world.enemyStrength, 87.0f);
    // Seven rows are marked (5, 8, 11, 12, 27, 28, 31), so the mark pool's cursor stands at 7.
    EXPECT_EQ(world.soldierMarkPool.spawnCursor, 7);
    EXPECT_EQ(world.soldierMarkPool.items[0].scaleX, 0.25f);
    EXPECT_EQ(world.soldierMarkPool.items[0].scaleY, 0.5f);
    // It acts once.
    world.soldierStates[0].state = 5;
    killSoldiersAroundBlastCentre();
    EXPECT_EQ(world.soldierStates[0].state, 5);
}

// A jumper in state 62 is killed and booked. The stale mark index 0 must not switch off mark 0,
// which still burns.
TEST_F(Hits, AJumperKilledInTheAirLeavesTheBurningSoldiersMarksAlone) {
    // A jumper's mark index is whatever it was: it has no mark of its own.
    putSoldier(70, 0.0f, 0.0f, 62);
    world.soldierStates[70].markIndex = 0;
    world.soldierMarkPool.items[0].active = 1;
    killSoldiersInExplosion(0.0f, 0.0f, 0.0f, 300.0f, ExplosionSource::kMissileOrBomb, false);
    EXPECT_EQ(world.soldierPool.items[70].active, 0);
    EXPECT_EQ(world.score, 1);
    EXPECT_EQ(world.soldierMarkPool.items[0].active, 1);
}
