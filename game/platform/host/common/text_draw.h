// HUD text for both hosts: a bold TrueType font drawn into the 16-bit screen.
#pragma once

#include <cstdint>

// Opens the font. Returns false with a one-line reason when it cannot.
bool textInit(char* error, int errorSize);
void textShutdown();
// The coverage (0..255) of each pixel of a line of printable ASCII
// characters, composed without allocating: `width` x `height` bytes, rows
// `pitch` bytes apart, valid until the next call. nullptr when the line
// holds another character (textDraw then renders it through the font
// library, which allocates).
const uint8_t* textCoverage(const char* text, int length, int* width, int* height, int* pitch);
// Draws `length` characters of `text` with a transparent background, the top
// of the line at y, blended into the screen in the given pixel layout.
void textDraw(uint16_t* screen, int pitchBytes, bool rgb555, int x, int y,
              uint8_t red, uint8_t green, uint8_t blue, const char* text, int length);
