// The infantry through the whole game on the smallest data set (flat sand):
// barge soldiers file off and wade ashore, an APC's troops jump from its
// ramp, and soldiers that reach the wire stay there and shoot the shield
// away until the game ends.
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/player/player_game.h"

namespace {

std::string steps(int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += "ObjectInc\n";
    return out;
}

// Barge 11 with its soldiers, and barge 20 (its ramp 32 defined) carrying
// APC 61 with its rear ramp 67 and shadow 124 defined.
std::string apcLevel() {
    return "Object Barge\nVisible 1\n" + steps(9) + "Visible 1\n" + steps(12) + "Visible 0\n" +
           "Object APC\nVisible 1\n" + steps(6) + "Visible 0\n" + steps(57) + "Visible 0\nEnd\n";
}

std::vector<int> every(int step, int from, int to) {
    std::vector<int> out;
    for (int pass = from; pass <= to; pass += step) out.push_back(pass);
    return out;
}

double state(const Dump& d, int n) { return d.soldier(n)["state"].num(); }
double coordinate(const Dump& d, int n, int axis) { return d.soldier(n)["position"][size_t(axis)].num(); }

TEST(SoldierGame, BargeSoldiersFileOffWadeAshoreAndAdvance) {
    PlayerGame game("1 0 0 0 0", kOneBargeLevel);
    const std::vector<int> dumps = every(5, 5, 1200);
    ASSERT_EQ(game.play(1200, "", dumps).status, 0);
    std::vector<int> stage(8, 1);        // 1 aboard, 2 filing off, 3 wading, 5 on the sand
    std::vector<double> ashoreAt(8, 0);  // distance from the gun on reaching the sand
    double lastY[8] = {40, 40, 40, 40, 40, 40, 40, 40};
    for (int pass : dumps) {
        const Dump d = game.dump(pass);
        for (int n = 0; n < 8; ++n) {
            SCOPED_TRACE(::testing::Message() << "pass " << pass << " soldier " << n);
            const int s = int(state(d, n));
            const double y = coordinate(d, n, 1);
            ASSERT_EQ(d.soldier(n)["active"].num(), 1);
            const int now = s >= 5 ? 5 : s;
            // The stages come in order and never go back.
            ASSERT_GE(now, stage[n]);
            if (now == 3) {
                EXPECT_LE(y, lastY[n]);  // sinking into the surf
                EXPECT_GT(y, 0.0);
            }
            if (now == 5) {
                EXPECT_EQ(y, 0.0);  // on the flat sand
                if (stage[n] < 5) ashoreAt[n] = std::hypot(coordinate(d, n, 0), coordinate(d, n, 2));
            }
            if (now < 3) {
                EXPECT_EQ(y, 40.0);
            }
            stage[n] = now;
            lastY[n] = y;
        }
        // Nobody was lost: the eight soldiers still count.
        ASSERT_EQ(d.world("enemyStrength"), 8) << pass;
    }
    const Dump last = game.dump(1200);
    for (int n = 0; n < 8; ++n) {
        ASSERT_EQ(stage[n], 5) << n;
        EXPECT_LT(std::hypot(coordinate(last, n, 0), coordinate(last, n, 2)), ashoreAt[n] - 1000.0) << n;
    }
}

TEST(SoldierGame, APCTroopsJumpFromTheRampOnceItIsOpen) {
    PlayerGame game("1 0 0 0 0", apcLevel());
    // Find the ramp's opening roughly, then replay the same game pass by pass
    // around it (the game is deterministic).
    const std::vector<int> coarse = every(10, 10, 1200);
    ASSERT_EQ(game.play(1200, "", coarse).status, 0);
    int opened = 0;
    for (int pass : coarse)
        if (!opened && game.dump(pass).unit(61)["state"].num() == 20) opened = pass;
    ASSERT_GT(opened, 0);
    const std::vector<int> fine = every(1, opened - 10, opened + 60);
    ASSERT_EQ(game.play(opened + 60, "", fine).status, 0);
    int open = 0;
    for (int pass : fine) {
        const Dump d = game.dump(pass);
        if (d.unit(61)["state"].num() != 20) {
            for (int n = 48; n < 54; ++n) {
                EXPECT_EQ(state(d, n), 60) << pass;
                EXPECT_EQ(d.soldier(n)["active"].num(), 0) << pass;
            }
            continue;
        }
        if (!open) {
            open = pass;
            // Out in the pass the ramp opens, at the APC's back, 40 above it.
            for (int n = 48; n < 54; ++n) {
                EXPECT_EQ(state(d, n), 62) << n;
                EXPECT_EQ(d.soldier(n)["active"].num(), 1) << n;
                EXPECT_EQ(coordinate(d, n, 1), d.object(61)["basePosition"][1].num() + 40.0) << n;
            }
        }
    }
    ASSERT_GT(open, 0);
    // The six come down one after another: the last lands in the 55th pass
    // counted from the unloading one (38 passes for its timer to climb from
    // -220, then 17 to drop 40 units).
    const Dump down = game.dump(open + 53);
    for (int n = 48; n < 53; ++n) EXPECT_LT(state(down, n), 60) << n;
    EXPECT_EQ(state(down, 53), 62);
    const Dump landed = game.dump(open + 54);
    for (int n = 48; n < 54; ++n) {
        const int s = int(state(landed, n));
        EXPECT_TRUE(s >= 5 && s <= 37) << n << " in state " << s;
    }
    // Nothing was lost: barge 11's eight soldiers and the APC's six.
    EXPECT_EQ(landed.world("enemyStrength"), 14);
    EXPECT_EQ(landed.world("score"), 0);
}

// The trace's shield column for every pass played.
std::vector<int> shieldByPass(const std::string& trace) {
    std::vector<int> shields;
    std::istringstream lines(trace);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        int values[7] = {};
        for (int& v : values) fields >> v;
        shields.push_back(values[6]);
    }
    return shields;
}

TEST(SoldierGame, AtTheWireSoldiersStayAndShootTheShieldAway) {
    PlayerGame game("1 0 0 0 0", apcLevel());
    const std::vector<int> dumps = every(100, 100, 8000);
    const RunResult run = game.play(8000, "", dumps, {"--trace", game.file("trace.txt")});
    ASSERT_EQ(run.status, 0) << run.errors;
    const std::vector<int> shield = shieldByPass(readFile(game.file("trace.txt")));
    // Only the soldiers' rifles and grenades cost shield here; the game ends
    // when it is gone, well before the 8000th pass.
    ASSERT_FALSE(shield.empty());
    ASSERT_LT(shield.size(), 8000u);
    EXPECT_LE(shield.back(), 0);
    for (size_t i = 1; i < shield.size(); ++i) ASSERT_LE(shield[i], shield[i - 1]) << i;

    // Once a soldier has settled into a firing pose at the wire (27-31), it
    // holds that pose and its place for good, within 600 + its last steps.
    std::vector<int> posed(14, 0);
    std::vector<double> px(14), pz(14);
    for (int pass : dumps) {
        if (!fileExists(game.file("dump" + std::to_string(pass) + ".json"))) break;
        const Dump d = game.dump(pass);
        for (int i = 0; i < 14; ++i) {
            const int n = i < 8 ? i : 40 + i;  // soldiers 0-7 and 48-53
            const int s = int(state(d, n));
            SCOPED_TRACE(::testing::Message() << "pass " << pass << " soldier " << n);
            if (posed[i]) {
                EXPECT_EQ(s, posed[i]);
                EXPECT_EQ(coordinate(d, n, 0), px[i]);
                EXPECT_EQ(coordinate(d, n, 2), pz[i]);
            } else if (s == 28 || s == 30 || s == 31) {
                posed[i] = s;
                px[i] = coordinate(d, n, 0);
                pz[i] = coordinate(d, n, 2);
                EXPECT_LT(std::fabs(px[i]), 700.0);
                EXPECT_LT(std::fabs(pz[i]), 700.0);
            }
        }
    }
    int settled = 0;
    for (int s : posed) settled += s != 0;
    EXPECT_GE(settled, 10);
}

}  // namespace
