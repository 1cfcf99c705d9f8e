// HUD text for both hosts: a bold TrueType font drawn into the 16-bit screen.
#pragma once

#include <cstdint>

// Opens the font. Returns false with a one-line reason when it cannot.
bool textInit(char* error, int errorSize);
void textShutdown();
// Draws `length` characters of `text` with a transparent background, the top
// of the line at y, blended into the screen in the given pixel layout.
void textDraw(uint16_t* screen, int pitchBytes, bool rgb555, int x, int y,
              uint8_t red, uint8_t green, uint8_t blue, const char* text, int length);
