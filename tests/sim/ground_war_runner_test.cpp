// The ground war through the whole game: hand-made levels on the smallest
// data set, and the generated campaign's levels played for a while.
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "tests/player/player_game.h"

namespace {

// `count` lines of "ObjectInc".
std::string steps(int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += "ObjectInc\n";
    return out;
}

// Barge 17 (with its ramp 29) carrying tank 37 (with its turret, mount,
// barrel and shadow 118 defined), and a soldiers' barge 11 so that the level
// is not won at once.
std::string tankLandingLevel(bool bargeShown) {
    return "Object Barge\nVisible 1\n" + steps(6) + "Visible " + (bargeShown ? "1" : "0") + "\n" + steps(12) +
           "Visible 0\n" + "Object Tank\nVisible 1\n" + steps(81) + "Visible 0\n" +
           "Object Turret\nVisible 0\nObject TMount\nVisible 0\nObject TGun\nVisible 0\nEnd\n";
}

TEST(GroundWarGame, ABargeLandsItsTankOnTheSand) {
    PlayerGame game("1 0 0 0 0", tankLandingLevel(true));
    ASSERT_EQ(game.play(420, "", passesUpTo(420)).status, 0);

    int braking = 0, rampDown = 0, tankOff = 0;
    for (int pass = 1; pass <= 420; ++pass) {
        const Dump d = game.dump(pass);
        const int barge = int(d.unit(17)["state"].num());
        const int tank = int(d.unit(37)["state"].num());
        if (barge == 2 && !braking) braking = pass;
        if (barge == 4 && !rampDown) rampDown = pass;
        if (tank >= 4 && !tankOff) tankOff = pass;
        if (tank == 0) {
            // Aboard: it rides with the barge.
            EXPECT_EQ(d.object(37)["basePosition"][0].num(), d.object(17)["basePosition"][0].num()) << pass;
            EXPECT_EQ(d.object(37)["basePosition"][2].num(), d.object(17)["basePosition"][2].num()) << pass;
        }
        if (braking && pass == braking + 6) {
            // Six brake passes from speed 30: the ramp starts to fall, and the tank rolls.
            EXPECT_EQ(barge, 3);
            EXPECT_EQ(tank, 1);
        }
    }
    ASSERT_GT(braking, 0);
    EXPECT_EQ(rampDown, braking + 6 + 12);
    EXPECT_EQ(game.dump(rampDown).object(29)["angles"][0].num(), -80);
    // 30 passes rolling off, 10 down the ramp, 10 onto the sand.
    EXPECT_EQ(tankOff, braking + 6 + 50);
    const Dump landed = game.dump(tankOff);
    EXPECT_EQ(landed.object(118)["visible"].num(), 1);  // the shadow
    EXPECT_EQ(landed.unit(37)["speed"].num(), 20);
    for (int part : {37, 43, 49, 55}) EXPECT_EQ(landed.object(part)["visible"].num(), 1) << part;
    // Nothing was lost or booked.
    EXPECT_EQ(landed.world("enemyStrength"), 13);
    EXPECT_EQ(landed.world("score"), 0);
    // Driving up the beach, the tank sits on the ground.
    const Dump later = game.dump(420);
    EXPECT_GT(later.object(37)["basePosition"][2].num(), landed.object(37)["basePosition"][2].num());
    EXPECT_EQ(later.object(37)["basePosition"][1].num(), 0);
}

TEST(GroundWarGame, ATankWhoseBargeIsGoneIsLostAndBookedOnce) {
    PlayerGame game("1 0 0 0 0", tankLandingLevel(false));
    ASSERT_EQ(game.play(3, "", {1, 3}).status, 0);
    const Dump d = game.dump(1);
    for (int part : {37, 43, 49, 55}) EXPECT_EQ(d.object(part)["visible"].num(), 0) << part;
    EXPECT_EQ(d.unit(37)["state"].num(), 20);
    EXPECT_EQ(d.world("enemyStrength"), 8);  // 13 less the tank's 5
    EXPECT_EQ(d.world("score"), 5);          // shown as 50
    EXPECT_EQ(game.dump(3).world("score"), 5);
}

TEST(GroundWarGame, AJetWithThreeLivesAppearsAfterItsDelay) {
    PlayerGame game("1 0 0 0 0", std::string(kOneBargeLevel).insert(0, "Object Jet\nVisible 0\nRevive 3\nDelay 100\n"));
    ASSERT_EQ(game.play(100, "", {99, 100}).status, 0);
    EXPECT_EQ(game.dump(99).object(76)["visible"].num(), 0);
    const Dump d = game.dump(100);
    EXPECT_EQ(d.object(76)["visible"].num(), 1);
    EXPECT_EQ(d.unit(76)["revive"].num(), 2);
    EXPECT_EQ(d.unit(76)["delayCount"].num(), 100);
    EXPECT_LE(d.object(76)["basePosition"][2].num(), -32232);
}

// The generated campaign: each chosen level runs its passes without a fault
// (the sanitizer build stops on the first report). TIDEWALL_SOAK=full plays
// every level for 3000 passes.
TEST(GroundWarGame, GeneratedLevelsRunWithoutAFault) {
    if (!generatedDataPresent()) GTEST_SKIP() << "no generated data";
    const char* soak = std::getenv("TIDEWALL_SOAK");
    const bool full = soak && std::string(soak) == "full";
    std::vector<int> levels = {1, 12, 24, 36, 48, 60};
    if (full) {
        levels.clear();
        for (int level = 1; level <= 60; ++level) levels.push_back(level);
    }
    const int passes = full ? 3000 : 1200;
    for (int level : levels) {
        TempDir dir;
        linkGeneratedData(dir);
        writeFile(dir.file("TidewallIn"), std::to_string(level) + " 0 0 0 0");
        // Looking down at the beach, the gun swinging slowly to the left.
        writeFile(dir.file("input.txt"), "1 move 300 340\n");
        const RunResult run = runRunner({"--dir", dir.path(), "--frames", std::to_string(passes), "--input",
                                         dir.file("input.txt"), "--dump", std::to_string(passes) + ":" + dir.file("d.json")});
        ASSERT_EQ(run.status, 0) << "level " << level << "\n" << run.errors;
        const Dump d = readDump(dir.file("d.json"));
        // Every vehicle that left its barge is on the sand, not under it.
        for (int hull = 37; hull <= 63; ++hull) {
            if (hull > 42 && hull < 61) continue;
            if (!d.hasObject(hull) || d.object(hull)["visible"].num() != 1 || d.unit(hull)["state"].num() < 4) continue;
            EXPECT_GE(d.object(hull)["basePosition"][1].num(), 0) << "level " << level << " vehicle " << hull;
        }
    }
}

}  // namespace
