// The soldiers' weapons: which draws make a rifle shot cost a shield point in
// each firing pose, the hit rates over many shots, the muzzle flash, the
// rifle's rotating copies and the impact sounds, and the grenades' flight
// values.
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/platform/host/headless/headless_host.h"
#include "game/sim/sound.h"
#include "tests/sim/soldier_fixture.h"
#include "tests/support/data_dir.h"

namespace {

using SoldierWeapons = Soldiers;

TEST_F(SoldierWeapons, EachFiringPoseHitsOnItsOwnSideOfItsThreshold) {
    struct Case {
        int state, draw;
        bool hits;
        float muzzleHeight;
    };
    const Case cases[] = {
        {15, 28000, false, 140.0f}, {15, 28001, true, 140.0f},  // kneeling
        {19, 3999, true, 80.0f},    {19, 4000, false, 80.0f},   // standing
        {28, 24000, false, 140.0f}, {28, 24001, true, 140.0f},  // kneeling, at will
        {30, 7999, true, 80.0f},    {30, 8000, false, 80.0f},   // standing, at will
    };
    for (const Case& c : cases) {
        SetUp();
        world.shield = 100;
        putSoldier(5, 300.0f, -400.0f, c.state, c.state == 15 || c.state == 28 ? 46 : 52);
        soldier(5).position[1] = 16.0f;
        flattenGround(2);  // ground at 16
        record(5).timer = 16;
        world.muzzleFlashPool.spawnCursor = 3;
        world.textures[6 + 3].frame = 4;
        seedRandom(seedForDraw(c.draw));
        Draws draws{seedForDraw(c.draw)};
        draws.next();
        updateSoldiers();
        SCOPED_TRACE(::testing::Message() << "state " << c.state << " draw " << c.draw);
        EXPECT_EQ(world.shield, c.hits ? 99 : 100);
        EXPECT_EQ(record(5).timer, 15);
        // One draw for the shot (sound is off, so no impact sound is chosen).
        EXPECT_EQ(drawRandom(), draws.next());
        // The flash: 20 toward the gun from (300, -400), raised by the muzzle height.
        const PoolItem& flash = world.muzzleFlashPool.items[3];
        EXPECT_EQ(flash.active, 1);
        EXPECT_NEAR(flash.position[0], 288.0f, 1e-3);
        EXPECT_NEAR(flash.position[1], 16.0f + c.muzzleHeight, 1e-3);
        EXPECT_NEAR(flash.position[2], -384.0f, 1e-3);
        EXPECT_EQ(flash.scaleX, 2.0f);
        EXPECT_EQ(flash.scaleY, 2.0f);
        EXPECT_EQ(world.textures[6 + 3].frame, 0);
        EXPECT_EQ(world.muzzleFlashPool.spawnCursor, 4);
    }
}

// Every soldier in one firing-at-will pose; returns hits / shots once
// `wanted` shots have been fired.
double hitRate(int state, int wanted) {
    for (int n = 0; n < kSoldierCount; ++n) {
        PoolItem& s = world.soldierPool.items[n];
        s.active = 1;
        s.position[0] = float(700 + 10 * n);
        s.position[2] = 0.0f;
        world.soldierStates[n].state = state;
        world.soldierStates[n].timer = 16 + n % 40;
    }
    world.shield = 0;
    int shots = 0;
    while (shots < wanted) {
        updateSoldiers();
        // A soldier whose count has just come down to 15 has fired.
        for (int n = 0; n < kSoldierCount; ++n) shots += world.soldierStates[n].timer == 15;
    }
    return double(-world.shield) / shots;
}

TEST_F(SoldierWeapons, FiringAtWillHitsAtTheRatesOfItsThresholds) {
    // Over 40000 shots the standard error is about 0.0022; allow 0.01.
    seedRandom(2024);
    EXPECT_NEAR(hitRate(28, 40000), 8767.0 / 32768.0, 0.01);
    SetUp();
    seedRandom(77);
    EXPECT_NEAR(hitRate(30, 40000), 8000.0 / 32768.0, 0.01);
}

TEST_F(SoldierWeapons, GrenadesFlyAtTheirSpeedTowardAPointAboveTheGun) {
    // Thrown from the throwing pose at speed 40.
    putSoldier(1, 300.0f, -400.0f, 17, 63);
    seedRandom(31337);
    Draws draws{31337};
    updateSoldiers();
    ASSERT_EQ(frame(1), 64);
    const PoolItem& grenade = world.soldierShotPool.items[0];
    ASSERT_EQ(grenade.active, 1);
    EXPECT_EQ(grenade.position[0], 300.0f);
    EXPECT_EQ(grenade.position[1], 100.0f);
    EXPECT_EQ(grenade.position[2], -400.0f);
    double aim[3];
    aim[0] = (draws.next() >> 6) - 256;
    aim[1] = (draws.next() >> 5) + 1024;
    aim[2] = (draws.next() >> 6) - 256;
    const double d[3] = {aim[0] - 300.0, aim[1], aim[2] + 400.0};
    const double length = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(grenade.velocity[i], d[i] * 40.0 / length, 1e-4) << i;

    // The grenadier draws its speed first, then the aim point.
    putSoldier(2, -500.0f, 200.0f, 31, 63);
    record(2).timer = 1;
    seedRandom(555);
    Draws grenadier{555};
    updateSoldiers();
    const PoolItem& second = world.soldierShotPool.items[1];
    ASSERT_EQ(second.active, 1);
    const double speed = (grenadier.next() >> 11) + 20;
    const double a[3] = {double((grenadier.next() >> 6) - 256) + 500.0, double((grenadier.next() >> 5) + 1024),
                         double((grenadier.next() >> 6) - 256) - 200.0};
    const double l = std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(second.velocity[i], a[i] * speed / l, 1e-4) << i;
    EXPECT_EQ(world.soldierShotPool.spawnCursor, 2);
}

TEST_F(SoldierWeapons, TheGrenadierWaitsNinetyFramesBetweenThrows) {
    putSoldier(0, 400.0f, 0.0f, 31, 53);
    record(0).timer = 90;
    std::vector<int> throws;
    for (int pass = 1, cursor = 0; pass <= 300; ++pass) {
        updateSoldiers();
        if (world.soldierShotPool.spawnCursor != cursor) throws.push_back(pass);
        cursor = world.soldierShotPool.spawnCursor;
    }
    // From 90 the count leaves 89 passes idle; frames 54..64 take eleven more.
    // Then frames 65..74 and back to 53 with the count at 90: 89 + 22 passes
    // from throw to throw.
    ASSERT_EQ(throws.size(), 2u);
    EXPECT_EQ(throws[0], 89 + 11);
    EXPECT_EQ(throws[1], throws[0] + 111);
    EXPECT_EQ(x(0), 400.0f);
}

class SoldierSounds : public Soldiers {
protected:
    void SetUp() override {
        Soldiers::SetUp();
        const char* names[] = {"Rifle.wav",    "Metalbig.wav", "Metallong.wav", "Metalshort.wav", "Ricocht1.wav",
                               "Ricocht2.wav", "Ricocht3.wav", "Ricocht4.wav",  "Ricocht5.wav"};
        for (const char* name : names) writeFile(dir_.file(name), std::string(44 + 100, '\x80'));
        char cwd[4096];
        ASSERT_TRUE(getcwd(cwd, sizeof cwd));
        previous_ = cwd;
        ASSERT_EQ(chdir(dir_.path().c_str()), 0);
        restartSound();
    }
    void TearDown() override {
        headlessSetSoundLog(nullptr);
        if (log_) std::fclose(log_);
        EXPECT_EQ(chdir(previous_.c_str()), 0);
    }
    // A fresh world with sound on, a fresh bank (no copy playing) and an
    // empty log.
    void restartSound() {
        Soldiers::SetUp();
        headlessSetSoundLog(nullptr);
        if (log_) std::fclose(log_);
        log_ = std::tmpfile();
        initSound();
        headlessSetSoundLog(log_);
        world.soundOn = 1;
    }
    std::string log() {
        std::fflush(log_);
        std::rewind(log_);
        std::string text;
        char line[256];
        while (std::fgets(line, sizeof line, log_)) text += line;
        return text;
    }

    TempDir dir_;
    std::string previous_;
    std::FILE* log_ = nullptr;
};

TEST_F(SoldierSounds, FiveShotsInOnePassStartTheFourRifleCopiesInTurn) {
    for (int n = 0; n < 5; ++n) {
        putSoldier(n, 1000.0f + 50.0f * n, 0.0f, 28, 46);
        record(n).timer = 16;
    }
    // Draws of 0 miss (state 28 hits above 24000), so no impact sounds.
    seedRandom(0);
    Draws draws{0};
    for (int n = 0; n < 5; ++n) ASSERT_LE(draws.next(), 24000);
    updateSoldiers();
    // Copies 0-3 start; the fifth shot names copy 0 again, still playing, so
    // it restarts nothing; the next shot will use copy 1.
    EXPECT_EQ(log(), "0 Rifle.wav 0 play 0\n0 Rifle.wav 1 play 0\n0 Rifle.wav 2 play 0\n0 Rifle.wav 3 play 0\n");
    EXPECT_EQ(world.soundCopyIndex[kEffectRifle], 1);
}

TEST_F(SoldierSounds, AHitRingsOneOfTheEightImpactSounds) {
    const char* expected[8] = {"Metalbig.wav", "Metallong.wav", "Metalshort.wav", "Ricocht1.wav",
                               "Ricocht2.wav", "Ricocht3.wav",  "Ricocht4.wav",   "Ricocht5.wav"};
    int seen = 0;
    for (uint32_t k = 1; seen != 0xFF && k < 2000; ++k) {
        const uint32_t seed = k * 2654435761u;  // spread over the whole range
        Draws draws{seed};
        if (draws.next() <= 24000) continue;  // only hits
        const int sound = draws.next() >> 12;
        if (seen & (1 << sound)) continue;
        seen |= 1 << sound;
        restartSound();
        world.shield = 50;
        putSoldier(0, 1000.0f, 0.0f, 28, 46);
        record(0).timer = 16;
        seedRandom(seed);
        updateSoldiers();
        EXPECT_EQ(world.shield, 49);
        EXPECT_EQ(log(), std::string("0 Rifle.wav 0 play 0\n0 ") + expected[sound] + " 0 play 0\n") << seed;
        EXPECT_EQ(drawRandom(), draws.next());  // shot and sound: two draws
    }
    EXPECT_EQ(seen, 0xFF);
}

}  // namespace
