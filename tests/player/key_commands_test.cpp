// Key commands run directly: the weapon cycle with and without rounds for
// weapon 0, pause, the toggles, the view size change and the sky mode.
#include "game/platform/display.h"
#include "game/platform/host/headless/headless_host.h"
#include "game/shell/key_commands.h"
#include "game/shell/world_state.h"
#include "tests/player/in_process_world.h"

namespace {

// Every test starts in game state 3 with objects 0..227 defined and weapon 2 holding 15 rounds.
// Weapon 0 and 1 rounds are left at their reset values unless a test sets them.
class KeyCommands : public InProcessWorld {
protected:
    void SetUp() override {
        InProcessWorld::SetUp();
        defineObjects(0, 227);
        world.gameState = 3;
        world.weapon2Ammo = 15;
    }
    // handleKeyCommand takes a signed byte. Codes above 127 therefore arrive negative, as the -1,
    // -128 and -16 below do.
    void press(char key) { handleKeyCommand(int8_t(key)); }
};

}  // namespace

TEST_F(KeyCommands, SpaceCyclesWeapons0And1WhileWeapon0HasRounds) {
    world.gunAmmo = 10;
    const int expected[] = {1, 0, 1, 0};
    for (int mode : expected) {
        // Set before each press to show that Space clears the cadence.
        world.fireCadence = 5;
        press(' ');
        EXPECT_EQ(world.weaponMode, mode);
        EXPECT_EQ(world.fireCadence, 0);
        // Object 8 shows only in mode 0 and object 143 only in mode 1.
        EXPECT_EQ(world.objects[8].visible, mode == 0 ? 1 : 0);
        EXPECT_EQ(world.objects[143].visible, mode == 1 ? 1 : 0);
    }
}

TEST_F(KeyCommands, SpaceCyclesWeapons1And2OnceWeapon0IsEmpty) {
    world.gunAmmo = 0;
    const int expected[] = {1, 2, 1, 2};
    for (int mode : expected) {
        press(' ');
        EXPECT_EQ(world.weaponMode, mode);
    }
    EXPECT_EQ(world.objects[214].visible, 1);
    // Weapon 2 without rounds is skipped.
    world.weapon2Ammo = 0;
    press(' ');
    press(' ');
    EXPECT_EQ(world.weaponMode, 0);
}

TEST_F(KeyCommands, SpaceOrGWhilePausedResume) {
    world.gunAmmo = 10;
    // Paused modes are a weapon number plus 4, as the pause test shows. Space resumes to weapon 1
    // and g to weapon 2, whatever the paused weapon was.
    for (int paused : {4, 5, 6}) {
        world.weaponMode = int16_t(paused);
        press(' ');
        EXPECT_EQ(world.weaponMode, 1) << paused;
        world.weaponMode = int16_t(paused);
        press('g');
        EXPECT_EQ(world.weaponMode, 2) << paused;
    }
    // g from weapon 2 goes back to 0 and keeps the cadence.
    world.fireCadence = 3;
    // Unlike Space, g leaves fireCadence as it was.
    press('g');
    EXPECT_EQ(world.weaponMode, 0);
    EXPECT_EQ(world.fireCadence, 3);
}

TEST_F(KeyCommands, PauseAddsFourAndRestoresTheSameWeapon) {
    world.weaponMode = 2;
    press('p');
    EXPECT_EQ(world.weaponMode, 6);
    press('p');
    EXPECT_EQ(world.weaponMode, 2);
}

TEST_F(KeyCommands, TogglesAndOnlyLowerCaseLetters) {
    world.gunPitch = 30.0f;
    // i sets invertPitch and negates gunPitch; r clears it and negates the pitch back.
    press('i');
    EXPECT_EQ(world.invertPitch, 1);
    EXPECT_EQ(world.gunPitch, -30.0f);
    press('r');
    EXPECT_EQ(world.invertPitch, 0);
    EXPECT_EQ(world.gunPitch, 30.0f);
    press('f');
    EXPECT_EQ(world.showFrameRate, 1);
    press('l');
    EXPECT_EQ(world.frameLimiter, 0);
    press('s');
    EXPECT_EQ(world.soundOn, 0);
    // Caps Lock: upper-case letters other than Q do nothing.
    for (char key : {'I', 'R', 'F', 'L', 'S', 'P', 'G', 'M', 'A'}) press(key);
    EXPECT_EQ(world.invertPitch, 0);
    EXPECT_EQ(world.showFrameRate, 1);
    EXPECT_EQ(world.frameLimiter, 0);
    EXPECT_EQ(world.soundOn, 0);
    EXPECT_EQ(world.weaponMode, 0);
    EXPECT_EQ(world.gameState, 3);
    press('Q');
    EXPECT_EQ(world.gameState, 1);
}

TEST_F(KeyCommands, CodesOutsideTheTableDoNothing) {
    // Static so this full copy of the world is not placed on the stack.
    static WorldState before;
    before = world;
    for (int code : {0, 8, 116, 127, -1, -128, -16, 65, 98, 110}) handleKeyCommand(int8_t(code));
    EXPECT_EQ(world.gameState, before.gameState);
    EXPECT_EQ(world.weaponMode, before.weaponMode);
    EXPECT_EQ(world.viewSize, before.viewSize);
    EXPECT_EQ(world.mouseSensitivity, before.mouseSensitivity);
    EXPECT_EQ(world.cpuMhz, before.cpuMhz);
}

TEST_F(KeyCommands, ProcessorClockKeysStepForward) {
    // All four keys step forward, one step each: 300 -> 333 -> 350 -> 366 -> 400.
    for (char key : {',', '.', '<', '>'}) press(key);
    EXPECT_EQ(world.cpuMhz, 400);  // 300 -> 333 -> 350 -> 366 -> 400
    // cpuHz follows cpuMhz times one million.
    EXPECT_EQ(world.cpuHz, 400000000.0f);
}

TEST_F(KeyCommands, SkyModeExchangesObjectZerosShapes) {
    uint32_t lists[2] = {};
    world.objects[0].shape = &lists[0];
    world.objects[0].backupShape = &lists[1];
    // Each press exchanges shape and backupShape; the first press leaves plainSky at 0 and the
    // second at 1.
    press('4');
    EXPECT_EQ(world.plainSky, 0);
    EXPECT_EQ(world.objects[0].shape, &lists[1]);
    press('4');
    EXPECT_EQ(world.plainSky, 1);
    EXPECT_EQ(world.objects[0].shape, &lists[0]);
}

TEST_F(KeyCommands, AViewSizeChangeBlanksTheOldViewOnTheScreen) {
    // Fill the screen with a colour, switch from 640 x 480 to 512 x 400.
    int pitch = 0;
    uint16_t* screen = hostLockScreen(&pitch);
    for (int i = 0; i < 640 * 480; ++i) screen[i] = 0x1234;
    for (int i = 0; i < 640 * 480; ++i) world.frameBuffer[i] = 0x4321;
    // Switching to view size 1 centres the 512 x 400 view: offsets (640 - 512) / 2 = 64 and (480 -
    // 400) / 2 = 40.
    press('2');
    EXPECT_EQ(world.viewSize, 1);
    EXPECT_EQ(world.viewOffsetX, 64);
    EXPECT_EQ(world.viewOffsetY, 40);
    EXPECT_EQ(world.renderContext.viewWidthInt, 512);
    // The whole old view (the full screen) is black now.
    for (int i = 0; i < 640 * 480; ++i) ASSERT_EQ(headlessScreen()[i], 0) << i;

    // Pressing 2 again still blanks the 512 x 400 area, and only that.
    for (int i = 0; i < 640 * 480; ++i) screen[i] = 0x1234;
    press('2');
    EXPECT_EQ(headlessScreen()[40 * 640 + 64], 0);
    // The corner (575, 439) is 64 + 511 and 40 + 399, the last pixel of the view.
    EXPECT_EQ(headlessScreen()[439 * 640 + 575], 0);
    EXPECT_EQ(headlessScreen()[39 * 640 + 64], 0x1234);
    EXPECT_EQ(headlessScreen()[40 * 640 + 63], 0x1234);
    EXPECT_EQ(headlessScreen()[440 * 640 + 64], 0x1234);

    // Tab and Enter step 1 -> 2 -> 0.
    press('\t');
    EXPECT_EQ(world.viewSize, 2);
    press('\r');
    EXPECT_EQ(world.viewSize, 0);
    // The sky colour after any change is (62, 128, 222).
    const uint16_t sky = uint16_t(((62 & 0xF8) << 8) | ((128 & 0xFC) << 3) | (222 >> 3));
    // Only the low 16 bits of clearColour hold the packed colour compared here.
    EXPECT_EQ(world.clearColour & 0xFFFF, sky);
}
