// The air war through the whole game: hand-made levels on the smallest data
// set, played by the headless runner and read back from state dumps.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/player/player_game.h"

namespace {

// Defines objects first..last (stepping from the current object `first`)
// with "Visible" 1 for those in `shown`, 0 for the rest.
std::string defineFrom(const char* kind, int first, int last, std::vector<int> shown = {}) {
    std::string out = std::string("Object ") + kind + "\n";
    for (int n = first; n <= last; ++n) {
        if (n > first) out += "ObjectInc\n";
        const bool on = std::find(shown.begin(), shown.end(), n) != shown.end();
        out += on ? "Visible 1\n" : "Visible 0\n";
    }
    return out;
}

std::vector<int> everyNth(int step, int last) {
    std::vector<int> out;
    for (int pass = step; pass <= last; pass += step) out.push_back(pass);
    return out;
}

// Troop helicopter 106 with its door, rotor, fourth part and shadow, and the
// soldiers' template, beside the usual barge.
std::string troopHelicopterLevel() {
    return defineFrom("Barge", 11, 11, {11}) + defineFrom("Helicopter2", 106, 139, {106}) + "End\n";
}

TEST(AirWarGame, ATroopHelicopterLandsItsSoldiersOnTheBeachAndLeaves) {
    PlayerGame game("1 0 0 0 0", troopHelicopterLevel());
    const int passes = 1800, step = 3;
    ASSERT_EQ(game.play(passes, "", everyNth(step, passes)).status, 0);
    std::vector<int> states;
    int landedAt = -1, soldiersOut = 0;
    float landingY = 0;
    for (int pass = step; pass <= passes; pass += step) {
        const Dump d = game.dump(pass);
        const int state = int(d.unit(106)["state"].num());
        if (d.object(106)["visible"].num() != 1) {
            if (states.empty() || states.back() != -1) states.push_back(-1);  // gone
            continue;
        }
        if (states.empty() || states.back() != state) states.push_back(state);
        if (state == 11) {
            if (landedAt < 0) {
                landedAt = pass;
                landingY = float(d.object(106)["basePosition"][1].num());
                // On its landing place, the door open.
                EXPECT_EQ(d.object(109)["angles"][0].num(), 36);
                const double dx = d.unit(106)["target"][0].num() - d.object(106)["basePosition"][0].num();
                const double dz = d.unit(106)["target"][2].num() - d.object(106)["basePosition"][2].num();
                EXPECT_LT(std::hypot(dx, dz), 400.0);
                EXPECT_EQ(d.object(136)["visible"].num(), 1);  // its shadow on the sand
            }
            // The six soldiers it carries jump out while it waits.
            int out = 0;
            for (int s = 66; s <= 71; ++s) out += d.soldier(s)["active"].num() == 1 ? 1 : 0;
            soldiersOut = std::max(soldiersOut, out);
        }
    }
    EXPECT_EQ(states, (std::vector<int>{1, 8, 9, 10, 11, 12, 13, 14, 15, -1}));
    ASSERT_GT(landedAt, 0);
    EXPECT_EQ(landingY, 338.0f);  // over the flat sand at height 0
    EXPECT_EQ(soldiersOut, 6);
    const Dump last = game.dump(passes);
    for (int part : {106, 109, 112, 115, 136}) EXPECT_EQ(last.object(part)["visible"].num(), 0) << part;
    EXPECT_LT(last.object(106)["basePosition"][2].num(), -30000.0);
    // The soldiers stay on the beach.
    for (int s = 66; s <= 71; ++s) {
        EXPECT_GT(last.soldier(s)["position"][2].num(), -2000.0) << s;
    }
}

// The transport 207-211 and the drops 212-213, the first pass at once.
std::string transportLevel() {
    return defineFrom("Barge", 11, 11, {11}) + defineFrom("C130", 207, 213) + "Object C130\nDelay 1\nEnd\n";
}

TEST(AirWarGame, TheTransportDropsACrateThatFallsTenAPassToTheSand) {
    PlayerGame game("1 0 0 0 0", transportLevel());
    // A first look every 20 passes finds the release; a second run of the
    // same game looks at every pass from there on.
    const int passes = 1500;
    ASSERT_EQ(game.play(passes, "", everyNth(20, passes)).status, 0);
    int window = -1;
    for (int pass = 20; pass <= passes && window < 0; pass += 20)
        if (game.dump(pass).object(212)["visible"].num() == 1) window = pass - 20;
    ASSERT_GT(window, 0);
    std::vector<int> fine;
    for (int pass = window + 1; pass <= std::min(passes, window + 700); ++pass) fine.push_back(pass);
    ASSERT_EQ(game.play(passes, "", fine).status, 0);

    int releasedAt = -1, goneAt = -1, planeGoneAt = -1;
    double releaseY = 0;
    for (int pass : fine) {
        const Dump d = game.dump(pass);
        if (releasedAt < 0) {
            if (d.object(212)["visible"].num() != 1) continue;
            releasedAt = pass;
            releaseY = d.object(212)["basePosition"][1].num();
            EXPECT_EQ(d.object(212)["angles"][0].num(), 75);
            EXPECT_EQ(d.world("dropToggle"), 1);
            EXPECT_EQ(d.unit(207)["state"].num(), 3);
            // Released where the plane is.
            EXPECT_EQ(releaseY, d.object(207)["basePosition"][1].num());
            continue;
        }
        // The pass ends 30000 out and the next one starts at once.
        if (planeGoneAt < 0 && d.unit(207)["state"].num() != 3) planeGoneAt = pass;
        if (d.object(212)["visible"].num() != 1) {
            goneAt = pass;
            break;
        }
        EXPECT_EQ(d.object(212)["basePosition"][1].num(), releaseY - 10.0 * (pass - releasedAt)) << pass;
        EXPECT_EQ(d.object(213)["visible"].num(), 0);
    }
    ASSERT_GT(releasedAt, 0);
    EXPECT_GE(releaseY, 4000.0);
    EXPECT_LT(releaseY, 6048.0);
    // Shown while the crate, 500 below the canopy, is above the sand.
    const int fall = int(std::floor((releaseY - 500.0) / 10.0)) + 1;
    EXPECT_EQ(goneAt - releasedAt, fall);
    EXPECT_GT(planeGoneAt, releasedAt + 200);  // the plane flew on out of the area
    EXPECT_EQ(game.dump(goneAt).world("score"), 0);
}

// One jet, one bomber and one attack helicopter, all keen to attack.
std::string attackLevel() {
    return "Aggression 11 215 0 -1\n" + defineFrom("Barge", 11, 11, {11}) + defineFrom("Bomber", 73, 100, {73, 76, 88}) +
           "End\n";
}

TEST(AirWarGame, JetsBombersAndHelicoptersComeInToAttack) {
    PlayerGame game("1 0 0 0 0", attackLevel());
    const int passes = 3000, step = 4;
    ASSERT_EQ(game.play(passes, "", everyNth(step, passes)).status, 0);
    bool seen[3][16] = {};
    const int units[3] = {76, 73, 88};
    double lowest[3] = {1e9, 1e9, 1e9};
    bool hovered = false;
    for (int pass = step; pass <= passes; pass += step) {
        const Dump d = game.dump(pass);
        for (int k = 0; k < 3; ++k) {
            if (d.object(units[k])["visible"].num() != 1) continue;
            const int state = int(d.unit(units[k])["state"].num());
            if (state >= 0 && state < 16) seen[k][state] = true;
            lowest[k] = std::min(lowest[k], d.object(units[k])["basePosition"][1].num());
        }
        if (d.unit(88)["state"].num() == 11 && d.unit(88)["speed"].num() == 0) hovered = true;
    }
    // The jet came back to the battle area and attacked, diving or bombing.
    EXPECT_TRUE(seen[0][2] && seen[0][3]);
    EXPECT_TRUE(seen[0][8]);
    EXPECT_TRUE(seen[0][9] || seen[0][11]);
    EXPECT_GT(lowest[0], 1000.0);
    // The bomber made a run and dropped its stick.
    EXPECT_TRUE(seen[1][3] && seen[1][4] && seen[1][5]);
    EXPECT_EQ(lowest[1], 6000.0);
    // The helicopter came to a hover and fired a burst.
    EXPECT_TRUE(hovered);
    EXPECT_TRUE(seen[2][12]);
    EXPECT_GT(lowest[2], 500.0);
}

}  // namespace
