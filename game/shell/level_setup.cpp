// Setting up a loaded level: unit records, start positions, intact looks,
// soldiers in their barges and the enemy strength. The random draws come in
// a fixed order (barges, jets, type-1 helicopters, type-2 helicopters,
// bombers), so one seed always gives the same level.
#include <initializer_list>

#include "game/shell/level_setup.h"

#include <cmath>

#include "game/shell/object_visibility.h"
#include "game/shell/random.h"
#include "game/shell/world_state.h"
#include "game/world/object_orientation.h"

namespace {

// Six barges of eight: soldiers 0-47 fill barges 11-16, and barge 11 + n / 8 is soldier n's barge.
constexpr int kSoldiersOnBarges = 48;
constexpr int kSoldiersPerBarge = 8;
// Soldier k's animation slot is texture 247 + k, for each of the kSoldierCount soldiers.
constexpr int kFirstSoldierTexture = 247;

// Only the second angle is set (to 180); the other two are zeroed so no tilt from the last level
// remains.
void faceTheBeach(SceneObject& object) {
    object.angles[0] = 0.0f;
    object.angles[1] = 180.0f;
    object.angles[2] = 0.0f;
}

// Adds `perUnit` for a unit on the field now and for each appearance still to
// come.
void countStrength(int hull, float perUnit) {
    if (objectShown(hull)) world.enemyStrengthTotal += perUnit;
    // Example: a shown hull with revive 2 and perUnit 8 adds 8 + 2 x 8 = 24 to the total.
    world.enemyStrengthTotal += perUnit * float(world.units[hull].revive);
}

// A hull still showing its damaged look from an earlier level gets its intact
// look back: the damaged list lies after the intact one in the stream.
void restoreIntactLook(int hull, int part) {
    SceneObject& object = world.objects[hull];
    // The part swaps together with its hull, so a tank's turret or an APC's part never keeps the
    // other look.
    if (object.backupShape < object.shape) {
        swapShapes(object);
        swapShapes(world.objects[part]);
    }
}

// Every unit starts in state 1 with one hit point; the per-type set-ups that follow override these
// for their own units, so this must run first.
void resetUnitRecords() {
    for (UnitControl& unit : world.units) {
        unit.state = 1;
        unit.fireRequest = 0;
        unit.hitPoints = 1;
        unit.turnRate = 0.0f;
        unit.turnCommand = 0.0f;
        unit.pitchRate = 0.0f;
        unit.pitchCommand = 0.0f;
        unit.climbRate = 0.0f;
        unit.climbCommand = 0.0f;
    }
}

void resetPartAngles() {
    for (int n = 23; n <= 34; ++n) world.objects[n].angles[0] = 0.0f;  // barge ramps
    for (int n = 67; n <= 72; ++n) world.objects[n].angles[0] = 0.0f;
    for (int n = 109; n <= 111; ++n) world.objects[n].angles[0] = 0.0f;
    for (int n = 43; n <= 48; ++n) world.objects[n].angles[1] = 0.0f;  // turrets
    for (int n = 49; n <= 54; ++n) world.objects[n].angles[0] = 0.0f;  // gun mounts
}

void resetLevelFlow() {
    // A shield of 100 is also the shield bar's width; gameState 3 is what gameRunning tests for,
    // and the 150-pass countdown is what advanceLevelFlow runs down after a win or loss.
    world.shield = 100;
    world.enemyStrengthTotal = 0.0f;
    world.blastCentre = 0;
    world.dropToggle = 0;
    world.gameState = 3;
    // Weapon 2 gets 15 rounds each level, the same full load that selectedAmmoFull reports.
    world.weapon2Ammo = 15;
    world.endCountdown = 150;
    world.levelEnded = 0;
    world.hitFlash = 0;
}

// True when another barge's base x lies closer than 400 to x.
bool bargeTooClose(int barge, float x) {
    // All twelve barges are compared, including ones not yet placed in this pass, which still hold
    // their x from before.
    for (int other = 11; other <= 22; ++other)
        if (other != barge && std::fabs(world.objects[other].basePosition[0] - x) < 400.0f) return true;
    return false;
}

void placeBarges() {
    for (int barge = 11; barge <= 22; ++barge) {
        SceneObject& object = world.objects[barge];
        UnitControl& unit = world.units[barge];
        // Objects 23-34 are shown exactly when their barge 11-22 is.
        showObject(barge + 12, objectShown(barge));
        object.angles[1] = 180.0f;
        // The z position and the stop line each take one draw per barge, before the x search;
        // every retry of the x search takes another draw, so later placements depend on how many
        // retries were needed.
        object.basePosition[2] = float((drawRandom() >> 3) - 13000);
        unit.stopLine = float((drawRandom() >> 5) - 7500);
        unit.speed = 30.0f;
        // 12 barges 400 apart always fit into the 16384 candidates, so the
        // search ends.
        float x;
        do x = float((drawRandom() >> 1) - 8192);
        while (bargeTooClose(barge, x));
        object.basePosition[0] = x;
    }
    // Only the six soldier-carrying barges add to the enemy strength, 8 each; barges 17-22 are
    // placed but not counted.
    for (int barge = 11; barge <= 16; ++barge) countStrength(barge, 8.0f);
}

void setUpTanks() {
    for (int tank = 37; tank <= 42; ++tank) {
        const bool shown = objectShown(tank);
        // The three parts at +6, +12 and +18 (for tank 37: 43, 49 and 55) follow the hull's
        // visibility.
        for (int part : {tank + 6, tank + 12, tank + 18}) showObject(part, shown);
        countStrength(tank, 5.0f);
        SceneObject& object = world.objects[tank];
        UnitControl& unit = world.units[tank];
        object.basePosition[1] = 40.0f;
        faceTheBeach(object);
        unit.maxSpeed = 20.0f;
        unit.speed = 0.0f;
        // State 0 and speed 0 leave the tank standing; maxSpeed is its limit once it moves.
        unit.state = 0;
        restoreIntactLook(tank, tank + 6);
    }
}

void setUpApcs() {
    for (int apc = 61; apc <= 63; ++apc) {
        UnitControl& unit = world.units[apc];
        if (objectShown(apc)) {
            showObject(apc + 6, true);
            unit.hitPoints = 1;
        } else {
            showObject(apc + 6, false);
        }
        countStrength(apc, 6.0f);
        SceneObject& object = world.objects[apc];
        object.basePosition[1] = 40.0f;
        faceTheBeach(object);
        unit.maxSpeed = 20.0f;
        unit.speed = 0.0f;
        unit.state = 0;
        restoreIntactLook(apc, apc + 6);
    }
    // Units 64-66 are hidden and given no hit points on every level.
    for (int n = 64; n <= 66; ++n) {
        showObject(n, false);
        world.units[n].hitPoints = 0;
        world.units[n].state = 0;
    }
}

void placeJets() {
    for (int jet = 76; jet <= 87; ++jet) {
        SceneObject& object = world.objects[jet];
        UnitControl& unit = world.units[jet];
        object.basePosition[0] = float((drawRandom() >> 1) - 8192);
        object.basePosition[1] = float((drawRandom() >> 3) + 2000);
        object.basePosition[2] = float(drawRandom() - 65000);
        faceTheBeach(object);
        // Example: a draw of 8192 gives 8192 >> 10 = 8, so a speed of 168.
        unit.speed = float((drawRandom() >> 10) + 160);
        unit.hitPoints = 4;
        unit.ammo = 2;
        unit.state = 1;
        countStrength(jet, 10.0f);
    }
}

void placeAttackHelicopters() {
    for (int heli = 88; heli <= 93; ++heli) {
        SceneObject& object = world.objects[heli];
        UnitControl& unit = world.units[heli];
        object.basePosition[0] = float((drawRandom() >> 1) - 8192);
        // Example: a draw of 3200 gives 100 + 1500 = 1600 as the height.
        object.basePosition[1] = float((drawRandom() >> 5) + 1500);
        object.basePosition[2] = float(drawRandom() - 65000);
        faceTheBeach(object);
        unit.maxSpeed = 140.0f;
        unit.acceleration = 0.0f;
        unit.speed = 140.0f;
        unit.hitPoints = 8;
        unit.ammo = 12;
        unit.state = 1;
        const bool shown = objectShown(heli);
        // Rotor (+6) and the part at +12 follow the helicopter's visibility; the rotor's spin rate
        // is set even when it is hidden.
        showObject(heli + 6, shown);
        showObject(heli + 12, shown);
        countStrength(heli, 10.0f);
        world.objects[heli + 6].angleRates[1] = 55.0f;  // rotor
    }
}

void placeTroopHelicopters() {
    for (int heli = 106; heli <= 108; ++heli) {
        SceneObject& object = world.objects[heli];
        UnitControl& unit = world.units[heli];
        // The 1.5 makes the product a double, which is then stored as a float.
        object.basePosition[0] = float((drawRandom() - 16384) * 1.5);
        object.basePosition[1] = float((drawRandom() >> 6) + 2500);
        object.basePosition[2] = float((drawRandom() >> 1) - 40000);
        faceTheBeach(object);
        unit.target[0] = 99999.0f;  // no landing place chosen yet
        unit.maxSpeed = 140.0f;
        unit.acceleration = 0.0f;
        unit.speed = 140.0f;
        unit.hitPoints = 12;
        unit.state = 1;
        const bool shown = objectShown(heli);
        // The parts at +3, +6 and +9 follow the helicopter; rotor +6 spins at 25 against the
        // attack helicopters' 55.
        for (int part : {heli + 3, heli + 6, heli + 9}) showObject(part, shown);
        countStrength(heli, 6.0f);
        world.objects[heli + 6].angleRates[1] = 25.0f;  // rotor
    }
}

// Bombers take two draws each (x, then z) and add nothing to the enemy strength; their heights
// come from the table, not from a draw.
void placeBombers() {
    static constexpr float kAltitudes[3] = {6000.0f, 7500.0f, 9000.0f};
    for (int bomber = 73; bomber <= 75; ++bomber) {
        SceneObject& object = world.objects[bomber];
        UnitControl& unit = world.units[bomber];
        object.basePosition[0] = float((drawRandom() >> 1) - 8192);
        object.basePosition[2] = float(drawRandom() - 63000);
        faceTheBeach(object);
        unit.speed = 160.0f;
        unit.acceleration = 0.0f;
        unit.hitPoints = 8;
        unit.state = 1;
        // Bomber 73 flies at 6000, 74 at 7500 and 75 at 9000.
        object.basePosition[1] = kAltitudes[bomber - 73];
    }
}

// Unit 207 starts in state 0 with its objects 207-213 hidden, and it adds nothing to the enemy
// strength.
void setUpTransport() {
    for (int n = 207; n <= 211; ++n) showObject(n, false);
    UnitControl& transport = world.units[207];
    transport.state = 0;
    transport.speed = 140.0f;
    transport.hitPoints = 8;
    showObject(212, false);
    showObject(213, false);
    showObject(139, true);  // the soldiers' template
}

// Soldiers 0-47 ride barges 11-16, eight each, in two files of four along the
// barge; the rest (APC and helicopter troops) wait off board.
void seatSoldiers() {
    static constexpr float kSeatX[kSoldiersPerBarge] = {-80, -80, -80, -80, 80, 80, 80, 80};
    static constexpr float kSeatZ[kSoldiersPerBarge] = {-200, 0, 200, 400, -200, 0, 200, 400};
    for (int n = 0; n < kSoldiersOnBarges; ++n) {
        const int barge = 11 + n / kSoldiersPerBarge;
        PoolItem& soldier = world.soldierPool.items[n];
        // A soldier rides only if its barge is shown; positions are set for every seat regardless.
        soldier.active = objectShown(barge) ? 1 : 0;
        soldier.position[1] = 40.0f;
        world.soldierStates[n].state = 1;
        world.soldierStates[n].nextState = 6;
    }
    // Neighbouring soldiers do not animate in step.
    for (int k = 0; k < kSoldierCount; ++k) world.textures[kFirstSoldierTexture + k].frame = uint16_t(k % 12);
    for (int n = 0; n < kSoldiersOnBarges; ++n) {
        const SceneObject& barge = world.objects[11 + n / kSoldiersPerBarge];
        PoolItem& soldier = world.soldierPool.items[n];
        // Example: soldier 13 sits on barge 12 in seat 5, at x + 80 and z + 0 from the barge's
        // base.
        soldier.position[0] = barge.basePosition[0] + kSeatX[n % kSoldiersPerBarge];
        soldier.position[2] = barge.basePosition[2] + kSeatZ[n % kSoldiersPerBarge];
    }
    // Soldiers 48-65 wait inactive in state 60 and 66-83 in state 61, eighteen each.
    for (int n = 48; n <= 65; ++n) {
        world.soldierPool.items[n].active = 0;
        world.soldierStates[n].state = 60;
    }
    for (int n = 66; n <= 83; ++n) {
        world.soldierPool.items[n].active = 0;
        world.soldierStates[n].state = 61;
    }
}

}  // namespace

// The order matters: the unit records are reset before each type overrides them, the barges are
// placed before the soldiers are seated on them, and the strength total is complete before it is
// copied.
void setUpLevel() {
    resetUnitRecords();
    resetPartAngles();
    for (int n = 118; n <= 138; ++n) showObject(n, false);  // shadows
    resetLevelFlow();
    placeBarges();
    setUpTanks();
    setUpApcs();
    placeJets();
    placeAttackHelicopters();
    placeTroopHelicopters();
    placeBombers();
    setUpTransport();
    seatSoldiers();
    // With nothing counted the strength is 0, below 1, so advanceLevelFlow treats the level as won
    // from the first frame.
    world.enemyStrength = world.enemyStrengthTotal;
}
