// The guns through the whole game, on the generated data set with hand-made
// levels: the twin gun held down, the hand-over to the machine gun and the
// end of a level without ammunition, the recoil and casings, a missile's
// flight, ground strikes, and the effects on the screen.
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/player/dump_reader.h"
#include "tests/player/screen_image.h"
#include "tests/support/data_dir.h"
#include "tests/support/run_runner.h"

namespace {

// One barge far out keeps the level from being won at once; the transport
// aircraft's first pass is put off beyond the test.
std::string level(const std::string& ammo) {
    return "Ammo " + ammo + "\nObject Barge\nVisible 1\nObject C130\nDelay 5000\nEnd\n";
}

class CombatGame {
public:
    explicit CombatGame(const std::string& level1) {
        linkGeneratedData(dir_);
        writeFile(dir_.file("Level_01"), level1);
        writeFile(dir_.file("TidewallIn"), "1 0 0 0 0");
    }

    // Plays `passes` passes with the script, dumping the state after the
    // listed passes, with a trace and a sound log.
    RunResult play(int passes, const std::string& script, const std::vector<int>& dumps,
                   const std::vector<std::string>& extra = {}, bool rgb555 = false) const {
        std::vector<std::string> args = {"--dir", dir_.path(), "--frames", std::to_string(passes),
                                         "--trace", file("trace.txt"), "--sound-log", file("sound.txt")};
        writeFile(file("input.txt"), script);
        args.insert(args.end(), {"--input", file("input.txt")});
        for (int pass : dumps) args.insert(args.end(), {"--dump", std::to_string(pass) + ":" + dumpFile(pass)});
        args.insert(args.end(), extra.begin(), extra.end());
        return runRunner(args, rgb555);
    }

    Dump dump(int pass) const { return readDump(dumpFile(pass)); }
    std::string file(const std::string& name) const { return dir_.file(name); }

    // The trace's rows by pass: the named column of each.
    std::map<int, double> traceColumn(const std::string& name) const {
        std::istringstream in(readFile(file("trace.txt")));
        std::string line;
        std::getline(in, line);  // "# frame gameState ..."
        std::istringstream header(line.substr(2));
        std::vector<std::string> names;
        for (std::string word; header >> word;) names.push_back(word);
        size_t column = 0;
        while (column < names.size() && names[column] != name) ++column;
        std::map<int, double> out;
        while (std::getline(in, line)) {
            std::istringstream row(line);
            std::vector<std::string> values;
            for (std::string word; row >> word;) values.push_back(word);
            if (column < values.size()) out[std::stoi(values[0])] = std::stod(values[column]);
        }
        return out;
    }

    // Lines of the sound log that start the given wave file: (pass, copy),
    // with the pass numbered as the dumps number it (the log counts the
    // passes completed before it).
    std::vector<std::pair<int, int>> starts(const std::string& wave) const {
        std::istringstream in(readFile(file("sound.txt")));
        std::vector<std::pair<int, int>> out;
        int pass, copy, volume;
        std::string name, action;
        while (in >> pass >> name >> copy >> action >> volume)
            if (name == wave && action == "play") out.push_back({pass + 1, copy});
        return out;
    }

private:
    std::string dumpFile(int pass) const { return dir_.file("dump" + std::to_string(pass) + ".json"); }
    TempDir dir_;
};

class GunsGame : public ::testing::Test {
protected:
    void SetUp() override {
        if (!generatedDataPresent()) GTEST_SKIP() << "the generated data set is not built";
    }
};

// Shot k of the twin gun held down from the start: barrel 9 on the first
// pass of every seven, barrel 10 three passes later.
int twinGunShotPass(int k) { return 1 + 7 * (k / 2) + 3 * (k % 2); }

TEST_F(GunsGame, TheTwinGunHeldDownFiresTwoShellsEverySevenPasses) {
    CombatGame game(level("300 20 4"));
    const int last = twinGunShotPass(60);  // the 61st shot
    const RunResult r = game.play(last, "0 press\n", {1, 2, 206, 207, last});
    ASSERT_EQ(r.status, 0) << r.errors;

    // One round per shell, in the shot passes only.
    const std::map<int, double> ammo = game.traceColumn("gunAmmo");
    int shots = 0;
    for (int pass = 1; pass <= last; ++pass) {
        if (pass == twinGunShotPass(shots)) ++shots;
        EXPECT_EQ(ammo.at(pass), 300 - shots) << pass;
    }
    EXPECT_EQ(shots, 61);

    // The shells leave the barrels in turn and fly on.
    const Dump first = game.dump(1);
    const Json& shell = first.pool("shellPool")["items"][0];
    EXPECT_EQ(shell["active"].num(), 1);
    EXPECT_NEAR(shell["position"][0].num(), -30, 1e-3);  // barrel 9 sits on the left
    EXPECT_EQ(first.unit(9)["fireRequest"].num(), 0);
    EXPECT_NEAR(game.dump(2).pool("shellPool")["items"][0]["position"][2].num(), -221 - 400, 1e-2);

    // The 60th shell takes index 59 and the cursor goes back to 0.
    EXPECT_EQ(game.dump(206).pool("shellPool")["cursor"].num(), 59);
    EXPECT_EQ(game.dump(207).pool("shellPool")["cursor"].num(), 0);
    EXPECT_EQ(game.dump(last).pool("shellPool")["cursor"].num(), 1);

    // Each shot starts the next of the gun sound's ten copies.
    const std::vector<std::pair<int, int>> sounds = game.starts("AntiAir.wav");
    ASSERT_EQ(sounds.size(), 61u);
    for (int k = 0; k < 61; ++k) {
        EXPECT_EQ(sounds[size_t(k)].first, twinGunShotPass(k));
        EXPECT_EQ(sounds[size_t(k)].second, k % 10);
    }
}

TEST_F(GunsGame, TheLastRoundHandsOverToTheMachineGunAndEmptyGunsEndTheGame) {
    CombatGame game(level("3 0 0"));
    // Held for the twin gun's three rounds, then one click every 8 passes.
    std::string script = "0 press\n";
    for (int k = 0; k < 16; ++k) {
        script += std::to_string(12 + 8 * k) + " release\n";
        script += std::to_string(16 + 8 * k) + " press\n";
    }
    const RunResult r = game.play(600, script, {8});
    ASSERT_EQ(r.status, 0) << r.errors;

    const Dump handover = game.dump(8);
    EXPECT_EQ(handover.world("gunAmmo"), 0);
    EXPECT_EQ(handover.world("weaponMode"), 2);
    for (int n : {8, 9, 10}) EXPECT_EQ(handover.object(n)["visible"].num(), 0) << n;
    for (int n : {142, 214, 215}) EXPECT_EQ(handover.object(n)["visible"].num(), 1) << n;

    const std::map<int, double> weapon2 = game.traceColumn("weapon2Ammo");
    const std::map<int, double> countdown = game.traceColumn("endCountdown");
    const std::map<int, double> shield = game.traceColumn("shield");
    int empty = 0;
    for (const auto& [pass, rounds] : weapon2)
        if (rounds == 0 && !empty) empty = pass;
    ASSERT_GT(empty, 0);
    EXPECT_EQ(game.starts("Pistol.wav").size(), 15u);
    // From the pass the last counter reached 0 the countdown runs from 150;
    // at 90 the player is destroyed, and the game ends 90 passes later.
    EXPECT_EQ(countdown.at(empty), 149);
    EXPECT_EQ(countdown.at(empty + 59), 90);
    EXPECT_GT(shield.at(empty + 58), 0);
    EXPECT_EQ(shield.at(empty + 59), 0);
    EXPECT_LT(int(countdown.size()), 600);  // the game ended before the passes ran out
    EXPECT_NE(readFile(game.file("TidewallOut")), "");
}

TEST_F(GunsGame, TheHeavyGunKicksBack72AndReturns) {
    CombatGame game(level("300 20 4"));
    std::vector<int> passes;
    for (int p = 1; p <= 12; ++p) passes.push_back(p);
    const RunResult r = game.play(12, "0 key Space\n2 press\n", passes);
    ASSERT_EQ(r.status, 0) << r.errors;
    const double home = game.dump(1).object(143)["basePosition"][2].num();
    // The request comes in pass 3: two passes of +36, six of -12.
    const double offsets[] = {0, 0, 36, 72, 60, 48, 36, 24, 12, 0, 0, 0};
    for (int p = 1; p <= 12; ++p)
        EXPECT_NEAR(game.dump(p).object(143)["basePosition"][2].num() - home, offsets[p - 1], 1e-3) << p;
    EXPECT_EQ(game.dump(3).world("weapon1Ammo"), 19);
    EXPECT_EQ(game.starts("CanonClose.wav").size(), 1u);
    EXPECT_EQ(game.dump(3).pool("heavyShellPool")["items"][0]["active"].num(), 1);
}

TEST_F(GunsGame, MachineGunCasingsAlternateAndFallOutOfSight) {
    CombatGame game(level("300 20 4"));
    std::vector<int> passes;
    for (int p = 1; p <= 40; ++p) passes.push_back(p);
    // g, then clicks that fire in passes 5 and 13.
    const RunResult r = game.play(40, "0 key g\n2 press\n6 release\n10 press\n", passes);
    ASSERT_EQ(r.status, 0) << r.errors;
    const Dump shot1 = game.dump(5);
    EXPECT_EQ(shot1.world("casingCounter"), 216);
    EXPECT_EQ(shot1.object(216)["visible"].num(), 1);
    EXPECT_EQ(shot1.object(217)["visible"].num(), 0);
    EXPECT_EQ(game.dump(13).world("casingCounter"), 217);
    EXPECT_EQ(game.dump(13).object(217)["visible"].num(), 1);
    EXPECT_EQ(game.dump(13).world("weapon2Ammo"), 13);

    // Casing 216 falls until it is below 720, then it is gone.
    int gone = 0;
    double lastY = 0;
    for (int p = 6; p <= 40 && !gone; ++p) {
        const Dump d = game.dump(p);
        const Json& casing = d.object(216);
        if (casing["visible"].num() == 0) gone = p;
        else lastY = casing["basePosition"][1].num();
    }
    ASSERT_GT(gone, 0);
    EXPECT_LT(lastY, 720);
    EXPECT_GT(game.dump(gone - 2).object(216)["basePosition"][1].num(), 720);
}

TEST_F(GunsGame, AMissileWithNothingToLockFliesItsSixtyFivePasses) {
    CombatGame game(level("300 20 4"));
    const RunResult r = game.play(67, "0 key m\n", {1, 2, 65, 66});
    ASSERT_EQ(r.status, 0) << r.errors;
    EXPECT_EQ(game.dump(1).object(161)["visible"].num(), 1);
    EXPECT_EQ(game.dump(1).world("missiles"), 3);
    EXPECT_EQ(game.starts("Missile.wav").size(), 1u);
    EXPECT_EQ(game.dump(65).object(161)["visible"].num(), 1);
    EXPECT_EQ(game.dump(66).object(161)["visible"].num(), 0);
    // Straight on, 280 a pass along the gun's direction, with smoke behind.
    const Dump launched = game.dump(1), last = game.dump(65);
    const Json& start = launched.object(161)["basePosition"];
    const Json& end = last.object(161)["basePosition"];
    EXPECT_EQ(end[0].num(), start[0].num());
    EXPECT_EQ(end[1].num(), start[1].num());
    EXPECT_NEAR(end[2].num() - start[2].num(), -64 * 280, 0.5);
    EXPECT_EQ(game.dump(2).pool("smokePool")["items"][0]["active"].num(), 1);
}

TEST_F(GunsGame, ShellsBurstOnTheSandAndHeavyShellsSplashInTheSea) {
    // The gun lowered all the way: the twin gun's shells meet the sand.
    CombatGame sand(level("300 20 4"));
    ASSERT_EQ(sand.play(12, "0 move 320 479\n1 press\n", {12}).status, 0);
    const Dump d = sand.dump(12);
    EXPECT_EQ(d.world("gunPitch"), -45);
    int bursts = 0;
    for (const Json& item : d.pool("shellBurstPool")["items"].items) bursts += int(item["active"].num());
    EXPECT_GT(bursts, 0);
    EXPECT_EQ(d.pool("splashPool")["cursor"].num(), 0);

    // Turned 19.2 degrees aside and lowered 3: a heavy shell falls into the
    // sea beyond the map.
    CombatGame sea(level("300 20 4"));
    std::vector<int> passes;
    for (int p = 1; p <= 100; ++p) passes.push_back(p);
    const RunResult r = sea.play(100, "3 move 320 255\n4 key Space\n6 press\n7 release\n", passes,
                                 {"--pointer", "0", "240"});
    ASSERT_EQ(r.status, 0) << r.errors;
    int splashPass = 0, splashPasses = 0;
    for (int p = 1; p <= 100; ++p) {
        const bool active = sea.dump(p).pool("splashPool")["items"][0]["active"].num() == 1;
        if (active && !splashPass) splashPass = p;
        splashPasses += active;
    }
    ASSERT_GT(splashPass, 0);
    ASSERT_LT(splashPass, 60) << splashPasses;
    // Twenty frames, stepped on every other pass: 40 animation passes, or 39
    // when the first comes on a stepping pass; the last one frees it.
    EXPECT_GE(splashPasses + 1, 39);
    EXPECT_LE(splashPasses + 1, 40);
    const Dump struck = sea.dump(splashPass);
    const Json& splash = struck.pool("splashPool")["items"][0];
    EXPECT_EQ(splash["position"][1].num(), 10);  // the sea at 0, the splash 10 above
    EXPECT_LT(splash["position"][2].num(), -7500);
    EXPECT_EQ(struck.pool("heavyShellPool")["items"][0]["active"].num(), 0);
    EXPECT_EQ(sea.starts("ExMuffle.wav").size(), 0u);
}

TEST_F(GunsGame, AMuzzleFlashShowsThreeFrames) {
    CombatGame game(level("300 20 4"));
    std::vector<int> passes;
    for (int p = 1; p <= 4; ++p) passes.push_back(p);
    ASSERT_EQ(game.play(4, "0 press\n", passes).status, 0);
    // The flash of pass 1 is item 0, slot 6: it points at frames 0, 2 and 4
    // (the counter then reads 2, 4, 6) and is gone after the third.
    auto frame = [&](int pass) {
        const Dump d = game.dump(pass);
        for (const Json& t : d.root["textures"].items)
            if (t["n"].num() == 6) return t["frame"].num();
        return -1.0;
    };
    EXPECT_EQ(frame(1), 2);
    EXPECT_EQ(frame(2), 4);
    EXPECT_EQ(frame(3), 6);
    EXPECT_EQ(game.dump(2).pool("muzzleFlashPool")["items"][0]["active"].num(), 1);
    EXPECT_EQ(game.dump(3).pool("muzzleFlashPool")["items"][0]["active"].num(), 0);
}

}  // namespace

namespace {

// Pixels of the 3D view (above the HUD's bottom row) that differ between two
// screens.
int changedPixels(const ScreenImage& a, const ScreenImage& b) {
    int changed = 0;
    for (int y = 30; y < 450; ++y)
        for (int x = 0; x < 640; ++x) changed += a.at(x, y) != b.at(x, y);
    return changed;
}

// Bright, warm pixels: the muzzle flash and the tracers.
int glowingPixels(const ScreenImage& image) {
    int glowing = 0;
    for (int y = 30; y < 450; ++y)
        for (int x = 0; x < 640; ++x) {
            const uint16_t p = image.at(x, y);
            const int red = p >> 11, green = (p >> 5) & 63;
            glowing += red >= 30 && green >= 48;
        }
    return glowing;
}

TEST_F(GunsGame, FlashesTracersAndBurstsAreDrawnInBothPixelLayouts) {
    // The gun lowered 18 degrees in pass 1, the button pressed in pass 2: the
    // first shot comes in pass 8 with the cadence back at 0, and the shells
    // burst on the sand in front of the emplacement.
    for (bool rgb555 : {false, true}) {
        CombatGame firing(level("300 20 4")), idle(level("300 20 4"));
        auto shots = [](const CombatGame& game) {
            return std::vector<std::string>{"--screenshot", "8:" + game.file("flash.png"), "--screenshot",
                                            "20:" + game.file("flight.png")};
        };
        ASSERT_EQ(firing.play(20, "0 move 320 330\n1 press\n", {20}, shots(firing), rgb555).status, 0);
        ASSERT_EQ(idle.play(20, "0 move 320 330\n", {}, shots(idle), rgb555).status, 0);
        const ScreenImage flash = readScreenshot(firing.file("flash.png"));
        const ScreenImage calm = readScreenshot(idle.file("flash.png"));
        // The flash of barrel 9 lights up a patch left of the centre.
        EXPECT_GT(changedPixels(flash, calm), 1000) << rgb555;
        EXPECT_GT(glowingPixels(flash), glowingPixels(calm) + 100) << rgb555;
        // Twelve passes later: shells in the air and bursts on the sand.
        const Dump d = firing.dump(20);
        int bursts = 0;
        for (const Json& item : d.pool("shellBurstPool")["items"].items) bursts += int(item["active"].num());
        EXPECT_GT(bursts, 0) << rgb555;
        EXPECT_GT(changedPixels(readScreenshot(firing.file("flight.png")), readScreenshot(idle.file("flight.png"))),
                  200)
            << rgb555;
    }
}

}  // namespace
