// A check of the whole game state for values the game must never reach: a
// shown object past the end of the object table, a link, pool cursor or
// index out of its range, ammunition below 0, a position, angle or speed
// that is not a finite number. The headless runner runs it after every pass
// when asked to (the soak does), so a fault is caught in the pass that made it.
#pragma once

// Describes the problems found in `report` ("; " between them, cut to fit
// `size`) and returns how many there are; 0 when the state is sound.
int checkWorldState(char* report, int size);
