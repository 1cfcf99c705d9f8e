// Attract mode: a short recorded game played behind the menu's title
// sequence. The game itself runs inside the menu on the headless host, from
// a replay, so that what shows is the real game, bit for bit; when no replay
// can be played the title shows over the menu's own backdrop.
#pragma once

#include <cstdint>

constexpr const char* kAttractReplay = "Attract.twr";

// Starts the replay `replayName` in the game folder `gameFolder` (where the
// data files lie). The game reads and writes settings and results files of
// its own there, removed again: the player's stay as they are. False, with
// a reason, when it cannot be played; nothing is left running then.
bool startAttract(const char* gameFolder, const char* replayName, char* error, int errorSize);
// Plays one pass and copies its 640 x 480 RGB565 picture into `screen`.
// False once the recording is over (or the game left it); `screen` is then
// left as it was.
bool attractPass(uint16_t* screen);
bool attractRunning();
// Stops playing; the game's memory stays until the program ends (the game
// starts once in a program).
void stopAttract();
// At the program's end: stops playing and lets the host go.
void shutDownAttract();
