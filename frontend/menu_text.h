// The menu's text: the game's bold font at a few sizes, blended into the
// 16-bit (RGB565) menu screen. Texts are UTF-8.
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
// Copies `text` (UTF-8) into `out`; when it is wider than `width` pixels its
// middle gives way to "..." (never inside a character) until it fits.
void fitText(TextSize size, const char* text, int width, char* out, int outSize);
// Whether the font has a glyph of its own for the character.
bool menuTextDrawable(uint32_t codePoint);
// Draws `text` centred on x.
void menuTextCentred(uint16_t* screen, TextSize size, int centreX, int y, uint8_t red,
                     uint8_t green, uint8_t blue, const char* text, int opacity = 255);
