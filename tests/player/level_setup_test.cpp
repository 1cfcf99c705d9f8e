// Level set-up: unit records, start positions in the generator's order,
// visibility of parts, intact looks, soldiers and the enemy strength.
#include <cmath>
#include <cstdint>

#include "game/shell/level_setup.h"
#include "game/shell/random.h"
#include "game/shell/world_state.h"
#include "tests/player/in_process_world.h"
#include "tests/player/level_setup_reference.h"

namespace {

// Defines objects 0-227, shows a mix of units and gives hidden ones revive counts, then records
// the barges' x before any set-up so the reference can repeat the set-up's spacing test.
class LevelSetUp : public InProcessWorld {
protected:
    void SetUp() override {
        InProcessWorld::SetUp();
        defineObjects(0, 227);
        // The level's units: barges 11, 13 (soldiers) and 17, tanks 37 and
        // 39, APC 61, jets 76 and 77, helicopters 88 and 106.
        for (int n : {11, 13, 17, 37, 39, 61, 76, 77, 88, 106}) world.objects[n].visible = 1;
        // Units still to come.
        world.units[12].revive = 1;
        world.units[38].revive = 1;
        world.units[80].revive = 3;
        world.units[90].revive = 2;
        world.units[19].revive = 1;  // barges 17-22 count nothing
        world.units[74].revive = 4;  // nor do bombers
        // Taken before setUpLevel moves the barges; the reference compares candidates with these
        // until each barge is placed.
        for (int i = 0; i < 12; ++i) bargeXBefore[i] = world.objects[11 + i].basePosition[0];
    }

    // A seed whose barge placement refuses at least one candidate.
    uint32_t seedWithRejection() {
        // Tries seeds from 1 upward and returns the first whose reference placement refuses a
        // candidate; the loop has no other exit.
        for (uint32_t seed = 1;; ++seed)
            if (referenceLevel(seed, bargeXBefore).bargeRejections > 0) return seed;
    }

    float bargeXBefore[12] = {};
};

}  // namespace

TEST_F(LevelSetUp, StartPositionsFollowTheGeneratorInOrder) {
    const uint32_t seed = seedWithRejection();
    const ReferenceLevel expected = referenceLevel(seed, bargeXBefore);
    ASSERT_GT(expected.bargeRejections, 0);
    // The game's generator gets the same seed as the reference, so both convert the same integers
    // to float and exact equality holds.
    seedRandom(seed);
    setUpLevel();

    for (int i = 0; i < 12; ++i) {
        const SceneObject& barge = world.objects[11 + i];
        EXPECT_EQ(barge.basePosition[0], expected.bargeX[i]) << "barge " << 11 + i;
        EXPECT_EQ(barge.basePosition[2], expected.bargeZ[i]) << "barge " << 11 + i;
        EXPECT_EQ(barge.angles[1], 180.0f);
        EXPECT_EQ(world.units[11 + i].stopLine, expected.bargeStopLine[i]);
        EXPECT_EQ(world.units[11 + i].speed, 30.0f);
        // Each placed barge keeps at least 400 from every barge placed before it.
        for (int j = 0; j < i; ++j)
            EXPECT_GE(std::fabs(barge.basePosition[0] - world.objects[11 + j].basePosition[0]), 400.0f);
    }
    for (int i = 0; i < 12; ++i) {
        const SceneObject& jet = world.objects[76 + i];
        EXPECT_EQ(jet.basePosition[0], expected.jetX[i]) << "jet " << 76 + i;
        EXPECT_EQ(jet.basePosition[1], expected.jetY[i]);
        EXPECT_EQ(jet.basePosition[2], expected.jetZ[i]);
        EXPECT_EQ(world.units[76 + i].speed, expected.jetSpeed[i]);
        EXPECT_EQ(world.units[76 + i].hitPoints, 4);
        EXPECT_EQ(world.units[76 + i].ammo, 2);
        EXPECT_EQ(world.units[76 + i].state, 1);
    }
    for (int i = 0; i < 6; ++i) {
        const SceneObject& heli = world.objects[88 + i];
        EXPECT_EQ(heli.basePosition[0], expected.heli1X[i]) << "helicopter " << 88 + i;
        EXPECT_EQ(heli.basePosition[1], expected.heli1Y[i]);
        EXPECT_EQ(heli.basePosition[2], expected.heli1Z[i]);
        EXPECT_EQ(world.units[88 + i].hitPoints, 8);
        EXPECT_EQ(world.units[88 + i].ammo, 12);
        EXPECT_EQ(world.units[88 + i].speed, 140.0f);
        // Objects 94-99 belong to helicopters 88-93 by index offset 6, and 112-114 to helicopters
        // 106-108.
        EXPECT_EQ(world.objects[94 + i].angleRates[1], 55.0f);
    }
    for (int i = 0; i < 3; ++i) {
        const SceneObject& heli = world.objects[106 + i];
        EXPECT_EQ(heli.basePosition[0], expected.heli2X[i]) << "helicopter " << 106 + i;
        EXPECT_EQ(heli.basePosition[1], expected.heli2Y[i]);
        EXPECT_EQ(heli.basePosition[2], expected.heli2Z[i]);
        EXPECT_EQ(world.units[106 + i].target[0], 99999.0f);
        EXPECT_EQ(world.units[106 + i].hitPoints, 12);
        EXPECT_EQ(world.objects[112 + i].angleRates[1], 25.0f);
    }
    // Bomber heights are fixed per slot and take no draw.
    const float bomberY[3] = {6000, 7500, 9000};
    for (int i = 0; i < 3; ++i) {
        const SceneObject& bomber = world.objects[73 + i];
        EXPECT_EQ(bomber.basePosition[0], expected.bomberX[i]) << "bomber " << 73 + i;
        EXPECT_EQ(bomber.basePosition[1], bomberY[i]);
        EXPECT_EQ(bomber.basePosition[2], expected.bomberZ[i]);
        EXPECT_EQ(world.units[73 + i].speed, 160.0f);
        EXPECT_EQ(world.units[73 + i].hitPoints, 8);
    }
    // No other draw was made.
    EXPECT_EQ(world.randSeed, expected.seedAfter);
}

TEST_F(LevelSetUp, EnemyStrengthCountsVisibleHullsAndAppearancesToCome) {
    setUpLevel();
    // Weights per kind: barge 8, tank 5, APC 6, jet 10, first helicopter kind 10, second kind 6;
    // the sum is 131, and total and current strength both start at it.
    const float expected = 2 * 8 + 1 * 8     // barges 11, 13; barge 12 to come
                           + 2 * 5 + 1 * 5   // tanks 37, 39; tank 38 to come
                           + 6               // APC 61
                           + 2 * 10 + 3 * 10  // jets 76, 77; jet 80 three times
                           + 10 + 2 * 10     // helicopter 88; helicopter 90 twice
                           + 6;              // helicopter 106
    EXPECT_EQ(world.enemyStrengthTotal, expected);
    EXPECT_EQ(world.enemyStrength, expected);
}

TEST_F(LevelSetUp, PartsAreShownWithTheirUnits) {
    setUpLevel();
    auto shown = [](int n) { return world.objects[n].visible == 1; };
    // Barge ramps follow their barges.
    for (int barge = 11; barge <= 22; ++barge) EXPECT_EQ(shown(barge + 12), shown(barge)) << barge;
    EXPECT_TRUE(shown(23));
    EXPECT_FALSE(shown(24));
    // Tank turret, mount and barrel.
    for (int part : {43, 49, 55, 45, 51, 57}) EXPECT_TRUE(shown(part)) << part;
    for (int part : {44, 50, 56}) EXPECT_FALSE(shown(part)) << part;
    // APC rear ramps.
    EXPECT_TRUE(shown(67));
    EXPECT_FALSE(shown(68));
    // Helicopter parts.
    for (int part : {94, 100, 109, 112, 115}) EXPECT_TRUE(shown(part)) << part;
    for (int part : {95, 101, 110, 113, 116}) EXPECT_FALSE(shown(part)) << part;
    // Shadows, APC slots 64-66, the transport and the drops hidden; the
    // soldiers' template shown.
    for (int n = 118; n <= 138; ++n) EXPECT_FALSE(shown(n)) << n;
    for (int n : {64, 65, 66, 207, 208, 209, 210, 211, 212, 213}) EXPECT_FALSE(shown(n)) << n;
    EXPECT_TRUE(shown(139));
}

TEST_F(LevelSetUp, UnitRecordsAndFlowValuesStartAfresh) {
    // Every unit gets nonzero values first, so the checks show which fields the set-up clears and
    // which it leaves.
    for (UnitControl& unit : world.units) {
        unit.state = 7;
        unit.fireRequest = 2;
        unit.hitPoints = 0;
        unit.turnRate = unit.turnCommand = unit.pitchRate = unit.pitchCommand = 3.0f;
        unit.climbRate = unit.climbCommand = 3.0f;
        unit.swingRate = 3.0f;
    }
    world.objects[25].angles[0] = 40.0f;
    world.objects[70].angles[0] = 40.0f;
    world.objects[110].angles[0] = 40.0f;
    world.objects[44].angles[1] = 40.0f;
    world.objects[50].angles[0] = 40.0f;
    world.shield = 3;
    world.levelEnded = 1;
    world.hitFlash = 1;
    world.blastCentre = 40;
    world.dropToggle = 1;
    world.weapon2Ammo = 2;
    setUpLevel();

    // Unit 200 stands for any unit: state 1, no fire request, 1 hit point and the six rate and
    // command fields at zero.
    EXPECT_EQ(world.units[200].state, 1);
    EXPECT_EQ(world.units[200].fireRequest, 0);
    EXPECT_EQ(world.units[200].hitPoints, 1);
    EXPECT_EQ(world.units[200].turnRate + world.units[200].turnCommand + world.units[200].pitchRate +
                  world.units[200].pitchCommand + world.units[200].climbRate + world.units[200].climbCommand,
              0.0f);
    EXPECT_EQ(world.units[200].swingRate, 3.0f);  // not one of the cleared words
    for (int n : {25, 70, 110, 50}) EXPECT_EQ(world.objects[n].angles[0], 0.0f) << n;
    EXPECT_EQ(world.objects[44].angles[1], 0.0f);

    // Ground vehicles wait on their barges; APC slots 64-66 count as gone.
    for (int n : {37, 42, 61, 63}) {
        // Ground vehicles start stopped at height 40, facing 180, with top speed 20.
        EXPECT_EQ(world.units[n].state, 0) << n;
        EXPECT_EQ(world.units[n].maxSpeed, 20.0f);
        EXPECT_EQ(world.objects[n].basePosition[1], 40.0f);
        EXPECT_EQ(world.objects[n].angles[1], 180.0f);
    }
    EXPECT_EQ(world.units[65].hitPoints, 0);
    EXPECT_EQ(world.units[207].state, 0);
    EXPECT_EQ(world.units[207].speed, 140.0f);
    EXPECT_EQ(world.units[207].hitPoints, 8);

    EXPECT_EQ(world.shield, 100);
    EXPECT_EQ(world.gameState, 3);
    // Weapon 2 is refilled to 15 whatever was left over from the last level.
    EXPECT_EQ(world.weapon2Ammo, 15);
    EXPECT_EQ(world.endCountdown, 150);
    EXPECT_EQ(world.levelEnded, 0);
    EXPECT_EQ(world.hitFlash, 0);
    EXPECT_EQ(world.blastCentre, 0);
    EXPECT_EQ(world.dropToggle, 0);
}

TEST_F(LevelSetUp, SoldiersAreSeatedInTheirBarges) {
    // Clears the pools first so the activity checks see only what this set-up seats.
    resetItemPools();
    setUpLevel();
    // Eight seats per barge: four at x -80 and four at +80, each row at z -200, 0, 200 and 400;
    // soldier 13 sits in barge 12 at dx 80, dz 0.
    const float dx[8] = {-80, -80, -80, -80, 80, 80, 80, 80};
    const float dz[8] = {-200, 0, 200, 400, -200, 0, 200, 400};
    for (int n = 0; n < 48; ++n) {
        const SceneObject& barge = world.objects[11 + n / 8];
        const PoolItem& soldier = world.soldierPool.items[n];
        // 48 seats cover barges 11-16 only; a soldier is active just when its barge is shown, so
        // barge 12's seats stay empty.
        EXPECT_EQ(soldier.active, barge.visible == 1 ? 1 : 0) << n;
        EXPECT_EQ(soldier.position[0], barge.basePosition[0] + dx[n % 8]) << n;
        EXPECT_EQ(soldier.position[1], 40.0f);
        EXPECT_EQ(soldier.position[2], barge.basePosition[2] + dz[n % 8]) << n;
        EXPECT_EQ(world.soldierStates[n].state, 1);
        EXPECT_EQ(world.soldierStates[n].nextState, 6);
    }
    for (int n = 48; n < 84; ++n) {
        EXPECT_EQ(world.soldierPool.items[n].active, 0);
        // Spare slots 48-65 take state 60 and 66-83 state 61.
        EXPECT_EQ(world.soldierStates[n].state, n < 66 ? 60 : 61) << n;
    }
    // Textures 247-330 cycle frames 0 to 11: k = 25 gets frame 1.
    for (int k = 0; k < 84; ++k) EXPECT_EQ(world.textures[247 + k].frame, k % 12) << k;
}

TEST_F(LevelSetUp, DamagedLooksLeftFromTheLastLevelAreExchanged) {
    // The array gives distinct ordered addresses; only pointer identity and order matter, never
    // the contents.
    uint32_t stream[8] = {};
    // Tank 37 and APC 61 still show the damaged list, which lies behind the
    // intact one; tank 39 shows its intact list.
    world.objects[37].shape = &stream[4];
    world.objects[37].backupShape = &stream[0];
    world.objects[43].shape = &stream[5];
    world.objects[43].backupShape = &stream[1];
    world.objects[39].shape = &stream[2];
    world.objects[39].backupShape = &stream[6];
    world.objects[45].shape = &stream[3];
    world.objects[45].backupShape = &stream[7];
    world.objects[61].shape = &stream[6];
    world.objects[61].backupShape = &stream[2];
    world.objects[67].shape = &stream[7];
    world.objects[67].backupShape = &stream[3];
    setUpLevel();
    // Whenever shape points past backupShape the two are exchanged, so each object ends on the
    // lower pointer: 37 moves from stream[4] to stream[0], while 39 already on stream[2] below
    // stream[6] stays.
    EXPECT_EQ(world.objects[37].shape, &stream[0]);
    EXPECT_EQ(world.objects[43].shape, &stream[1]);
    EXPECT_EQ(world.objects[39].shape, &stream[2]);
    EXPECT_EQ(world.objects[45].shape, &stream[3]);
    EXPECT_EQ(world.objects[61].shape, &stream[2]);
    EXPECT_EQ(world.objects[67].shape, &stream[3]);
}

TEST_F(LevelSetUp, ALevelWithoutSoldierBargesCountsNoSoldierStrength) {
    // Hides barges 11-16 and every other unit and clears the revives; barge 17 stays shown but
    // counts nothing and seats no soldiers.
    for (int n = 11; n <= 16; ++n) world.objects[n].visible = 0;
    world.units[12].revive = 0;
    for (int n : {37, 39, 61, 76, 77, 88, 106}) world.objects[n].visible = 0;
    for (int n : {38, 80, 90}) world.units[n].revive = 0;
    resetItemPools();
    setUpLevel();
    EXPECT_EQ(world.enemyStrengthTotal, 0.0f);
    for (int n = 0; n < 84; ++n) EXPECT_EQ(world.soldierPool.items[n].active, 0) << n;
}

TEST_F(LevelSetUp, TheNextLevelStartsWithOtherPositions) {
    // The second set-up is not reseeded, so the generator runs on; a barge may land on its old x
    // by chance, but not all 12.
    seedRandom(99);
    setUpLevel();
    float first[12];
    for (int i = 0; i < 12; ++i) first[i] = world.objects[11 + i].basePosition[0];
    setUpLevel();
    int same = 0;
    for (int i = 0; i < 12; ++i) same += world.objects[11 + i].basePosition[0] == first[i];
    EXPECT_LT(same, 12);
}
