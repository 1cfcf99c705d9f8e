// HUD text: formatted strings drawn in the window's current text colour.
#pragma once

#include <cstdint>

void setTextColour(uint8_t red, uint8_t green, uint8_t blue);
// Formats the text (the longest HUD text is well under 64 characters) and
// draws it with its top-left corner at (x, y), transparent background.
void drawHudText(int x, int y, const char* format, ...) __attribute__((format(printf, 3, 4)));
