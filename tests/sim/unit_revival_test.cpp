// The revive scheduler: pending appearances after their delay, aircraft
// lives at fresh random places, and the transport's passes.
#include <set>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/shell/random.h"
#include "game/sim/units.h"
#include "tests/sim/ground_war_fixture.h"

namespace {

using Revival = GroundWar;

// Unit 76 has three lives and a delay of 100. Each life needs exactly 100 calls of reviveUnits:
// calls 1 to 99 must leave the object hidden, and the 100th shows it.
TEST_F(Revival, AJetWithThreeLivesIsPlacedThreeTimesEachAfterItsDelay) {
    unit(76).revive = 3;
    unit(76).delay = 100;
    unit(76).delayCount = 100;
    // The seed fixes the random draws, so the three places come out the same on every run.
    seedRandom(77);
    std::set<std::pair<float, float>> places;
    for (int life = 0; life < 3; ++life) {
        for (int pass = 1; pass < 100; ++pass) {
            reviveUnits();
            ASSERT_EQ(object(76).visible, 0) << "life " << life << " pass " << pass;
        }
        reviveUnits();
        ASSERT_EQ(object(76).visible, 1) << "life " << life;
        // Each appearance uses up one life, so revive reads 2, 1 and 0 after the three lives.
        EXPECT_EQ(unit(76).revive, 2 - life);
        EXPECT_EQ(unit(76).state, 1);
        EXPECT_EQ(unit(76).hitPoints, 4);
        EXPECT_EQ(unit(76).ammo, 2);
        EXPECT_EQ(object(76).angles[1], 180.0f);
        const float* p = object(76).basePosition;
        // The place is drawn from fixed boxes: x in [-8192, 8192), a width of 16384; height in
        // [2000, 6096), a width of 4096; z in [-65000, -32232), a width of 32768. The speed falls
        // in [160, 192).
        EXPECT_GE(p[0], -8192.0f);
        EXPECT_LT(p[0], 8192.0f);
        EXPECT_GE(p[1], 2000.0f);
        EXPECT_LT(p[1], 6096.0f);
        EXPECT_GE(p[2], -65000.0f);
        EXPECT_LT(p[2], -32232.0f);
        EXPECT_GE(unit(76).speed, 160.0f);
        EXPECT_LT(unit(76).speed, 192.0f);
        // Only x and z are kept, and three distinct pairs show that each life drew a new place.
        places.insert({p[0], p[2]});
        // While it flies, nothing counts down; shot down, the next delay runs.
        for (int i = 0; i < 500; ++i) reviveUnits();
        EXPECT_EQ(unit(76).delayCount, 100);
        // Hiding the object is what lets the countdown for the next life start.
        object(76).visible = 0;
    }
    EXPECT_EQ(places.size(), 3u);
    // With revive at 0 after the third life, a thousand more passes never bring it back.
    for (int i = 0; i < 1000; ++i) reviveUnits();
    EXPECT_EQ(object(76).visible, 0);  // no lives left
}

// Each case names a hull and every object shown with it. A delay of 3 leaves all parts hidden for
// two passes and shows them on the third.
TEST_F(Revival, OneTimeAppearancesShowEveryPartOnce) {
    struct Case {
        int hull;
        std::vector<int> parts;
    };
    const Case cases[] = {
        {13, {13, 25}},
        {19, {19, 31}},
        {39, {39, 45, 51, 57}},
        {62, {62, 68}},
        {107, {107, 110, 113, 116}},
    };
    for (const Case& c : cases) {
        // One test runs all the cases, so the fixture is reset by hand before each one.
        SetUp();
        unit(c.hull).revive = 1;
        unit(c.hull).delay = unit(c.hull).delayCount = 3;
        // Zeroing hitPoints first lets the later check show that revival restores them.
        unit(c.hull).hitPoints = 0;
        reviveUnits();
        reviveUnits();
        for (int part : c.parts) EXPECT_EQ(object(part).visible, 0) << part;
        reviveUnits();
        for (int part : c.parts) EXPECT_EQ(object(part).visible, 1) << part;
        EXPECT_EQ(unit(c.hull).revive, 0);
        // Of the hulls in the table, only 39 and 62 fall in this range.
        if (c.hull >= 37 && c.hull <= 63) {
            EXPECT_EQ(unit(c.hull).hitPoints, 1) << c.hull;
        }
        object(c.hull).visible = 0;
        for (int i = 0; i < 10; ++i) reviveUnits();
        EXPECT_EQ(object(c.hull).visible, 0) << "appears once: " << c.hull;
    }
    // A soldiers' barge brings its eight soldiers back into play.
    SetUp();
    unit(13).revive = 1;
    // With the countdown at 1, the barge appears on the first pass.
    unit(13).delayCount = 1;
    reviveUnits();
    // Only entries 16 to 23 of the 84 pool entries, eight soldiers, become active.
    for (int n = 0; n < 84; ++n) EXPECT_EQ(world.soldierPool.items[n].active, n >= 16 && n < 24 ? 1 : 0) << n;
}

TEST_F(Revival, ADelayOfZeroBringsTheUnitAtOnce) {
    unit(40).revive = 1;
    reviveUnits();
    EXPECT_EQ(object(40).visible, 1);
}

// A visible value of -1 marks a free slot. Revival leaves it at -1 even with a life left and the
// countdown run out.
TEST_F(Revival, AFreeSlotIsNeverShown) {
    object(41).visible = -1;
    unit(41).revive = 1;
    unit(41).delayCount = 1;
    reviveUnits();
    EXPECT_EQ(object(41).visible, -1);
}

TEST_F(Revival, TheTransportFliesANewPassEveryDelayUntilShotDown) {
    unit(207).delay = unit(207).delayCount = 50;
    unit(207).hitPoints = 8;
    unit(207).state = 5;
    unit(207).turnCommand = 3.0f;
    object(207).angles[0] = 10.0f;
    // Forty-nine passes leave the transport hidden. The fiftieth shows it with its parts 208 to
    // 211.
    for (int i = 0; i < 49; ++i) reviveUnits();
    EXPECT_EQ(object(207).visible, 0);
    reviveUnits();
    for (int n = 207; n <= 211; ++n) EXPECT_EQ(object(n).visible, 1) << n;
    EXPECT_EQ(unit(207).delayCount, 50);
    // The values the test set before (state 5, turn 3, angles[0] 10) are all cleared by a new
    // pass.
    EXPECT_EQ(unit(207).speed, 140.0f);
    EXPECT_EQ(unit(207).state, 0);
    EXPECT_EQ(unit(207).turnCommand, 0.0f);
    EXPECT_EQ(object(207).angles[0], 0.0f);
    // Its countdown runs on while it flies: hidden after 80 passes, the next
    // pass comes at once.
    for (int i = 0; i < 80; ++i) reviveUnits();
    object(207).visible = 0;
    // The 80 passes are more than the reloaded 50, so the countdown has already run out and one
    // pass brings it back.
    reviveUnits();
    EXPECT_EQ(object(207).visible, 1);
    // Shot down: no more passes.
    object(207).visible = 0;
    // With no hit points left, the countdown brings no further pass.
    unit(207).hitPoints = 0;
    for (int i = 0; i < 200; ++i) reviveUnits();
    EXPECT_EQ(object(207).visible, 0);
}

}  // namespace
