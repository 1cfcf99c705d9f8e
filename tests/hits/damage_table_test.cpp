// What each hit books, unit kind by unit kind and projectile by projectile:
// score, enemy strength, the unit's state and hit points, whether it is
// still shown and whether the projectile is spent.
#include <string>

#include "game/combat/collisions.h"
#include "tests/hits/hits_fixture.h"

namespace {

// Each kind goes to its own hit test in fireAt: a light or heavy shell, the player's missile
// object, or an enemy ordnance object.
enum class By { kShell, kHeavyShell, kMissile, kOrdnance };

// Each row sets up one unit: its index, the part aimed at (-1 means no part) and its starting hit
// points and state. It then lists the expected score, the change to enemyStrength from 100, the
// new state and hit points, and whether the unit is still shown.
struct Row {
    const char* label;
    By by;
    int target, part, hitPoints, state;
    int score;
    float strength;
    int newState, newHitPoints;
    bool shown;
};

// Only these indices count as aircraft. The table places them at y = 1000 and every other unit at
// y = 100.
bool isAircraft(int k) { return (k >= 73 && k <= 93) || (k >= 106 && k <= 108) || k == 207; }

// Fires at part `part` of a target at (0, y, 0) from z = 300 along -z; the
// projectile ends its move at z = -100. Returns whether it is still live.
bool fireAt(By by, int part, float y) {
    // Part i's square is centred at x = 50 * i in the fixture shape, so x picks the part hit. Part
    // -1 aims at x = 0, the centre of part 0.
    const float x = 50.0f * float(part < 0 ? 0 : part);
    const float origin[3] = {x, y, 300.0f};
    const float direction[3] = {0.0f, 0.0f, -1.0f};
    // Shells and the missile move along -z from z = 300 (missile from 180) to z = -100, crossing
    // the z = 0 plane of the squares. Ordnance gets no path, only a place.
    switch (by) {
        case By::kShell:
        case By::kHeavyShell: {
            PoolItem shell;
            shell.active = 1;
            shell.position[0] = x;
            shell.position[1] = y;
            shell.position[2] = -100.0f;
            shell.velocity[2] = -400.0f;
            if (by == By::kShell) hitTestShell(shell, origin, direction);
            else hitTestHeavyShell(shell, origin, direction);
            // A hit that spends a shell clears active, so 1 means the shell flies on.
            return shell.active == 1;
        }
        case By::kMissile: {
            SceneObject& missile = world.objects[161];
            missile.visible = 1;
            missile.basePosition[0] = x;
            missile.basePosition[1] = y;
            missile.basePosition[2] = -100.0f;
            const float from[3] = {x, y, 180.0f};
            // The missile is object 161, and its visible flag doubles as its liveness.
            hitTestPlayerMissile(161, from, direction);
            return missile.visible == 1;
        }
        case By::kOrdnance: {
            SceneObject& bomb = world.objects[175];
            bomb.visible = 1;
            bomb.basePosition[0] = 0.0f;
            bomb.basePosition[1] = y;
            bomb.basePosition[2] = 50.0f;
            // The bomb, object 175, sits at x = 0 and z = 50 whatever the part, so ordnance rows
            // use part -1.
            hitTestEnemyOrdnance(175);
            return bomb.visible == 1;
        }
    }
    // A value outside the four kinds counts as still live.
    return true;
}

}  // namespace

// Worked row "shell: jet part 0": jet 76 with 1 hit point in state 5 ends with score 10 and
// enemyStrength 100 - 10 = 90. Its state and hit points stay 5 and 1, and it is hidden.
TEST_F(Hits, EveryHitBooksItsScoreAndStrengthOnce) {
    const Row rows[] = {
        {"shell: troop helicopter part 2 at 1 hit point", By::kShell, 106, 2, 1, 5, 2, 0, 16, 0, true},
        {"shell: troop helicopter part 1 at 0 hit points", By::kShell, 106, 1, 0, 5, 0, 0, 5, 0, true},
        {"shell: troop helicopter part 0", By::kShell, 106, 0, 3, 5, 2, 0, 5, 0, false},
        {"shell: helicopter part 0", By::kShell, 88, 0, 2, 5, 0, 0, 13, 0, true},
        {"shell: helicopter part 2", By::kShell, 88, 2, 2, 5, 0, 0, 5, 1, true},
        {"shell: bomber part 1", By::kShell, 73, 1, 2, 5, 0, 0, 6, 0, true},
        {"shell: jet part 2", By::kShell, 76, 2, 1, 5, 0, 0, 14, 0, true},
        {"shell: jet part 1 at 3 hit points", By::kShell, 76, 1, 3, 5, 0, 0, 5, 1, true},
        {"shell: jet part 0", By::kShell, 76, 0, 1, 5, 10, -10, 5, 1, false},
        {"shell: transport part 0", By::kShell, 207, 0, 2, 1, 0, 0, 4, 0, true},
        {"shell: tank", By::kShell, 37, 0, 1, 5, 0, 0, 5, 1, true},
        {"shell: APC", By::kShell, 61, 1, 1, 5, 0, 0, 5, 1, true},
        {"heavy: troop helicopter", By::kHeavyShell, 106, 1, 3, 5, 2, 0, 5, 0, false},
        {"heavy: helicopter", By::kHeavyShell, 88, 2, 2, 5, 10, -10, 5, 2, false},
        {"heavy: bomber", By::kHeavyShell, 73, 0, 2, 5, 5, 0, 5, 2, false},
        {"heavy: jet", By::kHeavyShell, 76, 1, 1, 5, 10, -10, 5, 1, false},
        {"heavy: transport", By::kHeavyShell, 207, 2, 2, 1, -10, 0, 1, 0, false},
        {"heavy: barge", By::kHeavyShell, 11, 1, 1, 4, 2, 0, 0, 1, false},
        {"heavy: tank part 1", By::kHeavyShell, 37, 1, 1, 5, 5, -5, 20, 1, true},
        {"heavy: tank still riding its barge", By::kHeavyShell, 37, 1, 1, 1, 5, -5, 20, 1, false},
        {"heavy: wrecked tank", By::kHeavyShell, 37, 0, 1, 20, 0, 0, 20, 1, true},
        {"heavy: APC", By::kHeavyShell, 61, 0, 1, 5, 2, 0, 20, 0, true},
        {"heavy: wrecked APC", By::kHeavyShell, 61, 0, 0, 20, 0, 0, 20, 0, true},
        {"missile: bomber", By::kMissile, 73, -1, 2, 5, 5, 0, 5, 2, false},
        {"missile: jet", By::kMissile, 76, -1, 1, 5, 10, -10, 5, 1, false},
        {"missile: helicopter", By::kMissile, 88, -1, 2, 5, 10, -10, 5, 2, false},
        {"missile: troop helicopter", By::kMissile, 106, -1, 3, 5, 2, 0, 5, 0, false},
        {"missile: transport", By::kMissile, 207, -1, 2, 1, -10, 0, 1, 0, false},
        {"missile: tank part 0", By::kMissile, 37, 0, 1, 5, 5, -5, 20, 1, true},
        {"missile: APC", By::kMissile, 61, 2, 1, 5, 2, 0, 20, 0, true},
        {"missile: stopped APC", By::kMissile, 61, 2, 0, 9, 0, 0, 20, 0, true},
        {"ordnance: tank", By::kOrdnance, 37, -1, 1, 5, 5, -5, 20, 1, true},
        {"ordnance: wrecked tank", By::kOrdnance, 37, -1, 1, 20, 0, 0, 20, 1, true},
        {"ordnance: APC", By::kOrdnance, 61, -1, 1, 5, 0, 0, 20, 0, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.label);
        // SetUp is called again for each row, so every row starts from the fixture's state instead
        // of the previous row's hits.
        SetUp();
        const float y = isAircraft(r.target) ? 1000.0f : 100.0f;
        putUnit(r.target, 0.0f, y, 0.0f, r.hitPoints, r.state);
        // Every row expects the projectile to be spent by its hit.
        EXPECT_FALSE(fireAt(r.by, r.part, y)) << "the projectile is spent";
        EXPECT_EQ(world.score, r.score);
        EXPECT_EQ(world.enemyStrength, 100.0f + r.strength);
        EXPECT_EQ(world.units[r.target].state, r.newState);
        EXPECT_EQ(world.units[r.target].hitPoints, r.newHitPoints);
        EXPECT_EQ(world.objects[r.target].visible == 1, r.shown);
        // The shield stays at 100 in every row, so no projectile also reaches the emplacement.
        EXPECT_EQ(world.shield, 100);
    }
}

TEST_F(Hits, HiddenUnitsAreNeverHit) {
    // A hidden slot keeps its last place: shells and ordnance pass through it.
    for (const By by : {By::kShell, By::kHeavyShell, By::kMissile, By::kOrdnance}) {
        // Each kind starts from a fresh fixture. The tank (37) and APC (61) stand hidden at y =
        // 100 and the aircraft at y = 1000.
        SetUp();
        for (int k : {37, 61, 76, 88, 106, 207}) {
            putUnit(k, 0.0f, k == 37 || k == 61 ? 100.0f : 1000.0f, 0.0f, 1, 5);
            world.objects[k].visible = 0;
        }
        // True means the projectile went through every hidden square untouched.
        EXPECT_TRUE(fireAt(by, 0, 100.0f));
        // Ordnance up there would hit the gun.
        if (by != By::kOrdnance) {
            EXPECT_TRUE(fireAt(by, 0, 1000.0f));
        }
        // Nothing is booked: no score, no strength change, and the tank's state stays 5.
        EXPECT_EQ(world.score, 0);
        EXPECT_EQ(world.enemyStrength, 100.0f);
        EXPECT_EQ(world.units[37].state, 5);
    }
}

TEST_F(Hits, ShellsMissWhatTheyPassBeside) {
    // The jet's squares span y = 990 to 1010. The shell at y = 1020, aimed at x = 0, crosses their
    // plane outside every part.
    putUnit(76, 0.0f, 1000.0f, 0.0f, 1, 5);
    EXPECT_TRUE(fireAt(By::kShell, -1, 1020.0f));  // 20 above the squares
    EXPECT_EQ(world.units[76].state, 5);
}
