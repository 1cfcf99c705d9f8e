// Writes the 640 x 480 16-bit screen as an 8-bit RGB PNG file.
#pragma once

#include <cstdint>

bool writeScreenPng(const char* path, const uint16_t* screen, bool rgb555);
