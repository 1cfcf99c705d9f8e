// Screens as 16-bit RGB565 pictures: read back from the runner's PNG
// screenshots, or drawn here as the expected picture (text through the same
// font renderer the hosts use).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct ScreenImage {
    std::vector<uint16_t> pixels = std::vector<uint16_t>(640 * 480, 0);
    uint16_t at(int x, int y) const { return pixels[size_t(y) * 640 + size_t(x)]; }
    // Draws text as the HUD does, transparent background.
    void text(int x, int y, uint8_t red, uint8_t green, uint8_t blue, const std::string& text);
};

// Throws std::runtime_error when the file is not a 640 x 480 RGB PNG.
ScreenImage readScreenshot(const std::string& path);
uint16_t rgb565(int red, int green, int blue);
// The first pixel where the two pictures differ inside the rectangle, as
// "x,y: a vs b", or an empty string when they agree.
std::string firstDifference(const ScreenImage& a, const ScreenImage& b, int x, int y, int width, int height);
