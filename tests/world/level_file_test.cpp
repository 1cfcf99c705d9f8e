// Level files: names, unit kinds and slot commands, ammunition, clock,
// aggression and air support, and what each level clears first.
#include <gtest/gtest.h>

#include "game/shell/world_state.h"
#include "game/world/world_data.h"
#include "tests/world/world_fixture.h"

// The expected names follow one rule: up to 60 the number is printed two digits wide, 0 included,
// and past 60 it becomes 51 plus the level's last digit, so 61 gives 52, 70 gives 51 and 79 gives
// 60.
TEST(LevelFileName, LevelsPastSixtyCycleThroughFiftyOneToSixty) {
    struct Case {
        int level;
        const char* name;
    };
    const Case cases[] = {{1, "Level_01"}, {7, "Level_07"},  {9, "Level_09"},  {10, "Level_10"}, {12, "Level_12"},
                          {60, "Level_60"}, {61, "Level_52"}, {70, "Level_51"}, {79, "Level_60"}, {0, "Level_00"}};
    for (const Case& c : cases) {
        // The longest expected name, "Level_60", needs nine bytes with its terminator; 32 leaves
        // room to spare.
        char name[32];
        levelFileName(c.level, name);
        EXPECT_STREQ(name, c.name) << c.level;
    }
}

// "Object <kind>" selects that kind's first slot and each "ObjectInc" moves one slot on: Tank
// starts at 37, so two steps reach 39, and Helicopter2's 106 plus one step gives 107.
TEST_F(WorldData, KindsSelectFirstSlotsAndObjectIncStepsOn) {
    expectLoaded(loadLevelText(7,
                               "Object Tank ObjectInc ObjectInc Visible 1 Rotate 1 2 3 Translate 4 5 6\n"
                               "Object Barge Visible 0 Object C130 Revive 2 Delay 300\n"
                               "Object Helicopter2 ObjectInc Visible 1 Revive 1\n"
                               "End"));
    const SceneObject& tank = world.objects[39];
    EXPECT_EQ(tank.visible, 1);
    EXPECT_EQ(tank.angles[2], 3.0f);
    // "Translate" sets both the base position and the current position.
    EXPECT_EQ(tank.basePosition[0], 4.0f);
    EXPECT_EQ(tank.position[2], 6.0f);
    EXPECT_EQ(world.objects[11].visible, 0);
    // C130 has no object slot commands here; its "Revive" and "Delay" land in the unit record at
    // its first slot, 207, and "Delay" fills the countdown with the same 300.
    EXPECT_EQ(world.units[207].revive, 2);
    EXPECT_EQ(world.units[207].delay, 300);
    EXPECT_EQ(world.units[207].delayCount, 300);
    EXPECT_EQ(world.objects[107].visible, 1);
    EXPECT_EQ(world.units[107].revive, 1);

    // First slot of each unit kind, checked by loading a level that names only that kind.
    const struct {
        const char* kind;
        int object;
    } kinds[] = {{"Barge", 11}, {"Tank", 37},    {"Turret", 43},      {"TMount", 49},       {"TGun", 55},
                 {"APC", 61},   {"ARamp", 67},   {"Bomber", 73},      {"Jet", 76},          {"Helicopter1", 88},
                 {"Helicopter2", 106}, {"C130", 207}};
    for (const auto& k : kinds) {
        expectLoaded(loadLevelText(8, std::string("Object ") + k.kind + " Revive 9 End"));
        EXPECT_EQ(world.units[k.object].revive, 9) << k.kind;
    }
}

// With no "Object" yet, the current slot is 0.
TEST_F(WorldData, SlotCommandsBeforeAnyObjectAddressObjectZero) {
    expectLoaded(loadLevelText(2, "Revive 4 Delay 12 End"));
    EXPECT_EQ(world.units[0].revive, 4);
    EXPECT_EQ(world.units[0].delay, 12);
    EXPECT_EQ(world.units[0].delayCount, 12);
}

// "Ammo" sets each count, its maximum as a real, and the gun's cap from the first number; the four
// "Aggression" numbers are not stored as read, and a nonzero "Artillery" makes air support ready.
TEST_F(WorldData, LevelValuesAndWhatEachLevelClears) {
    expectLoaded(loadLevelText(5, "Ammo 500 20 6 Time 240 Aggression 1 2 3 -400 Artillery 5 "
                                  "Object Jet Revive 3 Delay 90 End"));
    EXPECT_EQ(world.gunAmmo, 500);
    EXPECT_EQ(world.weapon1Ammo, 20);
    EXPECT_EQ(world.missiles, 6);
    EXPECT_EQ(world.gunAmmoMax, 500.0f);
    EXPECT_EQ(world.weapon1AmmoMax, 20.0f);
    EXPECT_EQ(world.missilesMax, 6.0f);
    EXPECT_EQ(world.gunAmmoCap, 500);
    EXPECT_EQ(world.levelTimer, 240);
    EXPECT_EQ(world.aggression[0], 501);
    EXPECT_EQ(world.aggression[1], 42);
    EXPECT_EQ(world.aggression[2], 53);
    EXPECT_EQ(world.aggression[3], -80);
    EXPECT_EQ(world.airSupportReady, 1);

    // The next level clears revive, delay, the countdown and air support, and
    // keeps what it does not mention.
    world.airSupportTimer = 77;
    // Jet's slot 76 was set by level 5 and is cleared; Bomber's first slot, 73, takes the new
    // delay.
    expectLoaded(loadLevelText(6, "Artillery 0 Object Bomber Delay 5 End"));
    EXPECT_EQ(world.units[76].revive, 0);
    EXPECT_EQ(world.units[76].delay, 0);
    EXPECT_EQ(world.units[76].delayCount, 0);
    EXPECT_EQ(world.units[73].delay, 5);
    EXPECT_EQ(world.airSupportReady, 0);
    EXPECT_EQ(world.airSupportTimer, 0);
    EXPECT_EQ(world.gunAmmo, 500);
    EXPECT_EQ(world.levelTimer, 240);
    EXPECT_EQ(world.aggression[3], -80);

    // A malformed number keeps the value in place; the reader stops in front
    // of it, so the following numbers fail too and the rest is skipped.
    expectLoaded(loadLevelText(6, "Ammo 300 x 2 End"));
    EXPECT_EQ(world.gunAmmo, 300);
    EXPECT_EQ(world.weapon1Ammo, 20);
    EXPECT_EQ(world.missiles, 6);
    EXPECT_EQ(world.gunAmmoCap, 300);

    expectLoaded(loadLevelText(6, "Artillery 1 End"));
    EXPECT_EQ(world.airSupportReady, 1);
    // A level with no "Artillery" leaves air support not ready.
    expectLoaded(loadLevelText(6, "End"));
    EXPECT_EQ(world.airSupportReady, 0);
}
