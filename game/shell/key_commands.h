// Keyboard commands: the command code of a key press selects one action.
#pragma once

#include <cstdint>

// Runs the command for `code`, taken as a signed 8-bit value.
void handleKeyCommand(int8_t code);
