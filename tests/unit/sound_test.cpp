// Sound effects through the headless host's sound log: copies, gating by the
// sound switch, engine loops by distance, and missing wave files.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <string>

#include "game/platform/host/headless/headless_host.h"
#include "game/shell/world_state.h"
#include "game/sim/sound.h"
#include "tests/support/data_dir.h"

namespace {

class Sound : public ::testing::Test {
protected:
    void SetUp() override {
        world = WorldState{};
        const char* names[] = {"Radio.wav", "Rifle.wav", "Tank.wav", "Jet.wav", "ExBig.wav", "Soldead1.wav",
                               "C130.wav", "B52.wav", "HeliAttack.wav", "HeliTransport.wav"};
        for (const char* name : names) writeFile(dir_.file(name), std::string(44 + 100, '\x80'));
        char cwd[4096];
        ASSERT_TRUE(getcwd(cwd, sizeof cwd));
        previous_ = cwd;
        ASSERT_EQ(chdir(dir_.path().c_str()), 0);
        log_ = std::tmpfile();
        headlessSetSoundLog(log_);
        initSound();
    }
    void TearDown() override {
        headlessSetSoundLog(nullptr);
        std::fclose(log_);
        EXPECT_EQ(chdir(previous_.c_str()), 0);
    }
    // The log lines written since the last call.
    std::string takeLog() {
        std::fflush(log_);
        std::string text;
        std::fseek(log_, long(read_), SEEK_SET);
        char line[256];
        while (std::fgets(line, sizeof line, log_)) text += line;
        read_ += text.size();
        return text;
    }
    void placeUnit(int object, float x, float z) {
        world.objects[object].visible = 1;
        world.objects[object].basePosition[0] = x;
        world.objects[object].basePosition[2] = z;
    }

    TempDir dir_;
    std::string previous_;
    std::FILE* log_ = nullptr;
    size_t read_ = 0;
};

}  // namespace

TEST_F(Sound, LoadingSetsTheVolumesAndSkipsMissingFiles) {
    // Only the files present get buffers; Soldead1 starts at -10 dB.
    const std::string log = takeLog();
    EXPECT_NE(log.find("0 Soldead1.wav 0 volume -1000\n"), std::string::npos) << log;
    EXPECT_EQ(log.find("AntiAir.wav"), std::string::npos) << log;
    playEffect(kEffectAntiAir);  // no file: silent, no crash
    EXPECT_EQ(takeLog().find("AntiAir"), std::string::npos);
}

TEST_F(Sound, CopiesRotateAndAPlayingCopyIsNotRestarted) {
    takeLog();
    for (int i = 0; i < 5; ++i) playEffect(kEffectRifle);
    // Copies 0 to 3 start; the fifth start names copy 0 again, still playing.
    EXPECT_EQ(takeLog(), "0 Rifle.wav 0 play 0\n0 Rifle.wav 1 play 0\n0 Rifle.wav 2 play 0\n0 Rifle.wav 3 play 0\n");
    EXPECT_EQ(world.soundCopyIndex[kEffectRifle], 1);
}

TEST_F(Sound, NothingStartsWithSoundOff) {
    takeLog();
    world.soundOn = 0;
    playEffect(kEffectRifle);
    playEffectAt(kEffectExBig, 100.0f);
    EXPECT_EQ(takeLog(), "");
    EXPECT_EQ(world.soundCopyIndex[kEffectRifle], 0);
}

TEST_F(Sound, CrashExplosionVolumeFollowsTheDistanceDownToSilence) {
    takeLog();
    playEffectAt(kEffectExBig, 10000.0f);
    EXPECT_EQ(takeLog(), "0 ExBig.wav 0 volume -1500\n0 ExBig.wav 0 play 0\n");
    playEffectAt(kEffectExBig, 90000.0f);
    EXPECT_EQ(takeLog(), "0 ExBig.wav 0 volume -10000\n");  // still playing: not restarted
}

TEST_F(Sound, EngineLoopsFollowTheNearestUnitOfTheirKind) {
    takeLog();
    placeUnit(76, 5000.0f, -100.0f);
    placeUnit(77, -300.0f, 20000.0f);
    placeUnit(37, 100.0f, -6500.0f);
    updateEngineSounds();
    const std::string log = takeLog();
    EXPECT_NE(log.find("0 Jet.wav 0 volume -625\n0 Jet.wav 0 loop 0\n"), std::string::npos) << log;
    EXPECT_NE(log.find("0 Tank.wav 0 volume -6500\n0 Tank.wav 0 loop 0\n"), std::string::npos) << log;

    // One unit further than the tanks' range stops their loop; a finished
    // tank (state 20) is not heard at all.
    world.objects[37].basePosition[2] = -6501.0f;
    updateEngineSounds();
    EXPECT_NE(takeLog().find("0 Tank.wav 0 stop 0\n"), std::string::npos);
    world.objects[37].basePosition[2] = -10.0f;
    world.units[37].state = 20;
    updateEngineSounds();
    EXPECT_EQ(takeLog().find("Tank.wav"), std::string::npos);
}

TEST_F(Sound, EachEngineGroupStartsAtItsRangeAndStopsJustBeyond) {
    // The last object of every group's range, at exactly the range along x
    // or z: the loop starts at -(d >> shift); one unit further it stops.
    struct Case {
        int object;
        const char* file;
        float range;
        bool alongX;
        const char* volume;
    };
    const Case cases[] = {
        {207, "C130.wav", 30000.0f, true, "-3750"},  {75, "B52.wav", 18000.0f, false, "-4500"},
        {87, "Jet.wav", 30000.0f, false, "-3750"},   {93, "HeliAttack.wav", 18000.0f, true, "-4500"},
        {108, "HeliTransport.wav", 18000.0f, false, "-4500"},
        {42, "Tank.wav", 6500.0f, true, "-6500"},    {63, "Tank.wav", 6500.0f, false, "-6500"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.object);
        world = WorldState{};
        takeLog();
        placeUnit(c.object, c.alongX ? -c.range : 10.0f, c.alongX ? 10.0f : c.range);
        updateEngineSounds();
        const std::string file = c.file;
        EXPECT_EQ(takeLog(), "0 " + file + " 0 volume " + c.volume + "\n0 " + file + " 0 loop 0\n");
        world.objects[c.object].basePosition[c.alongX ? 0 : 2] += c.alongX ? -1.0f : 1.0f;
        updateEngineSounds();
        EXPECT_EQ(takeLog(), "0 " + file + " 0 stop 0\n");
    }
}

TEST_F(Sound, PauseStopsTheRadioAndTheLoops) {
    placeUnit(76, 100.0f, 100.0f);
    updateEngineSounds();
    takeLog();
    stopAllLoops();
    const std::string log = takeLog();
    EXPECT_NE(log.find("Radio.wav 0 stop"), std::string::npos) << log;
    EXPECT_NE(log.find("Jet.wav 0 stop"), std::string::npos) << log;
    EXPECT_NE(log.find("Tank.wav 0 stop"), std::string::npos) << log;
}
