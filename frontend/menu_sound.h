// The menu's sounds: a few of the game's wave files from the tidewall
// folder, played through SDL2_mixer. Without a sound device or the files
// the menu is silent.
#pragma once

#include "frontend/menu_model.h"

// False when no sound device could be opened (one line on the error output
// says so).
bool menuSoundInit();
void menuSoundShutdown();
void playMenuSound(MenuSound sound);
