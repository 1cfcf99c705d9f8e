// Fire requests through the whole game: the button raises requests on the
// selected weapon's barrels, paced by the fire control. A request shows in
// the dump as the request flag or, once the firing step has consumed it in
// the same pass, as the recoil countdown it set or the missile it launched.
#include <map>

#include <gtest/gtest.h>

#include "tests/player/player_game.h"

namespace {

// The first pass (1..passes) in which each object shows a request.
std::map<int, int> firstRequests(const PlayerGame& game, int passes) {
    std::map<int, int> first;
    for (int pass = 1; pass <= passes; ++pass) {
        const Dump d = game.dump(pass);
        for (int object : {9, 10, 143, 161, 162, 214}) {
            const Json& unit = d.unit(object);
            const bool launched =
                (object == 161 || object == 162) && d.hasObject(object) && d.object(object)["visible"].num() == 1;
            if (!first.count(object) && (unit["fireRequest"].num() == 1 || unit["counter"].num() > 0 || launched))
                first[object] = pass;
        }
    }
    return first;
}

constexpr const char* kArmedLevel = "Object Barge Visible 1\nAmmo 300 20 4\nEnd\n";

}  // namespace

TEST(FireGame, Weapon0FiresBarrel9ThenBarrel10ThreePassesLater) {
    PlayerGame game("1 0 0 0 0", kArmedLevel);
    ASSERT_EQ(game.play(8, "0 press\n", passesUpTo(8)).status, 0);
    const std::map<int, int> first = firstRequests(game, 8);
    EXPECT_EQ(first, (std::map<int, int>{{9, 1}, {10, 4}}));
    EXPECT_EQ(game.dump(1).world("fireButton"), 1);
}

TEST(FireGame, NoRequestsWithoutTheButtonOrWithoutRounds) {
    PlayerGame idle("1 0 0 0 0", kArmedLevel);
    ASSERT_EQ(idle.play(8, "", passesUpTo(8)).status, 0);
    EXPECT_TRUE(firstRequests(idle, 8).empty());
    // Pressed and released before the next pass: the release is the message
    // of pass 2, so only pass 1 sees the button.
    PlayerGame empty("1 0 0 0 0", "Object Barge Visible 1\nAmmo 0 20 4\nEnd\n");
    ASSERT_EQ(empty.play(8, "0 press\n", passesUpTo(8)).status, 0);
    EXPECT_TRUE(firstRequests(empty, 8).empty());
}

TEST(FireGame, Weapon2FiresOnceOnAPassWhereItsCycleIsZero) {
    PlayerGame game("1 0 0 0 0", kArmedLevel);
    // g in pass 1 (cycle 0 -> 1), key-up in pass 2, the press in pass 3 at
    // cycle 2: the shot waits for cycle 0 in pass 5.
    ASSERT_EQ(game.play(12, "0 key g\n2 press\n", passesUpTo(12)).status, 0);
    EXPECT_EQ(firstRequests(game, 12), (std::map<int, int>{{214, 5}}));
    EXPECT_EQ(game.dump(5).world("weapon2Latch"), 1);
}

TEST(FireGame, Weapon1FiresAtOnce) {
    PlayerGame game("1 0 0 0 0", kArmedLevel);
    ASSERT_EQ(game.play(6, "0 key Space\n2 press\n", passesUpTo(6)).status, 0);
    EXPECT_EQ(firstRequests(game, 6), (std::map<int, int>{{143, 3}}));
}

TEST(FireGame, TheMissileKeyRequestsALaunchFromTheFirstFreeLauncher) {
    // The level file defines the launchers 161 and 162 as hidden objects,
    // stepping from the type-2 helicopters' anchor 106.
    auto level = [](int missiles) {
        std::string text = "Object Barge Visible 1\nAmmo 300 20 " + std::to_string(missiles) + "\n";
        text += "Object Helicopter2\n";
        for (int n = 107; n <= 161; ++n) text += "ObjectInc\n";
        return text + "Visible 0\nObjectInc\nVisible 0\nEnd\n";
    };
    PlayerGame game("1 0 0 0 0", level(4));
    ASSERT_EQ(game.play(3, "0 key m\n", passesUpTo(3)).status, 0);
    EXPECT_EQ(firstRequests(game, 3), (std::map<int, int>{{161, 1}}));

    // Without missiles the key does nothing.
    PlayerGame empty("1 0 0 0 0", level(0));
    ASSERT_EQ(empty.play(3, "0 key m\n", passesUpTo(3)).status, 0);
    EXPECT_TRUE(firstRequests(empty, 3).empty());
}
