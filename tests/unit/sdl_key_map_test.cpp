// The SDL host's key translation: virtual-key codes and typed characters as
// the game's key commands read them.
#include <gtest/gtest.h>

#include "game/platform/host/sdl/sdl_key_map.h"

namespace {

struct KeyCase {
    const char* what;
    SDL_Scancode scancode;
    SDL_Keycode keycode;
    uint16_t modifiers;
    uint32_t virtualKey;
    uint32_t character;
};

const KeyCase kCases[] = {
    // Letters: upper-case code, character by Shift and Caps Lock.
    {"q", SDL_SCANCODE_Q, SDLK_q, KMOD_NONE, 'Q', 'q'},
    {"Shift q", SDL_SCANCODE_Q, SDLK_q, KMOD_LSHIFT, 'Q', 'Q'},
    {"Caps Lock a is code 65", SDL_SCANCODE_A, SDLK_a, KMOD_CAPS, 'A', 'A'},
    {"Caps Lock Shift a", SDL_SCANCODE_A, SDLK_a, KMOD_CAPS | KMOD_RSHIFT, 'A', 'a'},
    {"Ctrl a", SDL_SCANCODE_A, SDLK_a, KMOD_LCTRL, 'A', 1},
    {"Num Lock leaves letters alone", SDL_SCANCODE_M, SDLK_m, KMOD_NUM, 'M', 'm'},
    // Digits and the punctuation of the key commands, US layout.
    {"1", SDL_SCANCODE_1, SDLK_1, KMOD_NONE, '1', '1'},
    {"Shift 1", SDL_SCANCODE_1, SDLK_1, KMOD_LSHIFT, '1', '!'},
    {"Caps Lock 4", SDL_SCANCODE_4, SDLK_4, KMOD_CAPS, '4', '4'},
    {"=", SDL_SCANCODE_EQUALS, SDLK_EQUALS, KMOD_NONE, 187, '='},
    {"Shift = is +", SDL_SCANCODE_EQUALS, SDLK_EQUALS, KMOD_LSHIFT, 187, '+'},
    {"-", SDL_SCANCODE_MINUS, SDLK_MINUS, KMOD_NONE, 189, '-'},
    {",", SDL_SCANCODE_COMMA, SDLK_COMMA, KMOD_NONE, 188, ','},
    {"Shift , is <", SDL_SCANCODE_COMMA, SDLK_COMMA, KMOD_LSHIFT, 188, '<'},
    {"Shift . is >", SDL_SCANCODE_PERIOD, SDLK_PERIOD, KMOD_RSHIFT, 190, '>'},
    {"keypad +", SDL_SCANCODE_KP_PLUS, SDLK_KP_PLUS, KMOD_NONE, 107, '+'},
    // Keys with their own codes.
    {"Esc", SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, KMOD_NONE, 27, 27},
    {"Tab", SDL_SCANCODE_TAB, SDLK_TAB, KMOD_NONE, 9, 9},
    {"Enter", SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_NONE, 13, 13},
    {"keypad Enter", SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, KMOD_NONE, 13, 13},
    {"Space", SDL_SCANCODE_SPACE, SDLK_SPACE, KMOD_NONE, 32, 32},
    {"Backspace", SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, KMOD_NONE, 8, 8},
    // Keys that type nothing.
    {"F1", SDL_SCANCODE_F1, SDLK_F1, KMOD_NONE, 112, 0},
    {"F2", SDL_SCANCODE_F2, SDLK_F2, KMOD_LSHIFT, 113, 0},
    {"F3", SDL_SCANCODE_F3, SDLK_F3, KMOD_NONE, 114, 0},
    {"F4", SDL_SCANCODE_F4, SDLK_F4, KMOD_CAPS, 115, 0},
    {"left arrow", SDL_SCANCODE_LEFT, SDLK_LEFT, KMOD_NONE, 37, 0},
    {"Shift", SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, KMOD_LSHIFT, 16, 0},
    {"Delete", SDL_SCANCODE_DELETE, SDLK_DELETE, KMOD_NONE, 46, 0},
    // The keypad follows Num Lock.
    {"keypad 7 with Num Lock", SDL_SCANCODE_KP_7, SDLK_KP_7, KMOD_NUM, 103, '7'},
    {"keypad 7 without Num Lock is Home", SDL_SCANCODE_KP_7, SDLK_HOME, KMOD_NONE, 36, 0},
    // Other layouts: letters by what they type, or by position when they
    // type no Latin letter; other printable keys by their character.
    {"AZERTY m beside l", SDL_SCANCODE_SEMICOLON, SDLK_m, KMOD_NONE, 'M', 'm'},
    {"AZERTY comma where US has m", SDL_SCANCODE_M, SDLK_COMMA, KMOD_NONE, 188, ','},
    {"AZERTY 1 key types & but is the 1 key", SDL_SCANCODE_1, SDLK_AMPERSAND, KMOD_NONE, '1', '1'},
    {"Cyrillic layout q position", SDL_SCANCODE_Q, 0x439, KMOD_NONE, 'Q', 'q'},
    // Keys the game has no code for.
    {"media key", SDL_SCANCODE_AUDIONEXT, SDLK_AUDIONEXT, KMOD_NONE, 0, 0},
};

TEST(SdlKeyMap, KeysGiveTheirVirtualKeyAndCharacter) {
    for (const KeyCase& c : kCases) {
        SCOPED_TRACE(c.what);
        KeyTranslation t = translateKey(c.scancode, c.keycode, c.modifiers);
        EXPECT_EQ(t.virtualKey, c.virtualKey);
        EXPECT_EQ(t.character, c.character);
    }
}

// F1 to F4 must read as the commands p, q, r, s through their codes, and
// every letter must type its lower case without modifiers.
TEST(SdlKeyMap, AllLettersAndFunctionKeys) {
    for (int i = 0; i < 26; ++i) {
        KeyTranslation t = translateKey(SDL_Scancode(SDL_SCANCODE_A + i), SDL_Keycode('a' + i), KMOD_NONE);
        EXPECT_EQ(t.virtualKey, uint32_t('A' + i));
        EXPECT_EQ(t.character, uint32_t('a' + i));
    }
    const char commands[] = {'p', 'q', 'r', 's'};
    for (int i = 0; i < 4; ++i) {
        KeyTranslation t = translateKey(SDL_Scancode(SDL_SCANCODE_F1 + i), SDL_Keycode(SDLK_F1 + i), KMOD_NONE);
        EXPECT_EQ(t.virtualKey, uint32_t(commands[i]));
        EXPECT_EQ(t.character, 0u);
    }
}

}  // namespace
