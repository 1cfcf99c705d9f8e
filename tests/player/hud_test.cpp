// The HUD run directly: bar widths and colours at their thresholds, the
// compact layout's boxes on the screen, sprites, the tinted presentations
// and the rate line.
#include <cstdio>
#include <cstring>

#include "game/pixel/pixel_format.h"
#include "game/platform/display.h"
#include "game/platform/host/headless/headless_host.h"
#include "game/platform/host/host.h"
#include "game/shell/hud.h"
#include "game/shell/world_state.h"
#include "tests/player/in_process_world.h"
#include "tests/player/screen_image.h"

namespace {

constexpr uint16_t kGreen = packColour(0, 128, 0);
constexpr uint16_t kYellow = packColour(160, 144, 0);
constexpr uint16_t kRed = packColour(255, 0, 0);
constexpr uint16_t kEnemy = packColour(255, 64, 0);

class Hud : public InProcessWorld {
protected:
    void SetUp() override {
        InProcessWorld::SetUp();
        defineObjects(0, 227);
        world.gameState = 3;
        world.shield = 100;
        world.enemyStrength = world.enemyStrengthTotal = 100.0f;
        world.gunAmmo = 100;
        world.gunAmmoMax = 100.0f;
        world.weapon1Ammo = 20;
        world.weapon1AmmoMax = 20.0f;
        world.weapon2Ammo = 15;
        world.missiles = world.missilesMax = 4;
        world.endCountdown = 150;
        world.frameLimiter = 0;
        world.lastClockSecond = hostCalendarSeconds();
    }

    // A fresh black frame and screen, then one HUD pass.
    void drawOnce() {
        for (int i = 0; i < 640 * 480; ++i) world.frameBuffer[i] = 0;
        int pitch = 0;
        uint16_t* screen = hostLockScreen(&pitch);
        for (int i = 0; i < 640 * 480; ++i) screen[i] = 0;
        if (world.viewSize == 0) drawHud();
        else drawHudCompact();
    }

    uint16_t frame(int x, int y) const { return world.frameBuffer[y * 640 + x]; }
    uint16_t screen(int x, int y) const { return headlessScreen()[y * 640 + x]; }

    // The width of the bar starting at (x, 8 or 458) in the frame buffer, and
    // its colour (0 when there is none).
    int barWidth(int x, int y, uint16_t* colour) const {
        *colour = frame(x, y);
        int width = 0;
        while (width < 200 && x + width < 640 && frame(x + width, y) == *colour && *colour != 0) ++width;
        return width;
    }
};

}  // namespace

TEST_F(Hud, ShieldBarWidthAndColourByValue) {
    struct Case {
        int shield, width;
        uint16_t colour;
    };
    // Fills go two pixels at a time: an odd width loses its last pixel.
    const Case cases[] = {{1, 0, 0},       {2, 2, kRed},       {25, 24, kRed},     {26, 26, kYellow},
                          {50, 50, kYellow}, {51, 50, kGreen}, {100, 100, kGreen}};
    for (const Case& c : cases) {
        world.shield = c.shield;
        drawOnce();
        uint16_t colour;
        EXPECT_EQ(barWidth(8, 8, &colour), c.width) << c.shield;
        EXPECT_EQ(colour, c.colour) << c.shield;
        // 14 rows high.
        if (c.width) {
            EXPECT_EQ(frame(8, 21), c.colour);
            EXPECT_NE(frame(8, 22), c.colour);
        }
    }
}

TEST_F(Hud, AmmunitionBarsShowTheSelectedWeaponsShare) {
    struct Case {
        int mode, ammo, width;
        uint16_t colour;
    };
    const Case cases[] = {
        {0, 100, 100, kGreen},  {0, 26, 26, kYellow}, {0, 25, 24, kRed},
        {0, 1, 0, 0},           // 1 % draws nothing
        {0, 300, 44, kYellow},  // 300 % keeps its low 8 bits: 44
        {1, 10, 50, kYellow},   {2, 4, 26, kYellow},  // 4 of weapon 2's 15 rounds
    };
    for (const Case& c : cases) {
        world.weaponMode = int16_t(c.mode);
        world.gunAmmo = world.weapon1Ammo = world.weapon2Ammo = c.ammo;
        drawOnce();
        uint16_t colour;
        EXPECT_EQ(barWidth(8, 458, &colour), c.width) << c.mode << " " << c.ammo;
        EXPECT_EQ(colour, c.colour) << c.mode << " " << c.ammo;
    }
}

TEST_F(Hud, EnemyAndMissileBars) {
    world.enemyStrength = 50.0f;
    world.missiles = 1;
    drawOnce();
    uint16_t colour;
    EXPECT_EQ(barWidth(532, 8, &colour), 50);
    EXPECT_EQ(colour, kEnemy);
    EXPECT_EQ(barWidth(532, 458, &colour), 24);
    EXPECT_EQ(colour, kRed);

    // A level without enemies (total 0) or without missiles shows no bar.
    world.enemyStrength = world.enemyStrengthTotal = 0.0f;
    world.missiles = 0;
    world.missilesMax = 0.0f;
    drawOnce();
    EXPECT_EQ(barWidth(532, 8, &colour), 0);
    EXPECT_EQ(barWidth(532, 458, &colour), 0);

    // A negative strength is clamped to 0.
    world.enemyStrength = -3.0f;
    world.enemyStrengthTotal = 10.0f;
    drawOnce();
    EXPECT_EQ(world.enemyStrength, 0.0f);
}

TEST_F(Hud, TheFullViewBlendsItsBoxesIntoTheFrame) {
    for (int i = 0; i < 640 * 480; ++i) world.frameBuffer[i] = packColour(255, 255, 255);
    world.shield = 0;  // no bar in the way
    drawHud();
    // 50% of black over white; the count boxes 50% of (0, 0, 64).
    const uint16_t white = packColour(255, 255, 255);
    const uint16_t halfBlack = uint16_t(((white & (kBlendMask & 0xFFFF)) >> 1));
    EXPECT_EQ(frame(4, 4), halfBlack);
    EXPECT_EQ(frame(111, 25), halfBlack);
    EXPECT_EQ(frame(112, 25), white);
    EXPECT_EQ(frame(635, 475), halfBlack);
    const uint16_t box = packColour(0, 0, 64);
    EXPECT_EQ(frame(116, 454), uint16_t((white & (kBlendMask & 0xFFFF)) / 2 + (box & (kBlendMask & 0xFFFF)) / 2));
    // Without a clock the narrow clock box.
    EXPECT_EQ(frame(290, 4), halfBlack);
    EXPECT_EQ(frame(289, 4), white);
}

TEST_F(Hud, TheCompactViewDrawsOpaqueBoxesAndBarsOnTheScreen) {
    world.viewSize = 1;
    applyViewSize(1);
    world.shield = 51;
    world.levelTimer = 0;
    drawOnce();
    const uint16_t grey = packColour(48, 48, 48), blue = packColour(0, 0, 64);
    EXPECT_EQ(screen(4, 4), grey);
    EXPECT_EQ(screen(635, 475), grey);
    EXPECT_EQ(screen(260, 4), grey);   // the clock box, always the wide one
    EXPECT_EQ(screen(379, 25), grey);
    EXPECT_EQ(screen(116, 454), blue);
    EXPECT_EQ(screen(260, 454), blue);  // the score box
    // Bars on the screen, in the border around the view.
    EXPECT_EQ(screen(8, 8), kGreen);
    EXPECT_EQ(screen(57, 8), kGreen);
    EXPECT_EQ(screen(58, 8), grey);
    EXPECT_EQ(screen(532, 458), kGreen);
    // No air support: a black box where its sprite would be.
    EXPECT_EQ(screen(168, 446), 0);
    EXPECT_EQ(screen(231, 446), 0);
}

TEST_F(Hud, SpritesShowAirSupportLevelWonAndDestroyed) {
    // A 4 x 2 image in the texture heap; its zero pixels are transparent.
    const uint16_t pixels[8] = {0x1111, 0, 0x2222, 0x3333, 0x4444, 0x5555, 0, 0x6666};
    std::memcpy(world.textureHeap, pixels, sizeof pixels);
    for (int slot : {480, 481, 482}) {
        TextureSlot& t = world.textures[slot];
        t.base = t.pixels = world.textureHeap;
        t.width = 4;
        t.height = 2;
    }
    world.airSupportReady = 1;
    world.shield = 50;
    drawOnce();
    EXPECT_EQ(frame(168, 446), 0x1111);
    EXPECT_EQ(frame(169, 446), 0);
    EXPECT_EQ(frame(171, 447), 0x6666);
    EXPECT_EQ(frame(192, 220), 0);  // not won, not destroyed

    world.enemyStrength = 0.0001f;
    drawOnce();
    EXPECT_EQ(frame(192, 220), 0x1111);

    // The compact view draws them at its own offsets, and air support on
    // the screen after presentation.
    world.viewSize = 2;
    applyViewSize(2);
    world.enemyStrength = 100.0f;
    world.shield = 0;
    drawOnce();
    EXPECT_EQ(world.frameBuffer[130 * 400 + 72], 0x1111);
    EXPECT_EQ(screen(168 + 3, 446 + 1), 0x6666);
}

TEST_F(Hud, EndSpritesByEnemyValueAndAtTheMiddleViewsOwnPlace) {
    // 481 and 482 get different 1 x 1 images so that a swap shows.
    const uint16_t pixels[4] = {0x0A0A, 0, 0x0B0B, 0};
    std::memcpy(world.textureHeap, pixels, sizeof pixels);
    for (int slot : {481, 482}) {
        TextureSlot& t = world.textures[slot];
        t.base = t.pixels = world.textureHeap + (slot - 481) * 4;
        t.width = 1;
        t.height = 1;
    }
    // Below 1 the level is won, but the sprite waits for 0.0001.
    for (const float enemy : {0.5f, 0.00011f}) {
        world.enemyStrength = enemy;
        drawOnce();
        EXPECT_EQ(frame(192, 220), 0) << enemy;
    }

    // The 512 x 400 view: both sprites at (128, 180) of its frame.
    world.viewSize = 1;
    applyViewSize(1);
    const auto middleView = [] { return world.frameBuffer[180 * 512 + 128]; };
    world.enemyStrength = 0.0f;
    drawOnce();
    EXPECT_EQ(middleView(), 0x0A0A);
    world.enemyStrength = 100.0f;
    world.shield = 0;
    drawOnce();
    EXPECT_EQ(middleView(), 0x0B0B);
    world.shield = 100;
    drawOnce();
    EXPECT_EQ(middleView(), 0);
}

TEST_F(Hud, AHitWhitensOnePresentationAndDestructionShowsOnlyRed) {
    drawOnce();
    world.frameBuffer[240 * 640 + 320] = 0x1234;
    world.hitFlash = 1;
    drawHud();
    EXPECT_EQ(screen(320, 240), uint16_t(0x1234 | 0xFFF0));
    EXPECT_EQ(world.hitFlash, 0);
    drawHud();
    EXPECT_EQ(screen(320, 240), 0x1234);

    world.shield = 0;
    drawHud();  // the level flow marks the destroyed player
    drawHud();
    EXPECT_EQ(screen(320, 240), uint16_t(0x1234 & (kRedOnlyMask & 0xFFFF)));
    EXPECT_EQ(world.hitFlash, 1);
}

TEST_F(Hud, TheLevelClockCountsCalendarSecondsDownToZero) {
    world.levelTimer = 2;
    world.lastClockSecond = hostCalendarSeconds() - 1;
    drawOnce();
    EXPECT_EQ(world.levelTimer, 1);
    drawOnce();  // the same second: no step
    EXPECT_EQ(world.levelTimer, 1);
    world.lastClockSecond -= 1;
    drawOnce();
    world.lastClockSecond -= 1;
    drawOnce();
    EXPECT_EQ(world.levelTimer, 0);
    // A negative time from a level file is taken up to 0.
    world.levelTimer = -7;
    world.lastClockSecond -= 1;
    drawOnce();
    EXPECT_EQ(world.levelTimer, 0);
}

TEST_F(Hud, TheRateLineReplacesTheScore) {
    world.showFrameRate = 1;
    world.frameLimiter = 1;
    world.cpuMhz = 1000;
    world.cpuHz = 1.0e9f;
    world.lastTsc = uint32_t(hostTimeStampCounter());
    world.lastFrameTick = hostTickCount();
    const uint32_t before = world.lastTsc;
    drawOnce();
    // The rate of this frame from the cycles since the last measurement,
    // averaged half and half with the 30 at start.
    const float rate = 1.0e9f / float(int32_t(world.lastTsc - before));
    EXPECT_FLOAT_EQ(world.smoothedFps, 30.0f * 0.5f + rate * 0.5f);
    char text[32];
    std::snprintf(text, sizeof text, "1GHz  %2.1f L", double(world.smoothedFps));
    ScreenImage expected;
    expected.text(276, 457, 224, 224, 224, text);
    ScreenImage shown;
    for (int i = 0; i < 640 * 480; ++i) shown.pixels[size_t(i)] = headlessScreen()[i];
    EXPECT_EQ(firstDifference(shown, expected, 200, 440, 240, 40), "");
}

TEST_F(Hud, TheCompactRateLineSmoothsFourFifthsOldOneFifthNewInDouble) {
    world.viewSize = 1;
    applyViewSize(1);
    world.showFrameRate = 1;
    // 300 MHz over these cycles is a rate of 31.92...; the double blend with
    // 30 stores 30.3841228, a float blend would store 30.3841248.
    constexpr int32_t kCycles = 9398314;
    world.lastTsc = uint32_t(hostTimeStampCounter()) - uint32_t(kCycles);
    drawOnce();
    const float rate = 300000000.0f / float(kCycles);
    const float expected = float(30.0 * 0.8 + double(rate) * 0.2);
    ASSERT_NE(expected, 30.0f * 0.8f + rate * 0.2f);
    EXPECT_EQ(world.smoothedFps, expected);
    char text[32];
    std::snprintf(text, sizeof text, "300MHz  %2.1f", double(expected));
    // The text one row lower than in the full view, over the score box.
    ScreenImage wanted;
    for (int y = 454; y < 476; ++y)
        for (int x = 260; x < 380; ++x) wanted.pixels[size_t(y * 640 + x)] = packColour(0, 0, 64);
    wanted.text(276, 458, 224, 224, 224, text);
    ScreenImage shown;
    for (int i = 0; i < 640 * 480; ++i) shown.pixels[size_t(i)] = headlessScreen()[i];
    EXPECT_EQ(firstDifference(shown, wanted, 260, 454, 120, 22), "");
}

TEST_F(Hud, TheFrameLimiterKeepsPresentationsAtLeast29MillisecondsApart) {
    world.frameLimiter = 1;
    world.lastFrameTick = hostTickCount();
    uint32_t previous = world.lastFrameTick;
    for (int i = 0; i < 5; ++i) {
        drawHud();
        EXPECT_GE(world.lastFrameTick - previous, 29u);
        previous = world.lastFrameTick;
    }
    // Off: no waiting, the tick is left alone.
    world.frameLimiter = 0;
    drawHud();
    EXPECT_EQ(world.lastFrameTick, previous);
}
