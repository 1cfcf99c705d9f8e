// The frame loop's own rules: counters, spin angles and the out-of-ammunition rule.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "tests/game/game_fixture.h"

namespace {

// The numbers of an array field at its first occurrence in a dump.
std::vector<double> dumpArray(const std::string& dump, const std::string& name) {
    const std::string key = "\"" + name + "\":[";
    size_t at = dump.find(key);
    std::vector<double> values;
    if (at == std::string::npos) return values;
    const char* p = dump.c_str() + at + key.size();
    while (*p != ']') {
        char* end = nullptr;
        values.push_back(std::strtod(p, &end));
        p = *end == ',' ? end + 1 : end;
    }
    return values;
}

}  // namespace

TEST(FrameLoop, CountersAndSpinAnglesAdvanceOncePerPass) {
    GameFolder game;
    ASSERT_EQ(game.run({"--frames", "100", "--dump", "3:" + game.file("d3.json"), "--dump",
                        "100:" + game.file("d100.json")})
                  .status,
              0);
    const std::string d3 = readFile(game.file("d3.json"));
    EXPECT_EQ(dumpNumber(d3, "frameCounter2"), 1);
    EXPECT_EQ(dumpNumber(d3, "frameCounter4"), 3);
    const std::vector<double> spin3 = dumpArray(d3, "spinAngles");
    ASSERT_EQ(spin3.size(), 4u);
    EXPECT_NEAR(spin3[0], 12.3, 1e-4);
    EXPECT_NEAR(spin3[3], 36.6, 1e-4);

    // After 100 passes each angle has wrapped and stays within (0, 360].
    const std::vector<double> spin = dumpArray(readFile(game.file("d100.json")), "spinAngles");
    const double steps[4] = {4.1, 6.0, 9.5, 12.2};
    for (int i = 0; i < 4; ++i) {
        EXPECT_GT(spin[i], 0.0);
        EXPECT_LE(spin[i], 360.0);
        EXPECT_NEAR(spin[i], std::fmod(100 * steps[i], 360.0) == 0 ? 360.0 : std::fmod(100 * steps[i], 360.0), 0.05);
    }
}

TEST(FrameLoop, TheOutOfAmmunitionCountdownWaitsWhileWeapon2HasRounds) {
    // The empty level gives no ammunition for weapons 0, 1 and the missiles;
    // firing all 15 rounds of weapon 2 is the player's side, so here the level
    // file leaves only weapon 2's rounds and the countdown does not run.
    GameFolder game;
    ASSERT_EQ(game.run({"--frames", "80", "--dump", "80:" + game.file("d.json")}).status, 0);
    const std::string dump = readFile(game.file("d.json"));
    EXPECT_EQ(dumpNumber(dump, "weapon2Ammo"), 15);
    // The empty level has no enemies, so it is won and the level flow counts
    // down one per pass; the out-of-ammunition rule would take a second one.
    EXPECT_EQ(dumpNumber(dump, "endCountdown"), 70);
    EXPECT_EQ(dumpNumber(dump, "shield"), 100);
}
