// The menu's text: the game's bold font at a few sizes, blended into the
// 16-bit (RGB565) menu screen.
#pragma once

#include <cstdint>

enum class TextSize { Small, Medium, Large, Title };

// Opens the font at every size; false with a one-line reason when it cannot.
bool menuTextInit(char* error, int errorSize);
void menuTextShutdown();

// Width in pixels of `text` at `size` (0 when the font is not open).
int menuTextWidth(TextSize size, const char* text);
// Draws `text` with its top-left corner at (x, y), blended by the glyphs'
// coverage and by `opacity` (0..255).
void menuTextDraw(uint16_t* screen, TextSize size, int x, int y, uint8_t red, uint8_t green,
                  uint8_t blue, const char* text, int opacity = 255);
// Draws `text` centred on x.
void menuTextCentred(uint16_t* screen, TextSize size, int centreX, int y, uint8_t red,
                     uint8_t green, uint8_t blue, const char* text, int opacity = 255);
