// The check of the game state, in-process on the generated data: a game in
// play is sound, and each value the game must never reach is found and named.
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "game/platform/display.h"
#include "game/platform/host/headless/headless_host.h"
#include "game/platform/host/headless/random_input.h"
#include "game/platform/host/host.h"
#include "game/shell/game_loop.h"
#include "game/shell/state_check.h"
#include "game/shell/world_state.h"
#include "tests/support/data_dir.h"

namespace {

// The world after 150 passes of level 1 with random input, made once.
class StateCheck : public ::testing::Test {
protected:
    // The world is built once for the whole suite. Without the generated data it returns early and
    // leaves saved_ null, so every test skips. The working folder is switched to the temporary one
    // for the start and the 150 passes, then put back.
    static void SetUpTestSuite() {
        if (!generatedDataPresent()) return;
        folder_ = std::make_unique<TempDir>();
        linkGeneratedData(*folder_);
        // The settings file is written into the folder, not linked, because linkGeneratedData
        // leaves TidewallIn out.
        writeFile(folder_->file("TidewallIn"), "1 0 0 0 0");
        char previous[4096];
        ASSERT_TRUE(getcwd(previous, sizeof previous));
        ASSERT_EQ(chdir(folder_->path().c_str()), 0);
        char error[256];
        ASSERT_TRUE(hostInit(HostConfig{}, error, sizeof error)) << error;
        const LoadError e = initGame();
        ASSERT_TRUE(e.ok()) << e.message;
        headlessSetScript(makeRandomInput(7, 150));
        // The loop stops early if gameRunning turns false, so the saved world may come from fewer
        // than 150 passes.
        for (int pass = 0; pass < 150 && gameRunning(); ++pass) {
            headlessBeginPass(pass);
            runFrame();
        }
        ASSERT_EQ(chdir(previous), 0);
        saved_ = std::make_unique<WorldState>(world);
    }
    void SetUp() override {
        if (!saved_) GTEST_SKIP() << "no generated data";
        // Each test starts from the saved copy, so values broken in one test never reach another.
        world = *saved_;
    }
    static std::string check(int* count = nullptr) {
        char report[4096];
        const int problems = checkWorldState(report, sizeof report);
        if (count) *count = problems;
        // The report buffer is read only when problems were found. A sound state gives an empty
        // string.
        return problems == 0 ? "" : report;
    }

    static std::unique_ptr<TempDir> folder_;
    static std::unique_ptr<WorldState> saved_;
};

std::unique_ptr<TempDir> StateCheck::folder_;
std::unique_ptr<WorldState> StateCheck::saved_;

constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

}  // namespace

TEST_F(StateCheck, AGameInPlayIsSound) {
    int count = -1;
    const std::string report = check(&count);
    EXPECT_EQ(count, 0) << report;
}

TEST_F(StateCheck, EveryBrokenValueIsFoundAndNamed) {
    // Its address lies outside the shape arena, which is what the shape case needs.
    uint32_t foreignWord = 0;
    struct Case {
        const char* found;
        void (*breakIt)(uint32_t* foreign);
    };
    const Case cases[] = {
        {"gunAmmo is -1, below 0", [](uint32_t*) { world.gunAmmo = -1; }},
        {"weapon1Ammo is -2, below 0", [](uint32_t*) { world.weapon1Ammo = -2; }},
        {"weapon2Ammo is -3, below 0", [](uint32_t*) { world.weapon2Ammo = -3; }},
        {"missiles is -1, below 0", [](uint32_t*) { world.missiles = -1; }},
        {"shellPool cursor is 80, outside 0..79", [](uint32_t*) { world.shellPool.spawnCursor = 80; }},
        {"dirtPool cursor is -1, outside 0..35", [](uint32_t*) { world.dirtPool.spawnCursor = -1; }},
        {"soldierShotPool cursor is 8, outside 0..7", [](uint32_t*) { world.soldierShotPool.spawnCursor = 8; }},
        {"missileCursor is 12, outside 0..11", [](uint32_t*) { world.missileCursor = 12; }},
        {"bombCursor is 16, outside 0..15", [](uint32_t*) { world.bombCursor = 16; }},
        {"jetTrailCursor is 4, outside 0..3", [](uint32_t*) { world.jetTrailCursor = 4; }},
        {"soundCopyIndex[25] is 10, outside 0..9", [](uint32_t*) { world.soundCopyIndex[25] = 10; }},
        {"soldierStates[2].markIndex is 12, outside -1..11", [](uint32_t*) { world.soldierStates[2].markIndex = 12; }},
        {"objects[101] is shown (visible 1) past the end of the table at objects[100]",
         [](uint32_t*) {
             // Object 100 is marked free, which ends the table there, so object 101 is shown past
             // the end.
             world.objects[100].visible = -1;
             world.objects[101].visible = 1;
         }},
        {"objects[7].link is 300, outside -1..299 or itself", [](uint32_t*) { world.objects[7].link = 300; }},
        {"objects[7].link is 7, outside -1..299 or itself", [](uint32_t*) { world.objects[7].link = 7; }},
        {"objects[12].shape points outside the shape arena", [](uint32_t* foreign) { world.objects[12].shape = foreign; }},
        {"objects[5].position[1] is nan", [](uint32_t*) { world.objects[5].position[1] = kNan; }},
        {"objects[20].basePosition[2] is -inf", [](uint32_t*) { world.objects[20].basePosition[2] = -kInf; }},
        {"objects[9].angles[0] is nan", [](uint32_t*) { world.objects[9].angles[0] = kNan; }},
        {"units[80].target[0] is nan", [](uint32_t*) { world.units[80].target[0] = kNan; }},
        {"units[37].speed is inf", [](uint32_t*) { world.units[37].speed = kInf; }},
        {"units[11].trailObject is 300, outside 0..299", [](uint32_t*) { world.units[11].trailObject = 300; }},
        {"soldierPool[3].velocity[2] is inf", [](uint32_t*) { world.soldierPool.items[3].velocity[2] = kInf; }},
        {"smokePool[119].position[0] is nan", [](uint32_t*) { world.smokePool.items[119].position[0] = kNan; }},
        {"world.cameraPosition[1] is nan", [](uint32_t*) { world.cameraPosition[1] = kNan; }},
        {"gunYaw is nan", [](uint32_t*) { world.gunYaw = kNan; }},
        {"spinAngles[1] is 361, outside 0..360", [](uint32_t*) { world.spinAngles[1] = 361.0f; }},
        {"weaponMode is 3, not 0..2 or 4..6", [](uint32_t*) { world.weaponMode = 3; }},
        {"gameState is 2, not 0, 1 or 3", [](uint32_t*) { world.gameState = 2; }},
        {"shield is 101, outside 0..100", [](uint32_t*) { world.shield = 101; }},
        {"viewSize is 3, outside 0..2", [](uint32_t*) { world.viewSize = 3; }},
        {"levelNumber is 0, outside 1..", [](uint32_t*) { world.levelNumber = 0; }},
    };
    // Each case starts from the saved world, so only its own value is broken. The count is checked
    // with at least 1, because one break may be reported more than once.
    for (const Case& c : cases) {
        world = *saved_;
        c.breakIt(&foreignWord);
        int count = 0;
        const std::string report = check(&count);
        EXPECT_GE(count, 1) << c.found;
        EXPECT_NE(report.find(c.found), std::string::npos) << "want \"" << c.found << "\" in: " << report;
    }
}

// The first slot with a base is used. Pointing its pixels exactly one past the heap's last byte
// must count as outside.
TEST_F(StateCheck, AnAnimationFrameOutsideTheTextureHeapIsFound) {
    int slot = -1;
    for (int n = 0; n < kTextureSlotCount && slot < 0; ++n)
        if (world.textures[n].base) slot = n;
    ASSERT_GE(slot, 0);
    world.textures[slot].pixels = world.textureHeap + kTextureHeapBytes;
    const std::string report = check();
    EXPECT_NE(report.find("textures[" + std::to_string(slot) + "].pixels"), std::string::npos) << report;
}

TEST_F(StateCheck, AShortReportStillCountsEveryProblem) {
    world.gunAmmo = -1;
    world.missiles = -1;
    world.shellPool.spawnCursor = 99;
    // Twelve bytes hold eleven characters and the terminator. The 'x' fill would show in strlen if
    // the terminator were missing.
    char report[12];
    std::memset(report, 'x', sizeof report);
    // The count still reaches 3 although the report is cut off after "gunAmmo is ".
    EXPECT_EQ(checkWorldState(report, sizeof report), 3);
    EXPECT_EQ(std::strlen(report), sizeof report - 1);
    EXPECT_EQ(std::string(report), "gunAmmo is ");
}
