// SDL key events to Windows virtual-key codes and typed characters.
#include "game/platform/host/sdl/sdl_key_map.h"

namespace {

// One key that is not a letter: its position, its virtual-key code and the
// characters it types on a US keyboard without and with Shift.
struct KeyRow {
    SDL_Scancode scancode;
    uint32_t virtualKey;
    char plain;
    char shifted;
};

constexpr KeyRow kKeys[] = {
    {SDL_SCANCODE_1, '1', '1', '!'},
    {SDL_SCANCODE_2, '2', '2', '@'},
    {SDL_SCANCODE_3, '3', '3', '#'},
    {SDL_SCANCODE_4, '4', '4', '$'},
    {SDL_SCANCODE_5, '5', '5', '%'},
    {SDL_SCANCODE_6, '6', '6', '^'},
    {SDL_SCANCODE_7, '7', '7', '&'},
    {SDL_SCANCODE_8, '8', '8', '*'},
    {SDL_SCANCODE_9, '9', '9', '('},
    {SDL_SCANCODE_0, '0', '0', ')'},
    {SDL_SCANCODE_SPACE, 32, ' ', ' '},
    {SDL_SCANCODE_RETURN, 13, 13, 13},
    {SDL_SCANCODE_KP_ENTER, 13, 13, 13},
    {SDL_SCANCODE_ESCAPE, 27, 27, 27},
    {SDL_SCANCODE_TAB, 9, 9, 9},
    {SDL_SCANCODE_BACKSPACE, 8, 8, 8},
    {SDL_SCANCODE_MINUS, 189, '-', '_'},
    {SDL_SCANCODE_EQUALS, 187, '=', '+'},
    {SDL_SCANCODE_LEFTBRACKET, 219, '[', '{'},
    {SDL_SCANCODE_RIGHTBRACKET, 221, ']', '}'},
    {SDL_SCANCODE_BACKSLASH, 220, '\\', '|'},
    {SDL_SCANCODE_NONUSBACKSLASH, 226, '\\', '|'},
    {SDL_SCANCODE_SEMICOLON, 186, ';', ':'},
    {SDL_SCANCODE_APOSTROPHE, 222, '\'', '"'},
    {SDL_SCANCODE_GRAVE, 192, '`', '~'},
    {SDL_SCANCODE_COMMA, 188, ',', '<'},
    {SDL_SCANCODE_PERIOD, 190, '.', '>'},
    {SDL_SCANCODE_SLASH, 191, '/', '?'},
    {SDL_SCANCODE_KP_DIVIDE, 111, '/', '/'},
    {SDL_SCANCODE_KP_MULTIPLY, 106, '*', '*'},
    {SDL_SCANCODE_KP_MINUS, 109, '-', '-'},
    {SDL_SCANCODE_KP_PLUS, 107, '+', '+'},
    // Keys that type nothing.
    {SDL_SCANCODE_F1, 112, 0, 0},
    {SDL_SCANCODE_F2, 113, 0, 0},
    {SDL_SCANCODE_F3, 114, 0, 0},
    {SDL_SCANCODE_F4, 115, 0, 0},
    {SDL_SCANCODE_F5, 116, 0, 0},
    {SDL_SCANCODE_F6, 117, 0, 0},
    {SDL_SCANCODE_F7, 118, 0, 0},
    {SDL_SCANCODE_F8, 119, 0, 0},
    {SDL_SCANCODE_F9, 120, 0, 0},
    {SDL_SCANCODE_F10, 121, 0, 0},
    {SDL_SCANCODE_F11, 122, 0, 0},
    {SDL_SCANCODE_F12, 123, 0, 0},
    {SDL_SCANCODE_LEFT, 37, 0, 0},
    {SDL_SCANCODE_UP, 38, 0, 0},
    {SDL_SCANCODE_RIGHT, 39, 0, 0},
    {SDL_SCANCODE_DOWN, 40, 0, 0},
    {SDL_SCANCODE_PAGEUP, 33, 0, 0},
    {SDL_SCANCODE_PAGEDOWN, 34, 0, 0},
    {SDL_SCANCODE_END, 35, 0, 0},
    {SDL_SCANCODE_HOME, 36, 0, 0},
    {SDL_SCANCODE_INSERT, 45, 0, 0},
    {SDL_SCANCODE_DELETE, 46, 0, 0},
    {SDL_SCANCODE_PAUSE, 19, 0, 0},
    {SDL_SCANCODE_PRINTSCREEN, 44, 0, 0},
    {SDL_SCANCODE_CAPSLOCK, 20, 0, 0},
    {SDL_SCANCODE_NUMLOCKCLEAR, 144, 0, 0},
    {SDL_SCANCODE_SCROLLLOCK, 145, 0, 0},
    {SDL_SCANCODE_LSHIFT, 16, 0, 0},
    {SDL_SCANCODE_RSHIFT, 16, 0, 0},
    {SDL_SCANCODE_LCTRL, 17, 0, 0},
    {SDL_SCANCODE_RCTRL, 17, 0, 0},
    {SDL_SCANCODE_LALT, 18, 0, 0},
    {SDL_SCANCODE_RALT, 18, 0, 0},
    {SDL_SCANCODE_LGUI, 91, 0, 0},
    {SDL_SCANCODE_RGUI, 92, 0, 0},
    {SDL_SCANCODE_APPLICATION, 93, 0, 0},
};

// The keypad's digit keys and its point: with Num Lock they type, without it
// they are the cursor keys printed on them.
struct KeypadRow {
    SDL_Scancode scancode;
    uint32_t numberKey;  // virtual-key code with Num Lock
    char character;
    uint32_t cursorKey;  // virtual-key code without Num Lock
};

constexpr KeypadRow kKeypad[] = {
    {SDL_SCANCODE_KP_0, 96, '0', 45},  {SDL_SCANCODE_KP_1, 97, '1', 35},
    {SDL_SCANCODE_KP_2, 98, '2', 40},  {SDL_SCANCODE_KP_3, 99, '3', 34},
    {SDL_SCANCODE_KP_4, 100, '4', 37}, {SDL_SCANCODE_KP_5, 101, '5', 12},
    {SDL_SCANCODE_KP_6, 102, '6', 39}, {SDL_SCANCODE_KP_7, 103, '7', 36},
    {SDL_SCANCODE_KP_8, 104, '8', 38}, {SDL_SCANCODE_KP_9, 105, '9', 33},
    {SDL_SCANCODE_KP_PERIOD, 110, '.', 46},
};

// A letter key: upper-case code; lower case unless Shift or Caps Lock (but
// not both); Ctrl types the control character 1..26.
KeyTranslation letter(char lowerCase, uint16_t modifiers) {
    KeyTranslation result;
    result.virtualKey = uint32_t(lowerCase - 'a' + 'A');
    bool upper = ((modifiers & KMOD_SHIFT) != 0) != ((modifiers & KMOD_CAPS) != 0);
    if (modifiers & KMOD_CTRL)
        result.character = uint32_t(lowerCase - 'a' + 1);
    else
        result.character = upper ? result.virtualKey : uint32_t(lowerCase);
    return result;
}

// With Ctrl held only a few keys still type something, as on Windows.
uint32_t controlCharacter(const KeyRow& row) {
    switch (row.scancode) {
    case SDL_SCANCODE_LEFTBRACKET: return 27;
    case SDL_SCANCODE_BACKSLASH: return 28;
    case SDL_SCANCODE_RIGHTBRACKET: return 29;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: return 10;
    case SDL_SCANCODE_BACKSPACE: return 127;
    case SDL_SCANCODE_ESCAPE: return 27;
    case SDL_SCANCODE_SPACE: return 32;
    default: return 0;
    }
}

KeyTranslation fromRow(const KeyRow& row, uint16_t modifiers) {
    KeyTranslation result;
    result.virtualKey = row.virtualKey;
    if (modifiers & KMOD_CTRL)
        result.character = controlCharacter(row);
    else
        result.character = uint8_t((modifiers & KMOD_SHIFT) ? row.shifted : row.plain);
    return result;
}

}  // namespace

KeyTranslation translateKey(SDL_Scancode scancode, SDL_Keycode keycode, uint16_t modifiers) {
    if (keycode >= 'a' && keycode <= 'z') return letter(char(keycode), modifiers);

    // A key that types printable ASCII in the active layout is that character.
    if (keycode >= 32 && keycode <= 126)
        for (const KeyRow& row : kKeys)
            if (row.plain == keycode) return fromRow(row, modifiers);

    // Letter positions of layouts whose letters are not Latin.
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
        return letter(char('a' + (scancode - SDL_SCANCODE_A)), modifiers);

    for (const KeypadRow& row : kKeypad) {
        if (row.scancode != scancode) continue;
        KeyTranslation result;
        if (modifiers & KMOD_NUM) {
            result.virtualKey = row.numberKey;
            result.character = (modifiers & KMOD_CTRL) ? 0 : uint32_t(row.character);
        } else {
            result.virtualKey = row.cursorKey;
        }
        return result;
    }

    for (const KeyRow& row : kKeys)
        if (row.scancode == scancode) return fromRow(row, modifiers);
    return {};
}
