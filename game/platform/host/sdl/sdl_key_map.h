// Turns SDL key events into what the game's message handling expects: a
// Windows virtual-key code and the character the key types.
#pragma once

#include <SDL.h>

#include <cstdint>

struct KeyTranslation {
    uint32_t virtualKey = 0;  // Windows virtual-key code; 0 = a key we do not know
    uint32_t character = 0;   // character the key types; 0 = none (F1, arrows, ...)
};

// Letters follow the active keyboard layout (the key that types q gives 'Q'
// and 'q'); keys that type printable ASCII are found by their character;
// the rest by their position on a US keyboard. Shift, Caps Lock (letters
// only), Ctrl (control characters) and Num Lock (keypad) are honoured as a
// US keyboard on Windows does.
KeyTranslation translateKey(SDL_Scancode scancode, SDL_Keycode keycode, uint16_t modifiers);
